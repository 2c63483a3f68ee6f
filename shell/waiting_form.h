// TWaitingForm: the small modal window shown while the start-up sequence builds the panels. Its
// bar cycles on a one-second tick while the work goes on; the work runs on the window's first
// activation, and the window closes itself when the work has ended, however it ended.
#pragma once

#include <QDialog>
#include <functional>

class QProgressBar;
class QTimer;

namespace qsx::shell {

class TWaitingForm : public QDialog {
    Q_OBJECT
public:
    using Work = std::function<void()>;

    TWaitingForm(QWidget* owner, Work work);

    // One tick of the timer: the bar steps by 20 and starts again at 0 when it reaches the end.
    void Timer1Timer();

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    // Ends the window once the work has ended; the user cannot close it before.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    Work work_;
    bool ran_ = false;
    bool closable_ = false;
};

}  // namespace qsx::shell
