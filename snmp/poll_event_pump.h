// An event loop of poll(2) for programs without a toolkit: the command-line tools.
#pragma once

#include <chrono>
#include <deque>
#include <map>

#include "snmp/event_pump.h"

namespace qsx::snmp {

class PollEventPump : public EventPump {
public:
    PollEventPump();  // installs itself
    ~PollEventPump() override;

    void Watch(int fd, std::function<void()> readable) override;
    void Unwatch(int fd) override;
    void Arm(long milliseconds, std::function<void()> expired) override;
    void Post(std::function<void()> f) override;
    void WaitUntil(const std::function<bool()>& done, int milliseconds) override;

private:
    using Clock = std::chrono::steady_clock;
    std::map<int, std::function<void()>> watched_;
    std::function<void()> expired_;
    Clock::time_point due_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace qsx::snmp
