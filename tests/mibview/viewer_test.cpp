// The viewer's windows offscreen against the simulated switch: every tag's view reads its first
// page without an error, counters get their rates, interfaces their names, the shown page is
// copied and saved as CSV, a session without a write community sees only values; the program's
// start refuses what is wrong with its command line, and the launcher's argument vector reaches
// the agent with the session's credentials at v2c and at v3 authPriv.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <csignal>
#include <filesystem>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "generic/config_form.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/list_view_panel.h"
#include "generic/msg_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "mibview/counter_rates.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "mibview/viewer.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::mibview;

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

bool readDone(TConfigForm* form) {
    NxSNMPRequest2Edits* b = form->CurrentBinding();
    return b && !b->Busy;
}

// The report lines that are not the success of a read.
QString messages(TSNMPPanel* panel) {
    QStringList failures;
    for (const QString& line : panel->MsgPanel()->Memo->toPlainText().split('\n'))
        if (!line.isEmpty() && !line.contains("(NxSNMP++) Ok!"))
            failures << line;
    return failures.join('\n');
}

// Whether the page shows something: a table row, or a value in an editor row.
bool showsValues(TSNMPPanel* panel) {
    if (auto* table = qobject_cast<TSNMPListViewPanel*>(panel))
        return table->ListPanel()->ListView1->RowCount() > 0;
    auto* editor = qobject_cast<TSNMPEditorPanel*>(panel)->Editor();
    for (int r = 0; r < editor->RowCount(); ++r)
        if (auto* e = editor->Edit(r); e && !e->text().isEmpty())
            return true;
    return false;
}

// The text in a table's column with the caption, in the row whose first column is key.
QString cell(TSNMPPanel* panel, const QString& key, const QString& caption) {
    ListView* v = qobject_cast<TSNMPListViewPanel*>(panel)->ListPanel()->ListView1;
    int column = -1;
    for (int c = 0; c < v->ColumnCount(); ++c)
        if (v->model()->headerData(c, Qt::Horizontal).toString() == caption)
            column = c;
    for (int r = 0; r < v->RowCount(); ++r)
        for (int c = 0; c < v->ColumnCount(); ++c)
            if (!v->isColumnHidden(c) && v->Text(r, c) == key)
                return column < 0 ? QString("(no column)") : v->Text(r, column);
    return "(no row)";
}

class ViewerOnSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"), {"--manual-counters"}))
            << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
    }

    qsxtest::SwitchSim sim;
    qsxtest::RecordingPrompts prompts;
};

TEST_F(ViewerOnSwitch, EveryTagShowsItsPagesWithoutAnError) {
    for (const auto& view : MibViews()) {
        SCOPED_TRACE(view.tag);
        ViewWindow window(ViewToShow(view));
        TConfigForm* form = window.Form();
        form->show();
        const size_t pages = form->Panels().size();
        for (size_t p = 0; p < pages; ++p) {
            SCOPED_TRACE(p);
            if (p > 0)
                form->PageControl()->setCurrentIndex(static_cast<int>(p));
            TSNMPPanel* panel = form->Panels()[p];
            ASSERT_TRUE(qsxtest::waitUntil(
                [&] { return form->CurrentBinding() == panel->Binding() && readDone(form); },
                10000));
            EXPECT_TRUE(showsValues(panel));
            EXPECT_EQ(messages(panel), "");
        }
        form->close();
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ViewerOnSwitch, CountersGetTheirRateSinceTheLastReadAndInterfacesTheirNames) {
    double now = 100;
    ViewWindow window(*FindMibView("/TMIB_IFCounters"), [&] { return now; });
    TConfigForm* form = window.Form();
    form->show();
    TSNMPPanel* panel = form->Panels().front();
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(form); }, 10000));
    // Port 2 of unit 1 has a link: its octets grow by 150000 a step, its discards not at all.
    const qulonglong before = cell(panel, "2", "In Octets").toULongLong();
    EXPECT_EQ(cell(panel, "2", "In Octets/s"), "");  // no earlier read
    EXPECT_EQ(cell(panel, "2", "Interface Name"), "1:2");
    EXPECT_EQ(cell(panel, "65", "Interface Name"), "2:1");

    // One step (two signals sent at once may arrive as one).
    ASSERT_EQ(kill(sim.pid(), SIGUSR1), 0);
    const std::string octets = "1.3.6.1.2.1.2.2.1.10.2";
    ASSERT_TRUE(qsxtest::waitUntil(
        [&] {
            auto r = sim.run("snmpget", qsxtest::kV2cRead, {"-Oqv", octets});
            return std::stoull("0" + r.out) == before + 150000;
        },
        5000));
    now += 2;
    window.RefreshShown();
    ASSERT_TRUE(qsxtest::waitUntil(
        [&] { return readDone(form) && cell(panel, "2", "In Octets") != "(no row)"; }, 10000));
    EXPECT_EQ(cell(panel, "2", "In Octets").toULongLong(), before + 150000);
    EXPECT_EQ(cell(panel, "2", "In Octets/s"), "75000");
    EXPECT_EQ(cell(panel, "2", "In Discards/s"), "0");
}

