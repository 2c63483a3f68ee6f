// Starts a sibling module for a standard-MIB view with the connection switches this module was
// started with and the view's tag.
#pragma once

#include <string>
#include <vector>

#include "snmp/settings.h"
#include "snmp/startup_parameters.h"

namespace qsx::shell {

struct LaunchCommand {
    std::string module;                  // "MIB" for "/TMIB_IFTable"
    std::string program;                 // a path, or the bare module name
    std::vector<std::string> arguments;  // the command line after the program, split at blanks
    // The switches that carry communities and pass phrases, whole: they go to the sibling
    // through an inherited pipe, never on its command line (which every user can read).
    std::vector<std::string> secrets;
    std::string status;  // "No Path!", "OpenView : File Path Error!" or ""
};

// The command for a tag, from the settings file and the start-up parameters; version is the
// session's SNMP version.
LaunchCommand BuildLaunchCommand(const std::string& tag, const snmp::LaunchParameters& params,
                                 NxVersion version);

// Where a bare module name is looked for before the search path: the module's own folder, then
// the private program folder of an installed tree.
std::string FindSiblingProgram(const std::string& name);

// Builds the command and starts the sibling without waiting; a failed start is not reported.
// The status bar tells what is started (never the credentials).
void LaunchModule(const std::string& tag, const snmp::LaunchParameters& params);

}  // namespace qsx::shell
