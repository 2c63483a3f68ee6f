/*
 * A modal window holding a full-width bar of 600 that steps by 20 each second. Its timer and its
 * work start one event-loop turn after it is shown. When the work returns or throws (the failure
 * goes to generic::Report), a queued close ends the modal loop.
 */
#include "shell/waiting_form.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "generic/main_window_state.h"

namespace qsx::shell {

namespace {

constexpr int kBarEnd = 600;
constexpr int kBarStep = 20;
constexpr int kTickMs = 1000;

}  // namespace

TWaitingForm::TWaitingForm(QWidget* owner, Work work)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      work_(std::move(work)) {
    setObjectName(QStringLiteral("WaitingForm"));
    setWindowTitle(QStringLiteral("Refreshing panel"));
    setModal(true);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, kBarEnd);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar1);
    setFixedSize(generic::Scaled(396), generic::Scaled(24));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, &TWaitingForm::Timer1Timer);
}

void TWaitingForm::Timer1Timer() {
    if (ProgressBar1->value() >= kBarEnd) {
        closable_ = true;
        close();
        return;
    }
    // Thirty ticks fill the bar, since 30 × 20 = 600, and it then starts over at 0.
    ProgressBar1->setValue(ProgressBar1->value() + kBarStep);
    if (ProgressBar1->value() == kBarEnd)
        ProgressBar1->setValue(0);
}

void TWaitingForm::reject() {
    if (!closable_)
        return;
    Timer1->stop();
    QDialog::reject();
}

void TWaitingForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shown first, then the work: the window is on the screen while it runs.
    QTimer::singleShot(0, this, &TWaitingForm::FormActivate);
}

void TWaitingForm::FormActivate() {
    Timer1->start();
    // A second show restarts the timer but does not run the work again.
    if (ran_)
        return;
    ran_ = true;
    try {
        work_();
    } catch (const std::exception& e) {
        generic::Report(e.what());
    }
    // Posted, so that the modal wait ends whatever the work did.
    closable_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace qsx::shell
