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
    // arguments; false when it could not be started. Secret arguments never reach the command
    // line, which every user of the host can read: the program inherits a pipe that holds
    // them, each ended by a NUL byte, and finds its descriptor in kSecretsVariable.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& secrets = {}) = 0;

    static ProgramStarter& current();
    // Installs a replacement (not owned); nullptr restores the real start.
    static void install(ProgramStarter* starter);
};

constexpr char kSecretsVariable[] = "QSX_SECRETS_FD";

// The secret arguments a starting program inherited (see ProgramStarter::start), read once; the
// descriptor is closed and the variable removed. Empty when there are none.
std::vector<std::string> TakeInheritedSecrets();

// The folder of this program's executable, with a trailing "/".
std::string ExecutableFolder();

}  // namespace qsx::platform
