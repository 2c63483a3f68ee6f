// The main window against the simulated switch, with a stack view of the tests' own: the
// start-up sequence, the tall layout, Refresh Panel, the menu rules, failures and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>

#include "binding/request2controls.h"
#include "generic/main_window_state.h"
#include "shell/help_viewer.h"
#include "shell/main_form.h"
#include "shell/menu_bar_rows.h"
#include "shell/menu_from_data.h"
#include "shell/mnemonics.h"
#include "shell/module_start.h"
#include "shell/status_panel.h"
#include "snmp/settings.h"
#include "tests/shell/fake_stack_view.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::shell;
using qsxtest::StackScript;

namespace {

// Variables set on the simulator between builds to change the state the window reads back.
constexpr char kRmonState[] = "1.3.6.1.4.1.32473.11.70.6.2.1.2.4.0";
constexpr char kAuthControl[] = "1.0.8802.1.1.1.1.1.1.0";

// Runs f once the next modal window is up (a dialog the test opens through the menu).
void whenModal(std::function<void(QWidget*)> f) {
    // A timer polls every 20 ms because the dialog is opened by a call that runs its own modal
    // loop and returns only when the dialog closes. The timer fires inside that loop. It stops and
    // deletes itself on the first hit, so `f` runs once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, f] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            f(modal);
        }
    });
    poll->start(20);
}

class MainFormTest : public ::testing::Test {
protected:
    // Both simulators run for the whole suite from the same image. The second answers only after a
    // 3000 ms delay, so its reads are still out when a window closes. `started` records whether
    // both came up.
    static void SetUpTestSuite() {
        sim = new qsxtest::SwitchSim;
        slowSim = new qsxtest::SwitchSim;
        started = sim->start(qsxtest::simImage("stack.img")) &&
                  slowSim->start(qsxtest::simImage("stack.img"), {"--delay-ms", "3000"});
        ASSERT_TRUE(started) << sim->output() << slowSim->output();
    }
    static void TearDownTestSuite() {
        delete sim;
        delete slowSim;
        sim = slowSim = nullptr;
    }
    // A test does not go on without its switches.
    void SetUp() override {
        // Each test stops at once when the suite's switches did not start, then points the session
        // at the quick switch.
        ASSERT_TRUE(started);
        qsxtest::UseLoopbackAgent(sim->port());
    }

    // A main window over the fake stack, shown, after its start-up sequence.
    TMainForm* start() {
        // The fake stack view shares `script` with the test, so the test can read back the calls
        // the window made. A start-up that does not end within 20 seconds fails the test, but the
        // form is still returned.
        auto* form = new TMainForm({true, {}, qsxtest::FakeStack(script)});
        QSignalSpy started(form, &TMainForm::StartupFinished);
        form->show();
        EXPECT_TRUE(started.wait(20000));
        return form;
    }
    // Closing deletes the form later, not within `close`. The `QPointer` turns null once it is
    // deleted, and the wait gives up after 10 seconds.
    static bool closeAndWait(TMainForm* form) {
        QPointer<TMainForm> gone(form);
        form->close();
        return QTest::qWaitFor([&] { return gone.isNull(); }, 10000);
    }
    static std::string panel0(TMainForm* form) { return form->StatusPanel0->text().toStdString(); }
    // Text of the label with that object name among the form's children.
    static std::string label(TMainForm* form, const char* name) {
        return form->findChild<QLabel*>(name)->text().toStdString();
    }

    static qsxtest::SwitchSim* sim;
    static qsxtest::SwitchSim* slowSim;
    static bool started;
    // Questions are recorded here rather than shown. `answer` sets the reply the next question
    // gets.
    qsxtest::RecordingPrompts prompts;
    std::shared_ptr<StackScript> script = std::make_shared<StackScript>();
};

qsxtest::SwitchSim* MainFormTest::sim = nullptr;
qsxtest::SwitchSim* MainFormTest::slowSim = nullptr;
bool MainFormTest::started = false;

}  // namespace

