// The start-up progress window: its bar cycles on each tick, its work runs once on activation,
// and it closes itself when the work ends, even when the work fails.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTimer>

#include "generic/main_window_state.h"
#include "shell/waiting_form.h"

using namespace qsx::generic;
using namespace qsx::shell;

TEST(WaitingForm, BarStepsBy20AndStartsAgainAtTheEnd) {
    TWaitingForm form(nullptr, [] {});
    EXPECT_EQ(form.windowTitle(), "Refreshing panel");
    EXPECT_EQ(form.ProgressBar1->maximum(), 600);
    EXPECT_EQ(form.Timer1->interval(), 1000);
    EXPECT_FALSE(form.Timer1->isActive());
    form.show();
    for (int tick = 1; tick < 30; ++tick)
        form.Timer1Timer();
    EXPECT_EQ(form.ProgressBar1->value(), 580);
    form.Timer1Timer();
    EXPECT_EQ(form.ProgressBar1->value(), 0);  // cycles while the work goes on
    EXPECT_TRUE(form.isVisible());

    // The user cannot end it while the work has not run.
    form.reject();
    EXPECT_TRUE(form.isVisible());
}

TEST(WaitingForm, RunsItsWorkOnceAndClosesEvenWhenTheWorkFails) {
    std::string reported;
    AppState().report = [&](const std::string& text, ReportLevel) { reported = text; };
    struct Case {
        bool fails;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.fails);
        int runs = 0;
        bool timerOn = false;
        TWaitingForm* form = nullptr;
        TWaitingForm waiting(nullptr, [&] {
            ++runs;
            timerOn = form->Timer1->isActive();
            if (c.fails)
                throw std::runtime_error("Get Unit Information Failed");
        });
        form = &waiting;
        waiting.setWindowTitle("Initializing Panel");
        // exec returns only because the window closed itself.
        QTimer::singleShot(10000, &waiting, [&] { waiting.done(2); });
        EXPECT_NE(waiting.exec(), 2);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(timerOn);
        EXPECT_FALSE(waiting.Timer1->isActive());
        EXPECT_EQ(reported, c.fails ? "Get Unit Information Failed" : "");
    }
    AppState().report = nullptr;
}
