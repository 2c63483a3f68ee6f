// The main window over the real front panels of the simulated stack: stacks of five, eight and
// twelve units scroll inside the window, whose status bar stays in sight; a failure stays in
// the status bar while the LED polls report their Oks, and the Messages window lists every
// report of the session.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>

#include "device/front_panel.h"
#include "device/front_panels.h"
#include "generic/main_window_state.h"
#include "shell/main_form.h"
#include "shell/message_log.h"
#include "shell/messages_window.h"
#include "shell/status_panel.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::generic;
using namespace qsx::shell;
using qsx::device::FrontPanel;

namespace {

// Builds the window over the real panels of a stack of the given models, after its start-up
// sequence.
class StackWindowTest : public ::testing::Test {
protected:
    TMainForm* Start(const std::string& models) {
        EXPECT_TRUE(sim.start(qsxtest::simImage("stack.img"), {"--models", models}))
            << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
        auto* form = new TMainForm({true, {}, qsx::device::MakeFrontPanels});
        QSignalSpy started(form, &TMainForm::StartupFinished);
        form->show();
        EXPECT_TRUE(started.wait(30000));
        return form;
    }
    static std::vector<FrontPanel*> Panels(TMainForm* form) {
        const QList<FrontPanel*> panels =
            form->ScrollBox1->widget()->findChildren<FrontPanel*>(Qt::FindDirectChildrenOnly);
        return {panels.begin(), panels.end()};
    }
    static void Close(TMainForm* form) {
        QPointer<TMainForm> gone(form);
        form->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 10000));
    }
    void TearDown() override { sim.stop(); }

    qsxtest::SwitchSim sim;
    qsxtest::RecordingPrompts prompts;
};

}  // namespace

TEST_F(StackWindowTest, TallStacksScrollInsideTheWindowWithTheStatusBarInSight) {
    const char* const eight = "5020,5040,4020W,5020F,5010F,4020,4030,4040";
    for (const std::string& models :
         {std::string("5020,5040,4020W,5020F,5010F"), std::string(eight),
          std::string(eight) + ",5020,5040,4020W,5020F"}) {
        SCOPED_TRACE(models);
        TMainForm* form = Start(models);
        const int units = static_cast<int>(std::count(models.begin(), models.end(), ',')) + 1;
        EXPECT_EQ(form->UnitCount(), units);
        const std::vector<FrontPanel*> panels = Panels(form);
        ASSERT_EQ(static_cast<int>(panels.size()), units);

        // The window lies on the screen, with the client area and its status bar inside it.
        EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
        const QRect client(form->ClientArea()->mapTo(form, QPoint()), form->ClientArea()->size());
        EXPECT_TRUE(form->rect().contains(client));
        const QRect bar(form->StatusBar->mapTo(form, QPoint()), form->StatusBar->size());
        EXPECT_TRUE(form->StatusBar->isVisible());
        EXPECT_TRUE(client.contains(bar)) << bar.y() << " " << client.bottom();

        // The scroll box shows part of the stack and scrolls over all of it.
        QScrollArea* box = form->ScrollBox1;
        const int contents = panels.back()->geometry().bottom() + 1;
        QScrollBar* scroll = box->verticalScrollBar();
        EXPECT_LT(box->viewport()->height(), contents);
        EXPECT_TRUE(scroll->isVisible());
        EXPECT_EQ(scroll->maximum(), box->widget()->height() - box->viewport()->height());
        EXPECT_GE(box->widget()->height(), contents);

        // The wheel scrolls; at the end of the range the last unit is in sight whole.
        scroll->setValue(0);
        const QPoint at = box->viewport()->rect().center();
        QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
        EXPECT_GT(scroll->value(), 0);
        scroll->setValue(scroll->maximum());
        const QRect last(panels.back()->mapTo(box->viewport(), QPoint()), panels.back()->size());
        EXPECT_TRUE(box->viewport()->rect().contains(last));
        Close(form);
        sim.stop();
    }
}

