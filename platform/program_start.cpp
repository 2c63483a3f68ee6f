#include "platform/program_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qsx::platform {

namespace {

// The started program is not this one's child: an intermediate process starts it and ends at
// once, so the program outlives the module and leaves no zombie behind.
class SpawnStarter : public ProgramStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& secrets) override {
        // The secrets wait in a pipe whose reading end the program inherits; they must fit
        // into it at once, as nobody writes once the program runs.
        int held[2] = {-1, -1};
        std::vector<std::string> environment;
        if (!secrets.empty()) {
            std::string all;
            for (const auto& s : secrets)
                all += s + '\0';
            if (pipe2(held, O_CLOEXEC | O_NONBLOCK) != 0)
                return false;
            const bool written =
                write(held[1], all.data(), all.size()) == static_cast<ssize_t>(all.size());
            close(held[1]);
            fcntl(held[0], F_SETFL, 0);
            if (!written) {
                close(held[0]);
                return false;
            }
            for (char** e = environ; *e; ++e)
                if (std::strncmp(*e, kSecretsVariable, std::strlen(kSecretsVariable)) != 0)
                    environment.emplace_back(*e);
            environment.push_back(std::string(kSecretsVariable) + "=" + std::to_string(held[0]));
        }
        std::vector<char*> envp;
        for (auto& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int failed[2];
        auto closeHeld = [&] {
            if (held[0] >= 0)
                close(held[0]);
        };
        if (pipe2(failed, O_CLOEXEC) != 0) {
            closeHeld();
            return false;
        }
        const pid_t middle = fork();
        if (middle < 0) {
            close(failed[0]);
            close(failed[1]);
            closeHeld();
            return false;
        }
        if (middle == 0) {
            // Only what is safe after a fork: fork, exec, write, _exit.
            if (fork() == 0) {
                setsid();
                if (held[0] >= 0) {
                    fcntl(held[0], F_SETFD, 0);  // the one descriptor the program inherits
                    execvpe(program.c_str(), argv.data(), envp.data());
                } else {
                    execvp(program.c_str(), argv.data());
                }
                const int error = errno;
                (void)!write(failed[1], &error, sizeof error);
                _exit(127);
            }
            _exit(0);
        }
        close(failed[1]);
        closeHeld();
        // The pipe closes on a successful exec; a failed one writes its error first.
        int error = 0;
        const bool execFailed = read(failed[0], &error, sizeof error) > 0;
        close(failed[0]);
        waitpid(middle, nullptr, 0);
        return !execFailed;
    }
};

SpawnStarter spawnStarter;
ProgramStarter* installed = nullptr;

}  // namespace

ProgramStarter& ProgramStarter::current() {
    return installed ? *installed : spawnStarter;
}

void ProgramStarter::install(ProgramStarter* starter) {
    installed = starter;
}

std::vector<std::string> TakeInheritedSecrets() {
    std::vector<std::string> secrets;
    const char* variable = std::getenv(kSecretsVariable);
    if (!variable)
        return secrets;
    char* end = nullptr;
    const long fd = std::strtol(variable, &end, 10);
    unsetenv(kSecretsVariable);
    if (*end || fd < 3 || fd > 1024)
        return secrets;
    const int descriptor = static_cast<int>(fd);
    std::string all;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        all.append(buffer, static_cast<size_t>(n));
    }
    close(descriptor);
    for (size_t p = 0; p < all.size();) {
        const size_t nul = all.find('\0', p);
        if (nul == std::string::npos)
            break;  // a secret without its end was cut off: not used
        secrets.push_back(all.substr(p, nul - p));
        p = nul + 1;
    }
    return secrets;
}

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    const std::string file(path, static_cast<size_t>(n));
    return file.substr(0, file.find_last_of('/') + 1);
}

}  // namespace qsx::platform
