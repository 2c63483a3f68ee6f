// The timed progress windows of the dialogs: their design, their length in ticks and the wrap of
// the bar, and the write that TProgressForm performs.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "shell/progress_forms.h"

using namespace qsx::shell;

TEST(ProgressForms, DesignedWindow) {
    QDialog dialog;
    TProgressForm2 form(&dialog);
    EXPECT_EQ(form.parentWidget(), &dialog);
    EXPECT_EQ(form.windowTitle(), "Progress");
    EXPECT_EQ(form.size(), QSize(358, 66));
    EXPECT_TRUE(form.LB_Prompt->font().bold());
    EXPECT_EQ(form.LB_Prompt->pos(), QPoint(16, 7));
    EXPECT_EQ(form.ProgressBar->geometry(), QRect(16, 32, 329, 16));
    EXPECT_EQ(form.ProgressBar->maximum(), 76);
    EXPECT_EQ(form.ProgressTimer->interval(), 1000);
    EXPECT_TRUE(form.ProgressTimer->isActive());  // from creation on
    EXPECT_EQ(form.Length(), 30);
}

TEST(ProgressForms, ClosesOnceItsLengthHasPassedAndTheBarWraps) {
    struct Case {
        int length;
        int barAtEnd;  // the bar's position when the window closes
    };
    // 30 by default, 15 for "Set Config"; a length beyond the bar's end wraps the bar and still
    // ends the window.
    for (const Case c : {Case{30, 30}, Case{15, 15}, Case{80, 4}}) {
        SCOPED_TRACE(c.length);
        QDialog dialog;
        TProgressForm2 form(&dialog);
        form.SetLength(c.length);
        form.show();
        for (int tick = 0; tick < c.length; ++tick)
            form.ProgressTimerTimer();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ProgressBar->value(), c.barAtEnd);
        form.ProgressTimerTimer();
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.ProgressTimer->isActive());
    }
}

TEST(ProgressForms, ShownModallyUntilTheTimerHasRunOut) {
    QDialog dialog;
    TProgressForm2 form(&dialog);
    form.setWindowTitle("Set Config");
    form.LB_Prompt->setText("Active Config is doing...");
    form.SetLength(15);
    form.ProgressTimer->setInterval(1);
    form.reject();  // the user cannot cut it short
    QTimer::singleShot(10000, &form, [&] { form.done(2); });
    EXPECT_NE(form.exec(), 2);
    EXPECT_EQ(form.ProgressBar->value(), 15);
}

TEST(ProgressForms, ProgressFormWritesFirstAndReportsAFailure) {
    QDialog dialog;
    int writes = 0;
    std::vector<std::string> reports;
    TProgressForm fine(
        &dialog, [&] { ++writes; }, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(reports.empty());

    TProgressForm failing(
        &dialog, [] { throw std::runtime_error("Set: (NxSNMP++) SNMP request timed out"); },
        [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(reports, (std::vector<std::string>{"Set: (NxSNMP++) SNMP request timed out"}));
    EXPECT_TRUE(failing.ProgressTimer->isActive());  // the window still shows its time
    EXPECT_EQ(failing.Length(), 30);
}
