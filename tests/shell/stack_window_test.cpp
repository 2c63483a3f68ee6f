// The main window over the real front panels of the simulated stack: stacks of five, eight and
// twelve units scroll inside the window, whose status bar stays in sight; a failure stays in
// the status bar while the LED polls report their Oks, and the Messages window lists every
// report of the session.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <csignal>

#include "device/front_panel.h"
#include "device/front_panels.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"
#include "shell/main_form.h"
#include "shell/menu_from_data.h"
#include "shell/message_log.h"
#include "shell/messages_window.h"
#include "shell/status_panel.h"
#include "snmp/vendor_oid.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

using namespace qsx::generic;
using namespace qsx::shell;
using qsx::device::FrontPanel;
using qsx::device::PortButton;

namespace {

// Builds the window over the real panels of a stack of the given models, after its start-up
// sequence.
class StackWindowTest : public ::testing::Test {
protected:
    TMainForm* Start(const std::string& models, const std::string& image = "stack.img") {
        EXPECT_TRUE(sim.start(qsxtest::simImage(image), {"--models", models})) << sim.output();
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

// Whether the button is drawn with any of the blue that marks the selected port.
bool looksSelected(PortButton* button) {
    const QImage image = button->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.blue() - c.red() > 100)
                return true;
        }
    return false;
}

// Runs the port popup's entry on the button and gives the caption of the editor it opened.
QString editorCaption(TMainForm* form, PortButton* button, const char* entry) {
    QString caption;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &caption] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            caption = modal->windowTitle();
            modal->close();
        }
    });
    poll->start(20);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                            button->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(button, &click);
    form->PortInfoPopupMenu->hide();
    form->PortMenu().Action(entry)->trigger();
    return caption;
}

// The port the editor was opened on is the one selected; the keyboard's place elsewhere does
// not look like a second selection. On a stack the editor names the port with its unit.
TEST_F(StackWindowTest, OnePortLooksSelectedAndTheEditorNamesItsUnit) {
    const struct {
        const char* image;
        const char* models;
        const char* caption6;  // of port 6 of unit 1
        const char* caption5;  // of port 5 of the last unit
    } cases[] = {
        {"stack.img", "5020,5020,5020", "Port Configuration : 127.0.0.1 / Port 1:6",
         "Port Information Table : 127.0.0.1 / Port 3:5"},
        {"standalone.img", "5020", "Port Configuration : 127.0.0.1 / Port 6",
         "Port Information Table : 127.0.0.1 / Port 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        TMainForm* form = Start(c.models, c.image);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        const std::vector<FrontPanel*> panels = Panels(form);
        ASSERT_FALSE(panels.empty());
        auto* port6 = panels.front()->findChild<PortButton*>("SpeedButton6");
        auto* port5 = panels.back()->findChild<PortButton*>("SpeedButton5");
        ASSERT_TRUE(port6 && port5);
        port6->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(editorCaption(form, port6, "PortConfiguration1"), c.caption6);
        EXPECT_TRUE(port6->isChecked());

        // The keyboard moves on; the port of the editor is still the only one in blue.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        port5->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(port5->hasFocus());
        std::vector<PortButton*> blue;
        for (FrontPanel* panel : panels)
            for (PortButton* b : panel->findChildren<PortButton*>())
                if (b->isVisible() && looksSelected(b))
                    blue.push_back(b);
        EXPECT_EQ(blue, std::vector<PortButton*>{port6});
        EXPECT_EQ(editorCaption(form, port5, "PortInformation2"), c.caption5);
        Close(form);
        sim.stop();
    }
}

// A stock agent, or a user whose view leaves the vendor's objects out, has no equipment mode,
// unit table or LED strings: the start-up says the stack could not be read, as it does when
// the switch does not answer, and draws no stand-alone unit polling LEDs that are not there.
TEST_F(StackWindowTest, AnAgentWithoutTheStackObjectsIsNotDrawnAsAStandAloneUnit) {
    qsxtest::SnmpdAgent agent;
    ASSERT_TRUE(agent.start()) << agent.output();
    for (bool v3 : {false, true}) {
        SCOPED_TRACE(v3 ? "v3" : "v2c");
        qsxtest::UseLoopbackAgent(agent.port(), qsxtest::SnmpdAgent::kReadCommunity,
                                  qsxtest::SnmpdAgent::kWriteCommunity);
        if (v3)
            qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES,
                               "desprivpass");
        prompts.shown.clear();
        auto* form = new TMainForm({true, {}, qsx::device::MakeFrontPanels});
        QSignalSpy started(form, &TMainForm::StartupFinished);
        form->show();
        ASSERT_TRUE(started.wait(30000));
        EXPECT_TRUE(Panels(form).empty());
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, TMainForm::kDiscoveryFailedText);
        QTest::qWait(3500);    // an LED poll's time
        bool missing = false;  // the equipment mode is named
        for (int row = 0; row < form->Messages()->Count(); ++row) {
            const MessageLog::Entry& e = form->Messages()->At(row);
            EXPECT_FALSE(e.text.contains("Led Status")) << e.text.toStdString();
            if (e.kind == ReportLevel::Failure &&
                e.text.contains(
                    "No Such Object available on this agent at this OID (" +
                    QString::fromStdString(qsx::snmp::ExpandVendorOid("vendorMib.12.11.1.2.0")) +
                    ")"))
                missing = true;
        }
        EXPECT_TRUE(missing);
        Close(form);
    }
}

// A switch that stops answering for a while: once its LED polls succeed again, the status bar
// says since when it answers and how many failures the Messages window holds, until the user
// has seen them.
TEST_F(StackWindowTest, TheStatusBarSaysWhenTheSwitchAnswersAgain) {
    TMainForm* form = Start("5020,5040");
    const std::vector<FrontPanel*> panels = Panels(form);
    ASSERT_EQ(panels.size(), 2u);
    ASSERT_EQ(kill(sim.pid(), SIGSTOP), 0);
    const bool failed =
        QTest::qWaitFor([&] { return form->StatusPanel0->text().contains("timed out"); }, 15000);
    kill(sim.pid(), SIGCONT);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(form->StatusPanel0->Marked());

    const QRegularExpression again(QStringLiteral(
        R"(^The switch answers again since \d\d?:\d\d:\d\d(?: [AP]M)? \((\d+) failures?, see Messages\)$)"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return again.match(form->StatusPanel0->text()).hasMatch(); }, 15000))
        << form->StatusPanel0->text().toStdString();
    const QString notice = form->StatusPanel0->text();
    EXPECT_FALSE(form->StatusPanel0->Marked());
    int failures = 0;
    for (int row = 0; row < form->Messages()->Count(); ++row)
        if (form->Messages()->At(row).kind == ReportLevel::Failure)
            failures += form->Messages()->At(row).count;
    EXPECT_EQ(again.match(notice).captured(1).toInt(), failures);
    EXPECT_GE(failures, 1);

    // The next polls' Oks leave it in place; once the Messages are seen, they show again.
    const int results = panels[1]->LedResults();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels[1]->LedResults() > results; }, 8000));
    EXPECT_EQ(form->StatusPanel0->text(), notice);
    form->ShowMessages();
    const int seen = panels[0]->LedResults();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels[0]->LedResults() > seen; }, 8000));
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
