/*
 * Builds and starts the command line for a sibling module program. BuildLaunchCommand picks the
 * program from registry keys and composes a line of slash options from the launch parameters,
 * adding the SNMPv3 options when the parameters or the session call for version 3. LaunchModule
 * reports the start, resolves the program with FindSiblingProgram and hands the split arguments to
 * the platform's program starter.
 */
#include "shell/launcher.h"

#include <unistd.h>

#include <array>

#include "catalog/menu_tree.h"
#include "generic/main_window_state.h"
#include "platform/program_start.h"
#include "platform/registry.h"

namespace qsx::shell {

namespace {

// Modules with a known location under the OpenView console (compared exactly).
constexpr std::array<const char*, 6> kOpenViewModules = {"EthernetLike", "IFMib", "MIB",
                                                         "Bridge",       "VLan",  "Rmon"};

// The comparison is exact and case-sensitive.
bool isOpenViewModule(const std::string& module) {
    for (const char* m : kOpenViewModules)
        if (module == m)
            return true;
    return false;
}

// Runs of blanks yield no empty words, and a value that contains a blank becomes two words; "
// /Ihost  /Rpub" gives "/Ihost" and "/Rpub".
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t p = 0;
    while (p < text.size()) {
        const size_t blank = text.find(' ', p);
        const size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > p)
            words.push_back(text.substr(p, end - p));
        p = end + 1;
    }
    return words;
}

}  // namespace

LaunchCommand BuildLaunchCommand(const std::string& tag, const snmp::LaunchParameters& lp,
                                 NxVersion version) {
    LaunchCommand c;
    c.module = catalog::ModuleOfTag(tag);

    // Under the maker's console the module is found by name; under OpenView in its folder.
    std::string location;
    // When either App Paths key opens, the location stays empty and the module is started by its
    // name.
    if (platform::Registry::openKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                                    "Paths\\orlenta51.exe") ||
        platform::Registry::openKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                                    "Paths\\orlenta5.exe")) {
    } else if (auto ov = platform::Registry::openKey("\\SOFTWARE\\Hewlett-Packard\\OpenView")) {
        // With the second key, an empty path sets an error status; a module not in the list keeps
        // an empty location even when the path is read.
        const std::string path = ov->readString("OV_PATH");
        if (path.empty())
            c.status = "OpenView : File Path Error!";
        else if (isOpenViewModule(c.module))
            location = path + "/karvel_ems/QSX5020/" + c.module + ".EXE";
    } else {
        c.status = "No Path!";
    }
    // The program is a built folder path only for listed modules; otherwise it is the bare module
    // name.
    c.program = location.empty() ? c.module : location;

    std::string line =
        " /I" + lp.deviceAddress + " /R" + lp.readCommunity + " /W" + lp.writeCommunity + " " + tag;
    // The version 3 options are added when the parameter file was found and says "3", or when the
    // session itself uses version 3.
    if ((lp.fileFound && lp.version == "3") || version == version3) {
        line += " /t" + lp.port + " /v" + lp.version + " /d" + lp.contextEngineID + " /m" +
                lp.securityModel + " /n" + lp.securityName;
        // Context, level and protocols are added only when given and not empty; passwords are
        // added whenever given, so an empty password yields a bare "/A" or "/P".
        if (lp.contextNameGiven && !lp.contextName.empty())
            line += " /c" + lp.contextName;
        if (lp.levelGiven && !lp.securityLevel.empty())
            line += " /l" + lp.securityLevel;
        if (lp.authProtocolGiven && !lp.authProtocol.empty())
            line += " /a" + lp.authProtocol;
        if (lp.authPasswordGiven)
            line += " /A" + lp.authPassword;
        if (lp.privProtocolGiven && !lp.privProtocol.empty())
            line += " /p" + lp.privProtocol;
        if (lp.privPasswordGiven)
            line += " /P" + lp.privPassword;
    }
    // The sibling receives its command line split at the blanks, as it is not quoted.
    c.arguments = splitAtBlanks(line);
    return c;
}

std::string FindSiblingProgram(const std::string& name) {
    // A name that contains '/' is taken as a path and returned unchanged, so a location built by
    // BuildLaunchCommand passes straight through.
    if (name.find('/') != std::string::npos)
        return name;
    const std::string own = platform::ExecutableFolder();
    // The program's own folder is searched first, then ../lib/qsx5020 below it; the folder is
    // joined to the name directly.
    for (const std::string& folder : {own, own + "../lib/qsx5020/"}) {
        const std::string path = folder + name;
        // The file has to exist and be executable by this process to be chosen.
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return name;  // the search path
}

void LaunchModule(const std::string& tag, const snmp::LaunchParameters& params) {
    const LaunchCommand c = BuildLaunchCommand(tag, params, SessionSecurity.version);
    // A path that could not be read is a failure, though the module is started all the same.
    const std::string starting = "Starting " + c.module + " " + tag + " ...";
    // A non-empty status is reported at the default level, not as a notice.
    if (c.status.empty())
        generic::Report(starting, generic::ReportLevel::Notice);
    else
        generic::Report(c.status + " " + starting);
    // The program still goes through FindSiblingProgram, so a bare module name is looked up beside
    // this program before falling back to the search path.
    platform::ProgramStarter::current().start(FindSiblingProgram(c.program), c.arguments);
}

}  // namespace qsx::shell
