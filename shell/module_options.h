// The module's own long options beside the console's slash switches: --help, --version and
// --list-commands answer on standard output and end the process before any window exists;
// another long option is refused with the usage on standard error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qsx {

struct OptionAnswer {
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// The answer when the arguments (without the program name) hold a long option; nothing when
// they are the console's switches alone, which the module reads as it always has.
std::optional<OptionAnswer> AnswerModuleOptions(const std::vector<std::string>& args);

// Writes the answer out and gives the exit status, or -1 when there is none.
int PrintModuleOptionAnswer(const std::vector<std::string>& args);

}  // namespace qsx
