/*
 * Holds the usage text and passes it to the platform's long-option handling, together with the
 * module's name, the build's QSX_VERSION and one extra long option, --list-commands, answered by
 * CommandListJson. The answer that handling builds is then printed.
 */
#include "shell/module_options.h"

#include "platform/long_options.h"
#include "shell/command_list.h"

namespace qsx::shell {

namespace {

// The usage text for --help. Each switch is the console's two characters, slash and letter, with
// its value glued on, and the switches after /v3 concern SNMPv3 alone.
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
    "  /aPROTOCOL    authentication: 1 none, 2 HMAC-MD5, 3 HMAC-SHA, 4 HMAC-SHA-224,\n"
    "                5 HMAC-SHA-256, 6 HMAC-SHA-384, 7 HMAC-SHA-512\n"
    "  /APASSPHRASE  authentication pass phrase\n"
    "  /pPROTOCOL    privacy: 1 none, 2 DES, 3 AES-128, 4 AES-192, 5 AES-256,\n"
    "                6 AES-192 and 7 AES-256 with the Reeder key extension\n"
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

}  // namespace

// The exit status is whatever PrintOptionAnswer makes of the answer AnswerLongOptions builds. The
// extra option table pairs each long option's name with the function that produces its text.
int PrintModuleOptionAnswer(const std::vector<std::string>& args) {
    return platform::PrintOptionAnswer(platform::AnswerLongOptions(
        args, "qsx5020", kUsage, QSX_VERSION, {{"--list-commands", CommandListJson}}));
}

}  // namespace qsx::shell
