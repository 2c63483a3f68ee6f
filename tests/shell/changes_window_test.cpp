// The module's own part of the road of every write: the Changes window over the change journal
// (newest first, this session only, Undo), each write confirmed before it is sent, and the
// question before a write that would cut the module's own access.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>
#include <sstream>
#include <thread>

#include "binding/list_view.h"
#include "binding/write_approval.h"
#include "platform/atomic_file.h"
#include "shell/changes_window.h"
#include "shell/main_form.h"
#include "shell/menu_from_data.h"
#include "shell/status_panel.h"
#include "snmp/change_journal.h"
#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/write_road.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;
using namespace qsx::shell;
using qsx::binding::WriteConfirmDialog;

namespace {

// One read-write display-string variable for the system contact, followed by an entry with a null
// OID that closes the list.
const NxSNMPVarDesc kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {nullptr},
};

// Each test gets its own temporary directory, switch and prompt recorder; the change journal is
// opened on a file in that directory before the test and the main form is deleted after it.
class ChangesTest : public ::testing::Test {
protected:
    void SetUp() override { OpenChangeJournal(dir.file("changes.jsonl")); }
    void TearDown() override {
        delete form;
        OpenChangeJournal("");
    }

    // Starts the standalone image with link flaps off and manual counters, recording every Set it
    // receives into sets() and writing its state dump to dump(); extra options come after these.
    // Then it points the agent at the switch's port and opens a main form with default options, so
    // it must run before a test touches form.
    void start(const qsxtest::Args& options = {}) {
        qsxtest::Args all = {"--link-flaps", "0",   "--manual-counters", "--record-sets", sets(),
                             "--state-dump", dump()};
        all.insert(all.end(), options.begin(), options.end());
        ASSERT_TRUE(sim.start(qsxtest::simImage("standalone.img"), all)) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
        form = new TMainForm({});
    }
    std::string sets() const { return dir.file("sets"); }
    std::string dump() const { return dir.file("state"); }
    // Counts the Sets the switch recorded, so a test can prove that a write went out or that
    // nothing was sent.
    size_t setsSent() const { return qsxtest::recordedSets(sets()).size(); }

    // Every instance the switch holds, as its state dump writes them now.
    std::string dumpNow() {
        // The old dump is removed first, so the wait below succeeds only once the signal has made
        // the switch write a new one.
        std::remove(dump().c_str());
        kill(sim.pid(), SIGUSR2);
        std::string text;
        qsxtest::waitUntil([&] { return qsx::platform::readWholeFile(dump(), text); }, 5000);
        // The dump is written out at once; wait for its last line.
        qsxtest::waitUntil(
            [&] { return qsx::platform::readWholeFile(dump(), text) && text.ends_with("\n"); },
            5000);
        return text;
    }

    // A write of the contact from a window of that caption, on the road of every write.
    static void writeContact(const std::string& contact, const std::string& caption) {
        // A blocking Set that throws NxSNMPException when the write is refused or withheld; the
        // caption is what the Changes window later shows as the record's window.
        NxSNMPRequest w;
        w.writeCaption = caption;
        w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
        w.varList.Item(0).value = contact;
        w.Set();
    }

    // Triggers the menu item the way a user would, then returns the window the main form now
    // holds.
    ChangesWindow* openChanges() {
        form->Menu().Action("Changes1")->trigger();
        return form->ChangesView();
    }

    qsxtest::TempDir dir;
    qsxtest::SwitchSim sim;
    qsxtest::RecordingPrompts prompts;
    TMainForm* form = nullptr;
};

// Answers the next write confirmation once it shows, as a user would, keeping what it showed.
void answerConfirmation(bool send, QStringList* shown) {
    // The write call blocks while the confirmation is modal, so this polls every 20 ms and must be
    // armed before the write. On the first visible confirmation it stops polling, records the
    // label and every column of the first row, then clicks Send or Cancel.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, send, shown] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<WriteConfirmDialog*>(w);
            if (!d || !d->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            *shown << d->lblWrite->text();
            for (int c = 0; c < d->lvWrite->ColumnCount(); ++c)
                *shown << d->lvWrite->Text(0, c);
            (send ? d->btnSend : d->btnCancel)->click();
            return;
        }
    });
    poll->start(20);
}

