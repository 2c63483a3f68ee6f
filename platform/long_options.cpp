/*
 * Decides whether the arguments ask for a long option and builds the reply without printing it;
 * PrintOptionAnswer then writes the reply and gives the exit status. An unknown long option
 * returns status 2 the moment it is seen, so it is refused even when --help comes earlier.
 */
#include "platform/long_options.h"

#include <cstdio>

namespace qsx::platform {

std::optional<OptionAnswer> AnswerLongOptions(const std::vector<std::string>& args,
                                              const std::string& program, const char* usage,
                                              const char* version,
                                              const std::vector<ExtraLongOption>& extra) {
    bool help = false, showVersion = false;
    const ExtraLongOption* asked = nullptr;
    for (const std::string& arg : args) {
        // Arguments without "--", or holding a '/', count as slash switches and are left to the
        // program.
        if (!arg.starts_with("--") || arg.find('/') != std::string::npos)
            continue;
        if (arg == "--help") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            showVersion = true;
            continue;
        }
        const ExtraLongOption* known = nullptr;
        // When an option name is listed twice, the later entry is used.
        for (const ExtraLongOption& option : extra)
            if (option.first == arg)
                known = &option;
        if (!known)
            return OptionAnswer{2, {}, program + ": unknown option " + arg + "\n" + usage};
        // Only the first extra option asked for is answered.
        if (!asked)
            asked = known;
    }
    if (help)
        return OptionAnswer{0, usage, {}};
    if (showVersion)
        return OptionAnswer{0, program + " " + version + "\n", {}};
    if (asked)
        return OptionAnswer{0, asked->second(), {}};
    return std::nullopt;
}

int PrintOptionAnswer(const std::optional<OptionAnswer>& answer) {
    if (!answer)
        return -1;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    // A failed flush of standard output turns the status into 1.
    return std::fflush(stdout) == 0 ? answer->status : 1;
}

}  // namespace qsx::platform