// Only exactly 96 gives the designed scale. Every other value tried, above or below, gives large
// fonts at 1.25.
TEST(ScreenScale, ExactlyNinetySixDotsPerInchIsTheDesignedScale) {
    struct Case {
        double dpi;
        bool largeFonts;
        float scale;
    };
    for (const Case c : {Case{96, false, 1.0f}, Case{120, true, 1.25f}, Case{144, true, 1.25f},
                         Case{72, true, 1.25f}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ScaleForDpi(c.dpi).largeFonts, c.largeFonts);
        EXPECT_EQ(ScaleForDpi(c.dpi).scale, c.scale);
    }
}

TEST_F(MainFormTest, DesignedWindowBeforeActivation) {
    SessionDevice.address = "127.0.0.1";
    // Built but never shown, so no start-up sequence runs and the designed window can be checked
    // as it is.
    auto* form = new TMainForm({});
    EXPECT_EQ(form->windowTitle(), "127.0.0.1");
    // The offscreen screen has 96 dots per inch.
    EXPECT_EQ(AppState().scale, 1.0f);
    EXPECT_FALSE(AppState().largeFonts);
    EXPECT_EQ(AppState().window, form);
    EXPECT_EQ(AppState().deviceAddress, "127.0.0.1");
    // At scale 1 the client is 800 by 151 with a 20-high status bar. At 1.25 the large-fonts test
    // expects 163 plus 25.
    EXPECT_EQ(form->ClientSize(), QSize(800, 151));
    EXPECT_EQ(form->StatusBar->height(), 20);
    EXPECT_EQ(form->ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());  // not resizable
    for (const char* hidden : {"ST_RmonState", "ST_STPVersion", "ST_8021xStatus"}) {
        auto* text = form->findChild<QLabel*>(hidden);
        ASSERT_NE(text, nullptr) << hidden;
        EXPECT_TRUE(text->isHidden());
    }
    ASSERT_NE(form->PortInfoPopupMenu, nullptr);
    // The port popup menu is made with the window and holds two entries.
    EXPECT_EQ(form->PortInfoPopupMenu->actions().size(), 2);

    // Panel 0 spans the bar; a long report shows whole as its tooltip.
    const std::string longText = "Get: " + std::string(300, 'x');
    Report(longText);
    EXPECT_EQ(panel0(form), longText);
    form->show();
    // Panel 0 gets its width only once the shown window has laid out the status bar, so the test
    // waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->StatusPanel0->width() > 700; }, 5000));
    EXPECT_EQ(form->size(), form->minimumSize());
    // Every menu of the bar can be reached: the bar wraps rather than hiding the last ones.
    int menus = 0;
    // The menu bar is split into rows. Hidden rows are skipped, no row may show its overflow
    // button, and each visible menu must end within its row's width. Ten menus in all must be
    // visible.
    for (QMenuBar* row : form->MenuRows().Rows()) {
        if (row->isHidden())
            continue;
        auto* more = row->findChild<QToolButton*>("qt_menubar_ext_button");
        EXPECT_TRUE(!more || !more->isVisible());
        for (QAction* menu : row->actions()) {
            menus += menu->isVisible();
            EXPECT_LE(row->actionGeometry(menu).right(), row->width())
                << menu->text().toStdString();
        }
    }
    EXPECT_EQ(menus, 10);
    EXPECT_EQ(form->ClientArea()->size(), QSize(800, 151));
    // The tooltip event is sent straight to the panel, so its text can be read without moving a
    // mouse.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), form->StatusPanel0->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->StatusPanel0, &hover);
    EXPECT_EQ(QToolTip::text().toStdString(), longText);
    delete form;
    // Deleting the form clears both the window and the report hook in the shared state.
    EXPECT_EQ(AppState().window, nullptr);
    EXPECT_FALSE(AppState().report);
}

TEST_F(MainFormTest, SnmpV3MenuIsUsableAtVersion3Only) {
    // A fresh form is built for each version, and the VACM entry's state is read straight from the
    // new form.
    for (NxVersion v : {version1, version2c, version3}) {
        SessionSecurity.version = v;
        auto* form = new TMainForm({});
        EXPECT_EQ(form->Menu().Action("VACM1")->isEnabled(), v == version3) << int(v);
        delete form;
    }
}