TEST(CounterRates, WrapsAndTextForms) {
    CounterRates rates;
    EXPECT_EQ(rates.Sample("a", "4294967000", syn_counter, 10), "");
    EXPECT_EQ(rates.Sample("a", "200", syn_counter, 12), "248");  // wrapped past 2^32
    EXPECT_EQ(rates.Sample("a", "(NOTDONE)", syn_counter, 13), "");
    EXPECT_EQ(rates.Sample("a", "201", syn_counter, 14), "0.5");  // since the last number
    EXPECT_EQ(rates.Sample("a", "201", syn_counter, 14), "");     // no time gone by
    EXPECT_EQ(rates.Sample("b", "18446744073709551615", syn_counter64, 1), "");
    EXPECT_EQ(rates.Sample("b", "9", syn_counter64, 3), "5");
    EXPECT_EQ(CounterRates::RateText(12.5), "12.5");
    EXPECT_EQ(CounterRates::RateText(0.333), "0.33");
    EXPECT_EQ(CounterRates::RateText(99.996), "100");
    EXPECT_EQ(CounterRates::RateText(1234.5), "1235");
}

TEST_F(ViewerOnSwitch, ScalarRatesSitBesideTheirCounters) {
    ViewWindow window(*FindMibView("/TMIB_UDPCounters"));
    TConfigForm* form = window.Form();
    form->show();
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(form); }, 10000));
    auto* editor = qobject_cast<TSNMPEditorPanel*>(form->Panels().front())->Editor();
    ASSERT_EQ(editor->RowCount(), 8);  // four counters, each with its rate
    for (int r = 0; r < 8; r += 2) {
        EXPECT_EQ(editor->RowAt(r + 1).label->text(), "/s");
        EXPECT_EQ(editor->RowAt(r + 1).value->y(), editor->RowAt(r).value->y());
        EXPECT_GT(editor->RowAt(r + 1).value->x(), editor->RowAt(r).value->x());
    }
    const QString csv = window.CsvText();
    EXPECT_TRUE(csv.startsWith("Object,Value,Rate/s\r\nIn Datagrams,")) << csv.toStdString();
}

