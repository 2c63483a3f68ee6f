/*
 * Runs external programs for tests. runCommand forks a child whose stdout and stderr go to two
 * pipes, drains both without blocking until each ends or the deadline passes, then reaps the
 * child. ChildProcess sends a long-running child's combined output to a temporary file, which
 * output() rereads and waitForOutput polls; stop() moves from SIGTERM to SIGKILL. spawn puts every
 * child in its own process group, so a kill of the group also reaches the child's descendants.
 * waitForAgent keeps running snmpget through runCommand until an agent on the port answers.
 */
#include "tests/support/child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace qsxtest {

namespace {

// The pointers borrow argv's buffers and stay valid only while argv lives unchanged; execvp needs
// the trailing null.
std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> ptrs;
    for (const auto& a : argv)
        ptrs.push_back(const_cast<char*>(a.c_str()));
    ptrs.push_back(nullptr);
    return ptrs;
}

// Forks and execs; the child's stdout goes to outFd[1], stderr to errFd[1] (or outFd[1]).
pid_t spawn(const std::vector<std::string>& argv, int outWrite, int errWrite) {
    // Built before fork, so the child uses it without allocating.
    auto ptrs = argvPointers(argv);
    pid_t pid = fork();
    if (pid == 0) {
        // Its own process group lets kill(-pid) in runCommand and stop() reach anything the child
        // starts.
        setpgid(0, 0);
        // Standard input reads from /dev/null, so a child that reads input gets end of file
        // instead of waiting.
        int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(outWrite, 1);
        dup2(errWrite, 2);
        execvp(ptrs[0], ptrs.data());
        // Reached only when exec fails, so a missing program shows up as exit code 127.
        _exit(127);
    }
    // In the parent this is -1 when fork failed.
    return pid;
}

// After poll reports an event, read then returns at once instead of waiting for more data.
void setNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// True only when bytes arrived; end of file or any read error gives false, which every caller
// takes as the stream being finished.
bool readSome(int fd, std::string& into) {
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        into.append(buf, static_cast<size_t>(n));
        return true;
    }
    return false;
}

}  // namespace

// Binding to port 0 lets the kernel pick an unused port. The socket is closed before the port is
// returned, so another process may take the port before the caller binds it.
int freeUdpPort() {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

CommandResult runCommand(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    CommandResult result;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return result;
    pid_t pid = spawn(argv, out[1], err[1]);
    // With the parent's write ends closed, each read end reaches end of file once the child and
    // its descendants exit.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        return result;
    }
    setNonBlocking(out[0]);
    setNonBlocking(err[0]);
    auto deadline = std::chrono::steady_clock::now() + limit;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // The child is signalled, not exited, so exitCode stays -1.
            kill(-pid, SIGKILL);
            break;
        }
        // A descriptor of -1 makes poll skip that entry, so a finished stream is not polled again.
        pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
        poll(fds, 2, static_cast<int>(left.count()));
        // POLLHUP at end of file also sets revents; readSome then returns false and the stream is
        // treated as closed.
        if (fds[0].revents)
            outOpen = readSome(out[0], result.out);
        if (fds[1].revents)
            errOpen = readSome(err[0], result.err);
    }
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ChildProcess::~ChildProcess() {
    stop();
    if (!outPath_.empty())
        unlink(outPath_.c_str());
}

// The temporary file is created on the first start and reused afterwards; O_TRUNC clears the
// previous run's output.
bool ChildProcess::start(const std::vector<std::string>& argv) {
    if (outPath_.empty()) {
        char path[] = "/tmp/qsxchild.XXXXXX";
        int fd = mkstemp(path);
        if (fd < 0)
            return false;
        close(fd);
        outPath_ = path;
    }
    int fd = open(outPath_.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    // Both streams share one descriptor, so their writes appear in the file in the order they were
    // made.
    pid_ = spawn(argv, fd, fd);
    close(fd);
    return pid_ > 0;
}

// Rereads the whole file from the start on every call.
std::string ChildProcess::output() const {
    std::string text;
    int fd = outPath_.empty() ? -1 : open(outPath_.c_str(), O_RDONLY);
    if (fd < 0)
        return text;
    while (readSome(fd, text)) {
    }
    close(fd);
    return text;
}

// Polls every 20 ms. For example, with a 10 s limit and a child that has exited without printing
// the text, the exit is reaped, pid_ becomes -1, and the method returns false after one last read.
bool ChildProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (output().find(text) != std::string::npos)
            return true;
        int status = 0;
        // Reaping here leaves pid_ at -1, so a later stop() returns -1 without signalling.
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return output().find(text) != std::string::npos;
        }
        if (pid_ <= 0 || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Polls every 10 ms. The result is -1 when nothing is running, when the child had to be killed, or
// when it died by a signal.
int ChildProcess::stop(std::chrono::milliseconds limit) {
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    bool exited = false;
    while (!exited && std::chrono::steady_clock::now() < deadline) {
        exited = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!exited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!exited) {
        // The group kill reaches the descendants, and the direct kill reaches the child even if it
        // has left its group.
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each try waits 0.3 s with no retries, and any reply counts. An exit code of 0, or the OID
// appearing in the output, means the agent is up.
bool waitForAgent(int port, const std::string& community, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    std::string peer = "127.0.0.1:" + std::to_string(port);
    while (std::chrono::steady_clock::now() < deadline) {
        auto r = runCommand({"snmpget", "-v2c", "-c", community, "-t", "0.3", "-r", "0", "-On",
                             peer, "1.3.6.1.2.1.1.3.0"},
                            std::chrono::seconds(3));
        if (r.exitCode == 0 || r.out.find("1.3.6.1") != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace qsxtest
