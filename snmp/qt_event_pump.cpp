#include "snmp/qt_event_pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>

namespace qsx::snmp {

QtEventPump::QtEventPump() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (auto expired = expired_)
            expired();
    });
    InstallEventPump(this);
}

QtEventPump::~QtEventPump() {
    if (CurrentEventPump() == this)
        InstallEventPump(nullptr);
}

void QtEventPump::Watch(int fd, std::function<void()> readable) {
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QSocketNotifier* n = notifier.get();
    QObject::connect(n, &QSocketNotifier::activated, [n, readable] {
        // A window event loop run meanwhile (a message box) must not read the socket again.
        QPointer<QSocketNotifier> alive(n);
        n->setEnabled(false);
        readable();
        if (alive)
            n->setEnabled(true);
    });
    notifiers_[fd] = std::move(notifier);
}

void QtEventPump::Unwatch(int fd) {
    auto it = notifiers_.find(fd);
    if (it != notifiers_.end()) {
        // The socket closes next: no poll may see it again, even before the notifier goes.
        it->second->setEnabled(false);
        it->second.release()->deleteLater();
        notifiers_.erase(it);
    }
}

void QtEventPump::Arm(long milliseconds, std::function<void()> expired) {
    if (milliseconds < 0) {
        timer_.stop();
        expired_ = nullptr;
        return;
    }
    expired_ = std::move(expired);
    timer_.start(static_cast<int>(milliseconds));
}

void QtEventPump::Post(std::function<void()> f) {
    QTimer::singleShot(0, &context_, std::move(f));
}

void QtEventPump::WaitUntil(const std::function<bool()>& done, int milliseconds) {
    // Each pass sleeps until an event comes; the timer makes sure one comes at the deadline.
    // A timer may fire a little early, so it is set again for what is left of the wait.
    QDeadlineTimer deadline(milliseconds);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done() && !deadline.hasExpired()) {
        if (!wake.isActive())
            wake.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace qsx::snmp
