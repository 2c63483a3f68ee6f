// The timed progress windows that a dialog shows while the switch is busy after a write: a bar
// that moves on a one-second tick until the window's length in ticks has passed.
// TProgressForm2 has a settable length; TProgressForm runs the dialog's write itself when it is
// created and always waits 30 ticks.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QTimer;

namespace qsx::shell {

class TimedProgressForm : public QDialog {
    Q_OBJECT
public:
    // One tick: the window closes once its length in ticks has passed; otherwise the bar
    // advances by 1 and starts again at 0 when it reaches its end.
    void ProgressTimerTimer();
    int Length() const { return length_; }

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;

public slots:
    // The window closes when its time is up; the user cannot close it earlier.
    void reject() override;

protected:
    // The window becomes a child of the dialog that shows it; its timer runs from now on.
    explicit TimedProgressForm(QWidget* parentDialog);

    int length_ = 30;

private:
    int ticks_ = 0;  // counted apart from the bar, which wraps
    bool closable_ = false;
};

class TProgressForm2 : public TimedProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm2(QWidget* parentDialog);

    // Before the window is shown; 15 serves "Set Config".
    void SetLength(int ticks) { length_ = ticks; }
};

class TProgressForm : public TimedProgressForm {
    Q_OBJECT
public:
    using Write = std::function<void()>;
    using Report = std::function<void(const std::string& message)>;

    // Runs write at once; a failure goes to report (the dialog's status panel) and the window
    // still shows its time.
    TProgressForm(QWidget* parentDialog, const Write& write, const Report& report);
};

}  // namespace qsx::shell