TEST_F(MainFormTest, StartupReadsTheSwitchAndAppliesTheMenuRules) {
    TMainForm* form = start();
    // The first build only discovers and builds: there is no `ReadStackMode` and no
    // `DiscardPanels`.
    EXPECT_EQ(script->calls, (std::vector<std::string>{"DiscoverUnits", "BuildPanels"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the progress window is gone
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->FirstBuild());
    EXPECT_EQ(form->UnitCount(), 1);
    // The stack image: RMON enabled, 802.1X disabled, stacking.
    EXPECT_EQ(label(form, "ST_RmonState"), "enabled");
    EXPECT_EQ(label(form, "ST_8021xStatus"), "disabled");
    EXPECT_TRUE(form->Menu().Action("Statistics1")->isEnabled());
    EXPECT_TRUE(form->Menu().Action("AlarmEvent1")->isEnabled());
    EXPECT_FALSE(form->Menu().Action("Auth1")->isEnabled());
    EXPECT_TRUE(form->Menu().Action("Unitinformation1")->isVisible());
    // The help-path key opened: the extras are hidden.
    EXPECT_FALSE(form->Menu().Action("POE1")->isVisible());
    EXPECT_TRUE(prompts.shown.empty());

    // RMON switched off on the switch: the next build's rule disables the RMON views.
    ASSERT_EQ(sim->run("snmpset", qsxtest::kV2cWrite, {kRmonState, "i", "2"}).exitCode, 0);
    form->RefreshPanel();
    EXPECT_EQ(label(form, "ST_RmonState"), "disabled");
    EXPECT_FALSE(form->Menu().Action("Statistics1")->isEnabled());
    EXPECT_FALSE(form->Menu().Action("History1")->isEnabled());

    // 802.1X switched on: "Authentication Mode Setting" becomes usable after the next build.
    ASSERT_EQ(sim->run("snmpset", qsxtest::kV2cWrite, {kAuthControl, "i", "1"}).exitCode, 0);
    form->RefreshPanel();
    EXPECT_EQ(label(form, "ST_8021xStatus"), "enabled");
    EXPECT_TRUE(form->Menu().Action("Auth1")->isEnabled());
    // 802.1X is set back to disabled, the state the stack image starts with, since the simulator
    // is shared by the whole suite.
    ASSERT_EQ(sim->run("snmpset", qsxtest::kV2cWrite, {kAuthControl, "i", "2"}).exitCode, 0);

    // RMON switched on again in "RMON Control": its views follow as the dialog closes.
    whenModal([](QWidget* dialog) {
        EXPECT_TRUE(dialog->windowTitle().startsWith("RMON Control: "));
        ASSERT_EQ(sim->run("snmpset", qsxtest::kV2cWrite, {kRmonState, "i", "3"}).exitCode, 0);
        dialog->close();
    });
    form->Menu().Action("RMONSetting1")->trigger();
    // Checked right after `trigger` returns, which is after the dialog closed, so the rule has
    // already run.
    EXPECT_TRUE(form->Menu().Action("Statistics1")->isEnabled());
    EXPECT_TRUE(form->Menu().Action("History1")->isEnabled());
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, ReachesTheSwitchAtSnmpV3WithSha256AndAes128) {
    // A v3 user with SHA-256 authentication and AES-128 privacy is set as the session's security
    // before the window starts.
    qsxtest::UseV3User("sha256aes", levelAuthPriv, authSHA256, "sha256authpass", privAES128,
                       "aesprivpass");
    TMainForm* form = start();
    EXPECT_EQ(label(form, "ST_RmonState"), "enabled");
    // The start-up read succeeded, and the library's success text reached status panel 0.
    EXPECT_NE(panel0(form).find("(NxSNMP++) Ok!"), std::string::npos) << panel0(form);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(form->Menu().Action("VACM1")->isEnabled());
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, FindCommandRunsPowerTableFromPartOfItsName) {
    TMainForm* form = start();
    QString opened;
    // Find Command opens modally. Its search box and list are found by object name.
    whenModal([&](QWidget* palette) {
        auto* search = palette->findChild<QLineEdit*>("edtFindCommand");
        auto* results = palette->findChild<QListWidget*>("lstCommands");
        ASSERT_TRUE(search && results);
        // Unit Table and the SNMP V3 entries are disabled in this window, so neither may be
        // offered.
        for (int i = 0; i < results->count(); ++i) {  // nothing disabled is offered
            const QString path = results->item(i)->text();
            EXPECT_FALSE(path.endsWith("Unit Table")) << path.toStdString();
            EXPECT_FALSE(path.contains("SNMP V3")) << path.toStdString();
        }
        QTest::keyClicks(search, "pow");
        ASSERT_GE(results->count(), 1);
        EXPECT_TRUE(results->item(0)->text().endsWith("Power Table"));
        // Registered before Return, which opens Power Table's dialog from inside the palette's
        // handling. That dialog's title is kept and the dialog is closed.
        whenModal([&](QWidget* dialog) {
            opened = dialog->windowTitle();
            dialog->close();
        });
        QTest::keyClick(search, Qt::Key_Return);
    });
    form->Menu().Action("FindCommand1")->trigger();
    // The title is set only when the command's dialog has come up, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000));
    EXPECT_TRUE(opened.startsWith("Power Table: ")) << opened.toStdString();
    EXPECT_TRUE(closeAndWait(form));
}

// By keyboard: Alt and a menu's letter opens that menu, F1 opens Help.
TEST_F(MainFormTest, MenusOpenByTheirLettersAndHelpByF1) {
    TMainForm* form = start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    for (const char* name : {"Configuration1", "Help1"}) {
        SCOPED_TRACE(name);
        QAction* entry = form->Menu().Action(name);
        // `MnemonicOf` gives the marked letter of the entry's text. Qt's letter keys equal the
        // uppercase character codes, so the cast makes the matching key.
        const QChar letter = MnemonicOf(entry->text());
        ASSERT_FALSE(letter.isNull());
        QTest::keyClick(form, static_cast<Qt::Key>(letter.toUpper().unicode()), Qt::AltModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activePopupWidget() == entry->menu(); }));
        // The open menu is closed, so the next key goes to the form again.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    form->SetHelpFile(QSX_HELP_FILE);
    QTest::keyClick(form, Qt::Key_F1);
    auto* help = form->findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();

    // Inside a dialog as well: Help opens over the dialog, within the screen, and takes keys
    // while the dialog runs.
    form->move(form->x(), form->screen()->availableGeometry().bottom() - form->height() / 2);
    bool opened = false;
    whenModal([&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_F1);
        QPointer<HelpViewer> shown = dialog->findChild<HelpViewer*>();
        if (shown && shown->isVisible()) {
            opened = true;
            EXPECT_TRUE(form->screen()->availableGeometry().contains(shown->frameGeometry()));
            // The help window stays centered horizontally on the dialog, within one pixel.
            EXPECT_LE(std::abs(shown->frameGeometry().center().x() -
                               dialog->frameGeometry().center().x()),
                      1);
            // End must reach the help browser while the dialog's modal loop runs. The scroll bar
            // then leaves zero.
            QTest::keyClick(shown->Browser, Qt::Key_End);
            EXPECT_GT(shown->Browser->verticalScrollBar()->value(), 0);
        }
        dialog->close();
    });
    form->Menu().Action("RMONSetting1")->trigger();
    // Stays false when F1 in the dialog showed no help window owned by it.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, RefreshPanelAsksFirstAndRebuildsOnOk) {
    TMainForm* form = start();
    const QSize client = form->ClientSize();
    const auto calls = script->calls;

    // A Cancel reply: no stack call is made, the window keeps its size, and it still counts as its
    // first build.
    prompts.answer = false;
    form->RefreshPanel();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Refresh panel may take a long time. Are you sure?");
    EXPECT_EQ(prompts.shown[0].buttons, qsx::platform::QuestionButtons::OkCancel);
    EXPECT_EQ(prompts.shown[0].owner, form);
    EXPECT_EQ(script->calls, calls);
    EXPECT_TRUE(form->FirstBuild());
    EXPECT_EQ(form->ClientSize(), client);

    prompts.answer = true;
    form->Menu().Action("RefreshPanel2")->trigger();
    // After OK, the refresh discovers again, then discards the old panels before building new
    // ones. No `ReadStackMode` is called.
    EXPECT_EQ(script->calls,
              (std::vector<std::string>{"DiscoverUnits", "BuildPanels", "DiscoverUnits",
                                        "DiscardPanels", "BuildPanels"}));
    EXPECT_FALSE(form->FirstBuild());
    // The rebuilt panels are the same size as before, and the fake build only widens the window,
    // so the client size is unchanged.
    EXPECT_EQ(form->ClientSize(), client);
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, StackThatWasNotReadIsNotDrawnAndRefreshPanelTriesAgain) {
    script->discoveryFails = true;
    TMainForm* form = start();
    // A failed discovery builds nothing: no panels, zero units, and one prompt with the failure
    // text owned by the window.
    EXPECT_EQ(script->calls, std::vector<std::string>{"DiscoverUnits"});
    EXPECT_EQ(form->UnitCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, TMainForm::kDiscoveryFailedText);
    EXPECT_EQ(prompts.shown[0].owner, form);

    script->discoveryFails = false;
    prompts.answer = true;
    form->Menu().Action("RefreshPanel2")->trigger();
    EXPECT_EQ(script->calls, (std::vector<std::string>{"DiscoverUnits", "DiscoverUnits",
                                                       "DiscardPanels", "BuildPanels"}));
    // The second prompt is the refresh's confirmation. The discovery now succeeds and adds no
    // failure prompt.
    EXPECT_EQ(prompts.shown.size(), 2u);  // the confirmation only
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, MoreThanFourUnitsTakeTheTallLayoutOnce) {
    struct Case {
        int units;
        bool tall;
    };
    // Four units keep the normal layout and five take the tall one.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.units);
        script = std::make_shared<StackScript>();
        script->units = c.units;
        script->panel = QSize(850, 89);
        TMainForm* form = start();
        // What the build asked for: panel width + 3, and the height of the panels it placed.
        const QSize built(853, 89 + (c.units - 1) * 90 + 20 + (c.units - 1) + 3);
        // The tall layout is 20 wider than the build and 430 + 20 high, with the scroll box's
        // vertical bar shown as needed.
        const QSize expected = c.tall ? QSize(built.width() + 20, 430 + 20) : built;
        EXPECT_EQ(form->ClientSize(), expected);
        EXPECT_EQ(form->ClientArea()->size(), expected);
        EXPECT_EQ(form->ScrollBox1->verticalScrollBarPolicy(),
                  c.tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (c.tall) {
            EXPECT_EQ(form->y(), 20);
            // The scroll box's contents are at least tall enough to hold every unit's panel.
            EXPECT_GE(form->ScrollBox1->widget()->height(), 89 * c.units);
        }
        // Refreshing twice leaves the window as it was.
        for (int refresh = 0; refresh < 2; ++refresh) {
            // Refreshing must not grow or shrink the window again, so the tall layout is applied
            // only once.
            form->RefreshPanel();
            EXPECT_EQ(form->ClientSize(), expected);
        }
        EXPECT_TRUE(closeAndWait(form));
    }
}

