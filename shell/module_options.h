// The module's own long options beside the console's slash switches: --help, --version and
// --list-commands (the menu as JSON) answer on standard output and end the process before any
// window exists; another long option is refused with the usage on standard error.
#pragma once

#include <string>
#include <vector>

namespace qsx::shell {

// Answers the long options among the arguments (without the program name) and gives the exit
// status, or -1 when they are the console's switches alone, which the module reads as it always
// has.
int PrintModuleOptionAnswer(const std::vector<std::string>& args);

}  // namespace qsx::shell