TEST_F(ViewerOnSwitch, CopyAndCsvOfTheShownPage) {
    ViewWindow window(*FindMibView("/TRmon_AlarmEvent"));
    TConfigForm* form = window.Form();
    form->show();
    form->PageControl()->setCurrentIndex(2);  // the log
    ASSERT_TRUE(qsxtest::waitUntil(
        [&] { return form->CurrentBinding() == form->Panels()[2]->Binding() && readDone(form); },
        10000));
    EXPECT_EQ(window.CsvText(),
              "Event,Index,Time,Description\r\n"
              "1,1,1:00:00.00,alarm 1 rose above 100\r\n"
              "1,2,2:00:00.00,\"alarm 1 rose above 100, second time\"\r\n");
    ListView* view = qobject_cast<TSNMPListViewPanel*>(form->Panels()[2])->ListPanel()->ListView1;
    view->SelectRow(1);
    EXPECT_EQ(window.CopyText(),
              "Event\tIndex\tTime\tDescription\n"
              "1\t2\t2:00:00.00\talarm 1 rose above 100, second time\n");
    qsxtest::TempDir dir;
    QString error;
    ASSERT_TRUE(window.SaveCsv(QString::fromStdString(dir.file("log.csv")), &error));
    EXPECT_EQ(QString::fromStdString(qsxtest::readFile(dir.file("log.csv"))), window.CsvText());
    EXPECT_FALSE(window.SaveCsv(QString::fromStdString(dir.file("no/such/folder.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ViewerOnSwitch, AutomaticRefreshIntervals) {
    ViewWindow window(*FindMibView("/TMIB_Info"));
    QComboBox* chooser = window.Form()->Panels().front()->CtrlBtn()->cbAutoRefresh;
    QStringList choices;
    for (int i = 0; i < chooser->count(); ++i)
        choices << chooser->itemText(i);
    EXPECT_EQ(choices, (QStringList{"Off", "2 s", "5 s", "10 s", "30 s"}));
    window.Form()->show();
    EXPECT_TRUE(chooser->isVisible());  // writable or not, a view may follow its values
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(window.Form()); }, 10000));
    auto gets = [&] {
        auto r = sim.run("snmpget", qsxtest::kV2cRead, {"-Oqv", "1.3.6.1.2.1.11.15.0"});
        return std::stoi("0" + r.out);
    };
    const int before = gets();
    chooser->setCurrentIndex(1);  // 2 s
    qsxtest::waitUntil([] { return false; }, 4500);
    EXPECT_GE(gets() - before - 1, 2);  // reads at 2 s and 4 s; one GET is this look
    chooser->setCurrentIndex(0);
    qsxtest::waitUntil([] { return false; }, 300);
    const int stopped = gets();
    qsxtest::waitUntil([] { return false; }, 2500);
    EXPECT_EQ(gets(), stopped + 1);  // only this look
}

// A refresh leaves the user where they were: the same row selected, the same row at the top,
// in the order they chose; one that times out leaves the rows, marked stale.
TEST_F(ViewerOnSwitch, RefreshKeepsScrollAndSelectionAndATimeOutKeepsTheRows) {
    ViewWindow window(*FindMibView("/TMIB_IFCounters"));
    TConfigForm* form = window.Form();
    form->resize(700, 400);
    form->show();
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(form); }, 10000));
    TSNMPPanel* panel = form->Panels().front();
    ListView* view = qobject_cast<TSNMPListViewPanel*>(panel)->ListPanel()->ListView1;
    ASSERT_GT(view->RowCount(), 60);
    view->sortByColumn(0, Qt::DescendingOrder);
    view->SelectRow(30);
    view->scrollTo(view->model()->index(20, 0), QAbstractItemView::PositionAtTop);
    const QString selected = view->Text(view->SelectedRow(), 0);
    const QString top = view->Text(view->RowAt(QPoint(1, 1)), 0);
    const int rows = view->RowCount();

    window.RefreshShown();
    ASSERT_TRUE(panel->Binding()->Busy);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(form); }, 10000));
    EXPECT_EQ(view->Text(view->SelectedRow(), 0), selected);
    EXPECT_EQ(view->Text(view->RowAt(QPoint(1, 1)), 0), top);
    EXPECT_EQ(view->RowCount(), rows);
    EXPECT_EQ(view->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(panel->CtrlBtn()->btnEdit->isEnabled());  // the row is still the one to edit

    sim.stop();
    window.RefreshShown();
    ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(form); }, 10000));
    EXPECT_EQ(view->RowCount(), rows);
    EXPECT_TRUE(view->Stale());
    EXPECT_EQ(view->Text(view->SelectedRow(), 0), selected);
    EXPECT_NE(messages(panel), "");  // the time-out is reported
}

TEST_F(ViewerOnSwitch, WithoutTheWriteCommunityOnlyValuesAreShown) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        qsxtest::UseLoopbackAgent(sim.port(), "ravelo", writable ? "tembord" : "");
        for (const char* tag : {"/TMIB_Info", "/TMIB_ARP"}) {
            ViewWindow window(*FindMibView(tag));
            TSNMPPanel* panel = window.Form()->Panels().front();
            TCtrlBtnPanel* buttons = panel->CtrlBtn();
            window.Form()->show();
            ASSERT_TRUE(qsxtest::waitUntil([&] { return readDone(window.Form()); }, 10000));
            if (std::string(tag) == "/TMIB_Info") {
                EXPECT_EQ(buttons->btnSet->isVisible(), writable);
                auto* editor = qobject_cast<TSNMPEditorPanel*>(panel)->Editor();
                EXPECT_EQ(editor->Edit(3)->isReadOnly(), !writable);  // Contact
            } else {
                EXPECT_EQ(buttons->btnEdit->isVisible(), writable);
                EXPECT_EQ(buttons->btnAdd->isVisible(), writable);
                EXPECT_EQ(buttons->btnDelete->isVisible(), writable);
            }
        }
    }
}

TEST(Viewer, RefusesWhatIsWrongWithItsCommandLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "No parameter input"},
        {{"/TMIB_Info"}, "No parameter input"},
        {{"/I127.0.0.1", "/Rravelo", "/Wtembord"},
         "No view tag was given. Start this program with one, such as /TMIB_Info."},
        {{"/I127.0.0.1", "/Rravelo", "/Wtembord", "/TMIB_Nothing"},
         "Unknown view tag: /TMIB_Nothing. The MIB module has no such view."},
        {{"/I127.0.0.1", "/TVLan_Static"}, "Unknown view tag: /TVLan_Static."},
        {{"/I127.0.0.1", "/TMIB_Info", "/TMIB_ARP"},
         "More than one view tag was given: start this program with one."},
        {{"/I127.0.0.1", "/vthree", "/TMIB_Info"}, "'three' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        qsxtest::RecordingPrompts prompts;
        EXPECT_EQ(RunViewer(c.args), kViewerBadCommand) << c.message;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.message;
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_EQ(prompts.shown[0].kind, qsx::platform::PromptKind::Error);
    }
}