TEST_F(MainFormTest, FailingFirstReadIsReportedAndTheWindowStillOpens) {
    // A simulator is started only to get a port, then stopped, so nothing answers there.
    qsxtest::SwitchSim stopped;
    ASSERT_TRUE(stopped.start(qsxtest::simImage("stack.img")));
    const int port = stopped.port();
    stopped.stop();
    qsxtest::UseLoopbackAgent(port);

    TMainForm* form = start();
    EXPECT_TRUE(form->isVisible());
    // The window still builds its panels once. The time-out shows in status panel 0, and nothing
    // was read into the RMON label.
    EXPECT_EQ(script->count("BuildPanels"), 1);
    EXPECT_NE(panel0(form).find("timed out"), std::string::npos) << panel0(form);
    EXPECT_EQ(label(form, "ST_RmonState"), "");
    // Nothing was read, so the rules left the entries as they were.
    EXPECT_TRUE(form->Menu().Action("Statistics1")->isEnabled());
    EXPECT_TRUE(closeAndWait(form));
}

TEST_F(MainFormTest, ClosingDuringAnOutstandingReadReturnsAtOnceAndNothingCallsBack) {
    // With `slowRead`, the fake discovery starts a unit-table read and returns without waiting for
    // it.
    script->slowRead = true;
    // The status texts, made with the window, read the quick switch; the unit table read of
    // the discovery goes to the slow one and is still out when the window closes.
    auto* form = new TMainForm({true, {}, qsxtest::FakeStack(script)});
    // The port changes after the form is made but before it is shown. The texts read during
    // construction go to the quick switch, and the discovery's read goes to the slow one.
    SessionDevice.port = static_cast<uint16_t>(slowSim->port());
    QSignalSpy started(form, &TMainForm::StartupFinished);
    form->show();
    ASSERT_TRUE(started.wait(20000));
    // No request is left closing from the start-up.
    ASSERT_EQ(NxSNMPRequest2Controls::ClosingCount(), 0);

    QPointer<TMainForm> gone(form);
    QElapsedTimer clock;
    clock.start();
    form->close();
    // Within the request's time-out: one second and one retry.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 1000));
    // The outstanding read is still being closed after the window is gone.
    EXPECT_EQ(NxSNMPRequest2Controls::ClosingCount(), 1);  // released when its exchange ends
    EXPECT_FALSE(AppState().report);
    // The exchange ends (time-out or late answer); nothing reaches the window.
    EXPECT_TRUE(QTest::qWaitFor([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }, 10000));
    // Once no request is closing, a short wait lets any queued callback be delivered. A zero count
    // shows `OnGetDone` never ran.
    QTest::qWait(100);
    EXPECT_EQ(script->lateCallbacks, 0);
    EXPECT_EQ(script->calls.back(), "Stop");
}