// The record of an earlier session must be listed, the one for another port must not, and the
// newest write must come first.
TEST_F(ChangesTest, ListsTheSwitchsRecordsNewestFirstAndThisSessionOnly) {
    start();
    // A record of an earlier session with this switch, and one of another switch.
    ChangeRecord earlier;
    earlier.id = "20200101-000000-1-1";
    earlier.time = "2020-01-01T00:00:00+00:00";
    earlier.agent = SessionDevice.address;
    earlier.port = SessionDevice.port;
    earlier.window = "Earlier";
    WrittenValue v;
    v.label = "Contact";
    v.before = HeldValue::Of("a", "");
    v.sent = v.after = HeldValue::Of("b", "");
    v.outcome = WriteOutcome::Verified;
    earlier.values.push_back(v);
    ASSERT_TRUE(AppendJournalLine(ChangeJournalPath(), ToJsonLine(earlier)));
    ChangeRecord elsewhere = earlier;
    elsewhere.id = "20200101-000000-1-2";
    // The same address with the next port counts as another switch, so this record must stay out
    // of the list.
    elsewhere.port = static_cast<uint16_t>(SessionDevice.port + 1);
    ASSERT_TRUE(AppendJournalLine(ChangeJournalPath(), ToJsonLine(elsewhere)));
    writeContact("first", "System Information: first");
    writeContact("second", "System Information: second");

    ChangesWindow* changes = openChanges();
    ASSERT_NE(changes, nullptr);
    EXPECT_TRUE(changes->isVisible());
    qsx::binding::ListView* list = changes->lvChanges;
    // Three rows: the two writes of this session and the earlier record, with the record for the
    // other port left out.
    ASSERT_EQ(list->RowCount(), 3);
    EXPECT_EQ(list->Text(0, 1), "System Information: second");
    EXPECT_EQ(list->Text(0, 2), "Contact");
    // Column 4 shows the value before the write and after it, joined by an arrow: here "first"
    // became "second".
    EXPECT_EQ(list->Text(0, 4), QString::fromUtf8("first \u2192 second"));
    EXPECT_EQ(list->Text(0, 5), "verified");
    EXPECT_EQ(list->Text(1, 1), "System Information: first");
    EXPECT_EQ(list->Text(2, 1), "Earlier");
    EXPECT_FALSE(changes->btnUndo->isEnabled());
    list->SelectRow(1);
    EXPECT_TRUE(changes->btnUndo->isEnabled());

    // Ticking "this session" drops the earlier record, leaving two rows, and the selected write is
    // still at row 1.
    changes->chkThisSession->setChecked(true);
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->Text(1, 1), "System Information: first");
    EXPECT_EQ(list->SelectedRow(), 1);  // the record stays selected
}

TEST_F(ChangesTest, UndoAsksThenBringsTheSwitchBackAndIsRefusedAfterALaterChange) {
    start();
    // The dump taken before any write is the baseline that a successful undo must restore exactly.
    const std::string before = dumpNow();
    ASSERT_FALSE(before.empty());
    writeContact("night shift", "System Information: 127.0.0.1");
    ASSERT_NE(dumpNow(), before);
    ChangesWindow* changes = openChanges();
    changes->lvChanges->SelectRow(0);

    // No leaves everything as it is.
    prompts.answer = false;
    // The undo first asks, with No as the preset answer, showing the value now held and the value
    // it would restore; answering No must leave the single original Set as the only one sent.
    changes->btnUndo->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].preset, qsx::platform::DefaultAnswer::No);
    EXPECT_NE(prompts.shown[0].text.find("Contact: night shift \u2192 network operations"),
              std::string::npos)
        << prompts.shown[0].text;
    EXPECT_EQ(setsSent(), 1u);

    prompts.answer = true;
    // With Yes, one more Set goes out and the dump matches the baseline again; the undo is
    // journaled with the Changes window's title as its window and a status that names the record
    // it undoes.
    changes->btnUndo->click();
    EXPECT_EQ(dumpNow(), before);
    EXPECT_EQ(setsSent(), 2u);
    ASSERT_EQ(changes->lvChanges->RowCount(), 2);  // the undo is a record of its own
    EXPECT_EQ(changes->lvChanges->Text(0, 1), changes->windowTitle());
    EXPECT_NE(changes->lvChanges->Text(0, 5).indexOf("verified; undoes 20"), -1);
    EXPECT_NE(changes->lblStatus->text().indexOf("was undone"), -1);

    // A change made after the record stands in the way of its undo.
    writeContact("first", "System Information: 127.0.0.1");
    writeContact("later", "System Information: 127.0.0.1");
    changes->Reload();
    changes->lvChanges->SelectRow(1);
    changes->btnUndo->click();
    EXPECT_EQ(setsSent(), 4u);
    const std::string refusal =
        "Undo refused: The switch no longer holds what this write left: Contact now holds "
        "'later', not 'first'";
    EXPECT_EQ(changes->lblStatus->text().toStdString(), refusal);
    EXPECT_EQ(form->StatusPanel0->text().toStdString().find(refusal), 0u)
        << form->StatusPanel0->text().toStdString();
}

