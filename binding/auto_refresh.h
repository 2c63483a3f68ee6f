// The automatic refresh of a read-only table or counter view: a chooser of the intervals (off,
// 2, 5, 10 and 30 seconds) and a timer that refreshes while the view is shown and no other
// window of the program stands modal in front of it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QComboBox;
class QWidget;

namespace qsx::binding {

class AutoRefresh : public QObject {
    Q_OBJECT

public:
    // Fills the chooser and follows it; refresh runs on every tick the view may refresh.
    AutoRefresh(QComboBox* chooser, QWidget* view, std::function<void()> refresh);

    // 0 switches it off; a number of seconds not offered picks the nearest offered one.
    void SetSeconds(int seconds);
    int Seconds() const;

    // Whether a refresh of the view may run now: it is shown, and no other window is modal.
    static bool MayRefresh(const QWidget* view);

private:
    QPointer<QComboBox> chooser_;
    QPointer<QWidget> view_;
    std::function<void()> refresh_;
    QTimer timer_;
};

}  // namespace qsx::binding