TEST_F(MainFormTest, ClosingDuringTheStartupSequenceEndsItFirst) {
    // `waitInDiscovery` keeps `DiscoverUnits` processing events until the read ends or `Stop` is
    // called. The close 300 ms later arrives inside that loop.
    script->slowRead = script->waitInDiscovery = true;
    auto* form = new TMainForm({true, {}, qsxtest::FakeStack(script)});
    QPointer<TMainForm> gone(form);
    QSignalSpy started(form, &TMainForm::StartupFinished);
    // The unit table read of the discovery goes to the slow switch and holds the sequence.
    SessionDevice.port = static_cast<uint16_t>(slowSim->port());
    form->show();
    QTimer::singleShot(300, [form] { form->close(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 10000));
    // The sequence never finished and never built panels. The fake view records `Stop` twice.
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(script->calls, (std::vector<std::string>{"DiscoverUnits", "Stop", "Stop"}));
    EXPECT_EQ(script->lateCallbacks, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }, 10000));
}

TEST_F(MainFormTest, TheModuleStartsFromItsConfigurationFileAndSavesItsWindow) {
    // As the demo runs it: the port and version come from the agent's configuration file, in a
    // configuration directory named by the settings file.
    qsxtest::TempDir dir;
    const std::string registry = qgetenv("QSX_REGISTRY").toStdString();
    // The settings file names `dir` as the configuration directory. It is emptied again after the
    // run, so later tests do not see this path.
    qsxtest::writeFile(registry,
                       "[SOFTWARE\\Karvel\\Orlenta5.1\\MibFile]\nPath=" + dir.path() + "/\n");
    // The configuration file is named after the device address. `Version=1` in it gives
    // `version2c`, as checked after the run.
    qsxtest::writeFile(dir.file("127.0.0.1.cfg"),
                       "[Program Information]\nAgentPort=" + std::to_string(sim->port()) +
                           "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                           "PrivProtocol=0\n");
    // The timer ends the application's event loop with code 3 after 30 seconds, so a module that
    // does not end cannot hang the test.
    QTimer hang;  // a module that does not end ends the test
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    hang.start(30000);
    ModuleStart run;
    // The same `/I`, `/R` and `/W` arguments the launcher passes to a sibling module.
    run.args = {"/I127.0.0.1", "/Rravelo", "/Wtembord"};
    run.bootDirectory = dir.path();
    run.frontPanels = qsxtest::FakeStack(script);
    // The module saves a picture of its window here. The check below expects it to be 800 wide,
    // the window's set width.
    run.screenshot = dir.file("window.png");
    EXPECT_EQ(RunModule(run), 0);
    qsxtest::writeFile(registry, "");

    EXPECT_EQ(int(SessionDevice.port), sim->port());
    EXPECT_EQ(SessionSecurity.version, version2c);
    const QImage shot(QString::fromStdString(run.screenshot));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 800);
    EXPECT_TRUE(prompts.shown.empty());
}
