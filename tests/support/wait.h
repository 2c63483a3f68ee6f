// Waiting in tests for something the event loop brings, without sleeping through it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace qsxtest {

// Runs the event loop until done() holds or the time is up; done()'s last answer.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

}  // namespace qsxtest