// Runs the viewer with the arguments and closes its window once the first read is shown;
// the text of the first table row or of the first editor value, and the messages.
struct ViewerRun {
    int status = -1;
    QString shown, errors;
};
ViewerRun runViewerOnce(const std::vector<std::string>& args) {
    ViewerRun run;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        if (!form || !readDone(form))
            return;
        TSNMPPanel* panel = form->Panels().front();
        run.errors = messages(panel);
        if (auto* editor = qobject_cast<TSNMPEditorPanel*>(panel)->Editor(); editor->Edit(0))
            run.shown = editor->Edit(0)->text();
        form->reject();
    });
    poll.start();
    QTimer::singleShot(15000, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    qsxtest::RecordingPrompts prompts;
    ResetSessionSettings();  // as a new process starts
    run.status = RunViewer(args);
    for (const auto& shown : prompts.shown)
        run.errors += QString::fromStdString(shown.text);
    return run;
}

TEST_F(ViewerOnSwitch, TheLaunchersArgumentVectorReachesTheAgentAtV2c) {
    // A v2c session's port and version reach a sibling through the agent's configuration file,
    // which the sibling reads as the module did.
    qsxtest::TempDir dir;
    const std::string registry = std::getenv("QSX_REGISTRY");
    qsxtest::writeFile(registry,
                       "[SOFTWARE\\Karvel\\Orlenta5.1\\MibFile]\nPath=" + dir.path() + "/\n");
    qsxtest::writeFile(dir.file("127.0.0.1.cfg"),
                       "[Program Information]\nAgentPort=" + std::to_string(sim.port()) +
                           "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\n"
                           "AuthProtocol=0\nPrivProtocol=0\n");
    // LaunchModule("/TMIB_Info") of a module started with /I127.0.0.1 /Rravelo /Wtembord /v1.
    ViewerRun run = runViewerOnce({"/I127.0.0.1", "/Rravelo", "/Wtembord", "/TMIB_Info"});
    qsxtest::writeFile(registry, "");
    EXPECT_EQ(run.status, kViewerClosed);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.shown, "Brevant QSX-5020 Gigabit Ethernet Switch Stack");
    EXPECT_EQ(SessionSecurity.version, version2c);
    EXPECT_EQ(SessionDevice.port, sim.port());
    EXPECT_EQ(SessionSecurity.readCommunity, "ravelo");
    EXPECT_EQ(SessionSecurity.writeCommunity, "tembord");
}

TEST_F(ViewerOnSwitch, TheLaunchersArgumentVectorReachesTheAgentAtV3AuthPriv) {
    // LaunchModule("/TMIB_Info") of a module started with /I127.0.0.1 /Rravelo /Wtembord /v3
    // /tPORT /m3 /nmd5des /l3 /a2 /Amd5authpass /p2 /Pdesprivpass: the v3 switches follow
    // the tag, /d with the empty context engine ID, no /c. The port comes before the version.
    const std::string port = std::to_string(sim.port());
    ViewerRun run = runViewerOnce({"/I127.0.0.1", "/Rravelo", "/Wtembord", "/TMIB_Info",
                                   "/t" + port, "/v3", "/d", "/m3", "/nmd5des", "/l3", "/a2",
                                   "/Amd5authpass", "/p2", "/Pdesprivpass"});
    EXPECT_EQ(run.status, kViewerClosed);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.shown, "Brevant QSX-5020 Gigabit Ethernet Switch Stack");
    EXPECT_EQ(SessionSecurity.version, version3);
    EXPECT_EQ(SessionDevice.port, sim.port());
    EXPECT_EQ(SessionSecurity.securityName, "md5des");
    EXPECT_EQ(SessionSecurity.securityLevel, levelAuthPriv);
    EXPECT_EQ(SessionSecurity.authProtocol, authMD5);
    EXPECT_EQ(SessionSecurity.privProtocol, privDES);
    // The agent decrypted and authenticated every message.
    auto r = sim.run("snmpget", qsxtest::kV2cRead,
                     {"-Oqv", "1.3.6.1.6.3.15.1.1.5.0", "1.3.6.1.6.3.15.1.1.6.0"});
    EXPECT_EQ(r.out, "0\n0\n");  // usmStatsWrongDigests, usmStatsDecryptionErrors
}

}  // namespace
