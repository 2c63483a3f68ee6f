#include "shell/module_options.h"

#include <cstdio>

#include "shell/command_list.h"

namespace qsx {

namespace {

constexpr char kUsage[] =
    "Usage: qsx5020 /IADDRESS [/RCOMMUNITY] [/WCOMMUNITY] [/vVERSION] [SNMPv3 switches]\n"
    "       qsx5020 --help | --version | --list-commands\n"
    "\n"
    "Manages the Brevant QSX switch stack at ADDRESS over SNMP: the front panels of its\n"
    "units and the menu of configuration dialogs. A management console starts it with\n"
    "these switches; a switch is its two characters and the value right after them.\n"
    "\n"
    "  /IADDRESS     the agent's IPv4 address or host name\n"
    "  /RCOMMUNITY   read community (SNMPv1 and v2c)\n"
    "  /WCOMMUNITY   write community (SNMPv1 and v2c)\n"
    "  /vVERSION     0 SNMPv1 (the default), 1 SNMPv2c, 3 SNMPv3\n"
    "After /v3:\n"
    "  /tPORT        the agent's UDP port (161 by default)\n"
    "  /nNAME        USM user name\n"
    "  /lLEVEL       security level: 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv\n"
    "  /aPROTOCOL    authentication: 1 none, 2 HMAC-MD5, 3 HMAC-SHA\n"
    "  /APASSPHRASE  authentication pass phrase\n"
    "  /pPROTOCOL    privacy: 1 none, 2 DES\n"
    "  /PPASSPHRASE  privacy pass phrase\n"
    "  /cNAME        context name\n"
    "  /dID          context engine ID\n"
    "  /mMODEL       security model (3 USM)\n"
    "\n"
    "  --help            this text\n"
    "  --version         the module's version\n"
    "  --list-commands   the menu's commands and their dialogs as JSON\n"
    "\n"
    "The agent's configuration file ADDRESS.cfg (section [Program Information]) in the\n"
    "configuration folder adds the port and the SNMPv3 settings. The settings file is\n"
    "$QSX_REGISTRY, else $XDG_CONFIG_HOME/qsx5020/registry.ini. See qsx5020(1).\n";

// A long option: two dashes and no slash, so that no console switch is taken for one (a switch
// counts wherever its two characters stand in an argument).
bool isLongOption(const std::string& arg) {
    return arg.starts_with("--") && arg.find('/') == std::string::npos;
}

}  // namespace

std::optional<OptionAnswer> AnswerModuleOptions(const std::vector<std::string>& args) {
    bool help = false, version = false, listCommands = false;
    for (const std::string& arg : args) {
        if (!isLongOption(arg))
            continue;
        if (arg == "--help")
            help = true;
        else if (arg == "--version")
            version = true;
        else if (arg == "--list-commands")
            listCommands = true;
        else
            return OptionAnswer{2, {}, "qsx5020: unknown option " + arg + "\n" + kUsage};
    }
    if (help)
        return OptionAnswer{0, kUsage, {}};
    if (version)
        return OptionAnswer{0, "qsx5020 " QSX_VERSION "\n", {}};
    if (listCommands)
        return OptionAnswer{0, CommandListJson(), {}};
    return std::nullopt;
}

int PrintModuleOptionAnswer(const std::vector<std::string>& args) {
    const std::optional<OptionAnswer> answer = AnswerModuleOptions(args);
    if (!answer)
        return -1;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return std::fflush(stdout) == 0 ? answer->status : 1;
}

}  // namespace qsx