TEST_F(StackWindowTest, AFailureStaysInSightWhileTheLedPollsReportAndTheMessagesListIt) {
    TMainForm* form = Start("5020,5040");
    const std::vector<FrontPanel*> panels = Panels(form);
    ASSERT_EQ(panels.size(), 2u);
    form->SetHelpFile(QStringLiteral("/nonexistent/QSX-5020dr1.hlp"));
    form->ShowHelp();
    const QString failure = form->StatusPanel0->text();
    EXPECT_TRUE(failure.startsWith("Help file not found")) << failure.toStdString();
    EXPECT_TRUE(form->StatusPanel0->Marked());

    // Two LED polls of every unit later the failure is still there.
    std::vector<int> results;
    for (FrontPanel* p : panels)
        results.push_back(p->LedResults());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (size_t i = 0; i < panels.size(); ++i)
                if (panels[i]->LedResults() < results[i] + 2)
                    return false;
            return true;
        },
        15000));
    EXPECT_EQ(form->StatusPanel0->text(), failure);
    EXPECT_TRUE(form->StatusPanel0->Marked());

    // A click on the status bar opens the Messages window: every report with its time, the
    // failure marked; it is seen now, and the next Ok takes its place in the bar.
    QTest::mouseClick(form->StatusPanel0, Qt::LeftButton);
    MessagesWindow* messages = form->MessagesView();
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->isVisible());
    EXPECT_FALSE(form->StatusPanel0->Marked());
    MessageLog* log = form->Messages();
    int failureRow = -1, ledOks = 0;
    for (int row = 0; row < log->Count(); ++row) {
        const MessageLog::Entry& e = log->At(row);
        if (e.text == failure) {
            failureRow = row;
            EXPECT_EQ(e.kind, ReportLevel::Failure);
        }
        if (e.kind == ReportLevel::Ok && e.text.contains("Led Status"))
            ledOks += e.count;
    }
    ASSERT_GE(failureRow, 0);
    EXPECT_GE(ledOks, 4);  // the polls of both units, counted where they repeat
    EXPECT_LT(log->Count(), 12);
    const QModelIndex kind = log->index(failureRow, MessageLog::KindColumn);
    EXPECT_EQ(kind.data().toString(), "Failure");
    EXPECT_FALSE(kind.data(Qt::DecorationRole).isNull());
    EXPECT_EQ(messages->List->model()->rowCount(), log->Count());
    messages->chkFailuresOnly->setChecked(true);
    EXPECT_EQ(messages->List->model()->rowCount(), 1);
    messages->Copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("\tFailure\t1\t" + failure + "\n")) << copied.toStdString();
    EXPECT_EQ(copied.count('\n'), 1);

    const int before = panels[0]->LedResults();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels[0]->LedResults() > before; }, 8000));
    EXPECT_TRUE(form->StatusPanel0->text().contains("Ok!"))
        << form->StatusPanel0->text().toStdString();
    Close(form);
}

TEST(MessageLogTest, ARepeatedReportCountsOnItsEntryWhateverTimeItNames) {
    MessageLog log(nullptr, 3);
    const QDateTime t0 = QDateTime::currentDateTime();
    log.Add("Get: (NxSNMP++) Ok! Request: Led Status. Receive at 10:00:01 AM.", ReportLevel::Ok,
            t0);
    log.Add("Get: (NxSNMP++) Ok! Request: Led Status. Receive at 10:00:04 AM.", ReportLevel::Ok,
            t0.addSecs(3));
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.At(0).count, 2);
    EXPECT_EQ(log.At(0).last, t0.addSecs(3));
    EXPECT_TRUE(log.At(0).text.endsWith("10:00:04 AM."));
    // Another report in between, or the same text as another kind, starts an entry.
    log.Add("Help file not found: x", ReportLevel::Failure, t0.addSecs(4));
    log.Add("Help file not found: x", ReportLevel::Notice, t0.addSecs(5));
    ASSERT_EQ(log.Count(), 3);
    // A full log lets its oldest entry go.
    log.Add("Get: (NxSNMP++) Ok! Request: Led Status. Receive at 10:00:07 AM.", ReportLevel::Ok,
            t0.addSecs(6));
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(log.At(0).kind, ReportLevel::Failure);
    EXPECT_EQ(log.Lines({0}),
              MessageLog::TimeText(t0.addSecs(4)) + "\tFailure\t1\tHelp file not found: x\n");
}
