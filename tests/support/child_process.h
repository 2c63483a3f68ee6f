// Helpers for tests that need a real peer: free loopback ports, agents started as child
// processes, and command-line tools run to completion.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace qsxtest {

// A UDP port on 127.0.0.1 that was free a moment ago.
int freeUdpPort();

// Result of a command run to completion.
struct CommandResult {
    int exitCode = -1;  // -1 when killed or not started
    std::string out;
    std::string err;
};

// Runs argv[0] (looked up on PATH) with the given arguments, never through a shell, and
// kills it when it has not finished within the time limit.
CommandResult runCommand(const std::vector<std::string>& argv,
                         std::chrono::milliseconds limit = std::chrono::seconds(30));

// A child process that runs until stop() or destruction (SIGTERM, then SIGKILL).
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts the program; its stdout and stderr go to a file, so a chatty child never blocks.
    bool start(const std::vector<std::string>& argv);
    // Waits until a line of its standard output or error contains the text.
    bool waitForOutput(const std::string& text,
                       std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Sends SIGTERM and waits for the exit; returns the exit status (-1 when killed).
    int stop(std::chrono::milliseconds limit = std::chrono::seconds(5));
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Everything the child has written so far.
    std::string output() const;

private:
    pid_t pid_ = -1;
    std::string outPath_;
};

// Waits until an SNMP agent answers a v2c GET of sysUpTime (or any reply) on the port.
bool waitForAgent(int port, const std::string& community,
                  std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace qsxtest
