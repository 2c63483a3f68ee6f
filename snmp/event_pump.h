// How the SNMP engine hears of its sockets and time-outs, and how a caller that must wait lets
// events run meanwhile. A window program runs on the Qt event loop (QtEventPump); a
// command-line tool that loads no toolkit runs a loop of its own (PollEventPump). Without a
// pump only synchronous exchanges work.
#pragma once

#include <functional>

namespace qsx::snmp {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Calls readable() on the event loop whenever fd can be read, until Unwatch.
    virtual void Watch(int fd, std::function<void()> readable) = 0;
    virtual void Unwatch(int fd) = 0;
    // Calls expired() once, milliseconds from now; a later call replaces it, a negative time
    // cancels it.
    virtual void Arm(long milliseconds, std::function<void()> expired) = 0;
    // Calls f from the event loop soon, never inside the caller.
    virtual void Post(std::function<void()> f) = 0;
    // Runs the event loop until done() holds or the time is up, sleeping between events.
    virtual void WaitUntil(const std::function<bool()>& done, int milliseconds) = 0;
};

// The pump the engine uses (not owned); null for none. A pump uninstalls itself when it goes.
void InstallEventPump(EventPump* pump);
EventPump* CurrentEventPump();

}  // namespace qsx::snmp
