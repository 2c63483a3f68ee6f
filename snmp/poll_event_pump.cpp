/*
 * Runs callbacks for readable descriptors, one timer and posted calls on a single thread with
 * poll(2). Watch, Arm and Post only record callbacks; WaitUntil does the work. Each pass of
 * WaitUntil runs the posted calls, checks the done condition, and sleeps until the earlier of its
 * deadline and the timer. It then dispatches the ready descriptors and an expired timer.
 */
#include "snmp/poll_event_pump.h"

#include <poll.h>

#include <vector>

namespace qsx::snmp {

PollEventPump::PollEventPump() {
    InstallEventPump(this);
}

PollEventPump::~PollEventPump() {
    // A pump installed later stays in place.
    if (CurrentEventPump() == this)
        InstallEventPump(nullptr);
}

void PollEventPump::Watch(int fd, std::function<void()> readable) {
    // Watching the same descriptor again replaces its callback.
    watched_[fd] = std::move(readable);
}

void PollEventPump::Unwatch(int fd) {
    watched_.erase(fd);
}

void PollEventPump::Arm(long milliseconds, std::function<void()> expired) {
    // A negative time disarms the timer.
    if (milliseconds < 0) {
        expired_ = nullptr;
        return;
    }
    expired_ = std::move(expired);
    due_ = Clock::now() + std::chrono::milliseconds(milliseconds);
}

void PollEventPump::Post(std::function<void()> f) {
    posted_.push_back(std::move(f));
}

void PollEventPump::WaitUntil(const std::function<bool()>& done, int milliseconds) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // Calls that these calls post run in the same drain, because the loop repeats until the
        // queue is empty.
        while (!posted_.empty()) {
            auto f = std::move(posted_.front());
            posted_.pop_front();
            f();
        }
        if (done())
            return;
        const Clock::time_point now = Clock::now();
        if (now >= end)
            return;
        Clock::time_point wake = end;
        if (expired_ && due_ < wake)
            wake = due_;
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count() + 1;
        std::vector<pollfd> fds;
        for (const auto& [fd, readable] : watched_)
            fds.push_back({fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), static_cast<int>(wait)) > 0) {
            for (const pollfd& p : fds) {
                auto it = watched_.find(p.fd);
                // An error on the descriptor also dispatches it. The lookup skips descriptors that
                // an earlier callback in this pass unwatched.
                if ((p.revents & (POLLIN | POLLERR)) && it != watched_.end()) {
                    auto readable = it->second;  // the callback may unwatch
                    readable();
                }
            }
        }
        if (expired_ && Clock::now() >= due_) {
            // The timer is cleared before its callback runs, so the callback can arm it again.
            auto expired = std::move(expired_);
            expired_ = nullptr;
            expired();
        }
    }
}

}  // namespace qsx::snmp
