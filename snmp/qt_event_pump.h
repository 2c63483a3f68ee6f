// The SNMP engine on the Qt event loop: a socket notifier per session, a single-shot timer at
// the engine's next time-out. A window program makes one after its application object and
// keeps it while it runs.
#pragma once

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "snmp/event_pump.h"

class QSocketNotifier;

namespace qsx::snmp {

class QtEventPump : public EventPump {
public:
    QtEventPump();  // installs itself
    ~QtEventPump() override;

    void Watch(int fd, std::function<void()> readable) override;
    void Unwatch(int fd) override;
    void Arm(long milliseconds, std::function<void()> expired) override;
    void Post(std::function<void()> f) override;
    void WaitUntil(const std::function<bool()>& done, int milliseconds) override;

private:
    std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
    QTimer timer_;
    std::function<void()> expired_;
    QObject context_;  // posted calls go with the pump
};

}  // namespace qsx::snmp
