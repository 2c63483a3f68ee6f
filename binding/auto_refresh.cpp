/*
 * Fills a combo box with five refresh intervals, follows its selection with a timer, and on each
 * tick calls the refresh callback only while the view may refresh. The object is parented to the
 * chooser, and chooser and view are held through QPointer, so a destroyed chooser reads as zero
 * seconds and a destroyed view skips the refresh. The timer starts stopped, because the
 * connections are made only after the items are added.
 */
#include "binding/auto_refresh.h"

#include <QApplication>
#include <QComboBox>
#include <cstdlib>

namespace qsx::binding {

namespace {

struct Choice {
    const char* text;
    int seconds;
};
constexpr Choice kChoices[] = {{"Off", 0}, {"2 s", 2}, {"5 s", 5}, {"10 s", 10}, {"30 s", 30}};

}  // namespace

AutoRefresh::AutoRefresh(QComboBox* chooser, QWidget* view, std::function<void()> refresh)
    : QObject(chooser), chooser_(chooser), view_(view), refresh_(std::move(refresh)) {
    chooser->clear();
    for (const Choice& c : kChoices)
        chooser->addItem(QString::fromLatin1(c.text), c.seconds);
    // Starting the running timer again restarts it with the new interval; an item whose data is 0
    // ("Off") stops it.
    connect(chooser, &QComboBox::currentIndexChanged, this, [this](int i) {
        const int seconds = chooser_ ? chooser_->itemData(i).toInt() : 0;
        if (seconds > 0)
            timer_.start(seconds * 1000);
        else
            timer_.stop();
    });
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (view_ && MayRefresh(view_))
            refresh_();
    });
}

// Picks the nearest offered interval by absolute difference, keeping the earlier item on a tie
// because the test is strict: 7 gives 5, and 20 ties between 10 and 30 and gives 10. Zero or a
// negative number always gives index 0.
void AutoRefresh::SetSeconds(int seconds) {
    int best = 0;
    for (int i = 0; i < chooser_->count(); ++i)
        if (std::abs(chooser_->itemData(i).toInt() - seconds) <
            std::abs(chooser_->itemData(best).toInt() - seconds))
            best = i;
    chooser_->setCurrentIndex(seconds <= 0 ? 0 : best);
}

int AutoRefresh::Seconds() const {
    return chooser_ ? chooser_->currentData().toInt() : 0;
}

// A modal window in front is allowed when it is the view's own window.
bool AutoRefresh::MayRefresh(const QWidget* view) {
    if (!view->isVisible())
        return false;
    const QWidget* front = QApplication::activeModalWidget();
    return !front || front == view->window();
}

}  // namespace qsx::binding