TEST_F(ChangesTest, EachWriteIsShownBeforeItIsSentWhenChosen) {
    start();
    // Confirmation is off until the menu item is checked, and checking it stores ConfirmWrites=1
    // in the settings file named by QSX_REGISTRY.
    EXPECT_FALSE(form->ConfirmWrites());
    QAction* item = form->Menu().Action("ConfirmWrites1");
    ASSERT_TRUE(item->isCheckable());
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_NE(qsxtest::readFile(getenv("QSX_REGISTRY")).find("ConfirmWrites=1"), std::string::npos);

    // Cancel sends nothing and journals nothing.
    QStringList shown;
    // Armed before the blocking write; Cancel must make Set throw with kWriteWithheld. The dialog
    // showed its question, then the row's label, an empty second column, the value held now and
    // the value to send.
    answerConfirmation(false, &shown);
    try {
        writeContact("night shift", "System Information: 127.0.0.1");
        ADD_FAILURE() << "sent";
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), kWriteWithheld);
    }
    EXPECT_EQ(shown, QStringList({"Send this write from \"System Information: 127.0.0.1\" to " +
                                      QString::fromStdString(sim.peer()) + "?",
                                  "Contact", "", "network operations", "night shift"}));
    EXPECT_EQ(setsSent(), 0u);
    EXPECT_TRUE(ReadChangeJournal(ChangeJournalPath()).empty());

    // Send: the write goes out, here on the asynchronous road of the windows.
    shown.clear();
    answerConfirmation(true, &shown);
    // SetAsync returns at once, and qWaitFor keeps the event loop running so the poll timer can
    // answer Send; the callback must then see error code 0, exactly one Set recorded and one
    // journal record.
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "night shift";
    bool done = false;
    NxSNMPError seen;
    w.SetAsync([&](const NxSNMPError& e, NxSNMPVarList&) {
        seen = e;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(seen.code, 0) << seen.message;
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(setsSent(), 1u);
    EXPECT_EQ(ReadChangeJournal(ChangeJournalPath()).size(), 1u);

    // The choice is the settings file's: a new window starts with it, and turns it off again.
    delete form;
    // A new main form reads the stored choice, so it starts with confirmation on; triggering the
    // item again turns it off and stores ConfirmWrites=0.
    form = new TMainForm({});
    EXPECT_TRUE(form->ConfirmWrites());
    form->Menu().Action("ConfirmWrites1")->trigger();
    EXPECT_FALSE(form->ConfirmWrites());
    EXPECT_NE(qsxtest::readFile(getenv("QSX_REGISTRY")).find("ConfirmWrites=0"), std::string::npos);
}

TEST_F(ChangesTest, DestroyingTheSessionsOwnUserIsAskedAndNothingIsSentOnNo) {
    start();
    // The session now authenticates as the md5des user, so the row found below belongs to the user
    // this session itself uses.
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    // The user's row in the switch's USM user table.
    std::string row;
    const auto walk =
        sim.run("snmpwalk", qsxtest::kV3AuthPriv, {"-On", "1.3.6.1.6.3.15.1.2.2.1.13"});
    std::istringstream lines(walk.out);
    for (std::string line; std::getline(lines, line);) {
        // Numeric output starts each line with a dot, so the OID runs from the second character up
        // to the first space.
        const std::string oid = line.substr(1, line.find(' ') - 1);
        if (oid.ends_with(".6.109.100.53.100.101.115"))  // length and "md5des"
            row = oid;
    }
    ASSERT_FALSE(row.empty()) << walk.out;
    const NxSNMPVarDesc status[] = {{row.c_str(), "Status", syn_integer, acc_readwrite}, {}};
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(status, MVT_SV, 0);
    w.varList.Item(0).value = "6";
    // The write targets the status of the session's own user, so the road asks before sending; No
    // must make Set throw, with the question preset to No and naming the user, and nothing may be
    // sent or journaled.
    prompts.answer = false;
    EXPECT_THROW(w.Set(), NxSNMPException);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].preset, qsx::platform::DefaultAnswer::No);
    EXPECT_NE(prompts.shown[0].text.find("SNMPv3 user 'md5des' that this session uses"),
              std::string::npos)
        << prompts.shown[0].text;
    EXPECT_EQ(setsSent(), 0u);
    EXPECT_TRUE(ReadChangeJournal(ChangeJournalPath()).empty());
}

}  // namespace
