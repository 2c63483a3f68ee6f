#include "platform/program_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

namespace qsx::platform {

namespace {

// The started program is not this one's child: an intermediate process starts it and ends at
// once, so the program outlives the module and leaves no zombie behind.
class SpawnStarter : public ProgramStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int failed[2];
        if (pipe2(failed, O_CLOEXEC) != 0)
            return false;
        const pid_t middle = fork();
        if (middle < 0) {
            close(failed[0]);
            close(failed[1]);
            return false;
        }
        if (middle == 0) {
            // Only what is safe after a fork: fork, exec, write, _exit.
            if (fork() == 0) {
                setsid();
                execvp(program.c_str(), argv.data());
                const int error = errno;
                (void)!write(failed[1], &error, sizeof error);
                _exit(127);
            }
            _exit(0);
        }
        close(failed[1]);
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

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    const std::string file(path, static_cast<size_t>(n));
    return file.substr(0, file.find_last_of('/') + 1);
}

}  // namespace qsx::platform
