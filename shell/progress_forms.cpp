/*
 * Builds the timed progress dialog: a modal window with a title but no close button, holding a
 * bold prompt and a textless bar of 76 steps. A one-second timer drives it and is started in the
 * constructor. Each tick counts toward the window's length, and once the count is reached the
 * window allows its own close. TProgressForm runs its write inside the constructor, before the
 * caller can show it.
 */
#include "shell/progress_forms.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "generic/main_window_state.h"

namespace qsx::shell {

namespace {

constexpr int kBarEnd = 76;
constexpr int kTickMs = 1000;

}  // namespace

TimedProgressForm::TimedProgressForm(QWidget* parentDialog)
    : QDialog(parentDialog, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Progress"));
    setModal(true);
    setFixedSize(generic::Scaled(358), generic::Scaled(66));

    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->setGeometry(generic::Scaled(16), generic::Scaled(7), generic::Scaled(329),
                           generic::Scaled(20));

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, kBarEnd);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(generic::Scaled(16), generic::Scaled(32), generic::Scaled(329),
                             generic::Scaled(16));

    ProgressTimer = new QTimer(this);
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    ProgressTimer->setInterval(kTickMs);
    connect(ProgressTimer, &QTimer::timeout, this, &TimedProgressForm::ProgressTimerTimer);
    ProgressTimer->start();
}

void TimedProgressForm::ProgressTimerTimer() {
    // Checked before counting, so with length 30 the window closes on the 31st tick, about 31 s
    // after it was made.
    if (ticks_ >= length_) {
        closable_ = true;
        // QDialog's close goes through reject(), which refuses until closable_ is set.
        close();
        return;
    }
    ++ticks_;
    ProgressBar->setValue(ProgressBar->value() + 1);
    if (ProgressBar->value() == ProgressBar->maximum())
        ProgressBar->setValue(0);
}

void TimedProgressForm::reject() {
    // Escape and the title-bar close land here, and do nothing before the time is up.
    if (!closable_)
        return;
    ProgressTimer->stop();
    QDialog::reject();
}

TProgressForm2::TProgressForm2(QWidget* parentDialog) : TimedProgressForm(parentDialog) {
    setObjectName(QStringLiteral("ProgressForm2"));
}

TProgressForm::TProgressForm(QWidget* parentDialog, const Write& write, const Report& report)
    : TimedProgressForm(parentDialog) {
    setObjectName(QStringLiteral("ProgressForm"));
    try {
        write();
    } catch (const std::exception& e) {
        report(e.what());
    }
}

}  // namespace qsx::shell
