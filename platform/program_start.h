// Starting another program: with an argument vector, never through a shell, without waiting
// for it. Tests install a recorder in place of the real start.
#pragma once

#include <string>
#include <vector>

namespace qsx::platform {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program (a path, or a bare name looked up on the search path) with the
    // arguments; false when it could not be started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;

    static ProgramStarter& current();
    // Installs a replacement (not owned); nullptr restores the real start.
    static void install(ProgramStarter* starter);
};

// The folder of this program's executable, with a trailing "/".
std::string ExecutableFolder();

}  // namespace qsx::platform
