// The long options of programs whose own switches are the console's slash switches: an
// argument that starts with "--" and holds no "/" is a long option (a slash switch counts
// wherever its two characters stand in an argument, so none is taken for one). --help and
// --version answer on standard output and end the program before any window exists; another
// long option is refused with the usage on standard error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qsx::platform {

struct OptionAnswer {
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// A long option a program answers besides --help and --version, with what it writes out.
using ExtraLongOption = std::pair<std::string, std::function<std::string()>>;

// The answer when the arguments (without the program name) hold a long option; nothing when
// they are slash switches alone, which the program reads as it always has. --help wins over
// --version, which wins over the extra options.
std::optional<OptionAnswer> AnswerLongOptions(const std::vector<std::string>& args,
                                              const std::string& program, const char* usage,
                                              const char* version,
                                              const std::vector<ExtraLongOption>& extra = {});

// Writes the answer out and gives the exit status, or -1 when there is none.
int PrintOptionAnswer(const std::optional<OptionAnswer>& answer);

}  // namespace qsx::platform
