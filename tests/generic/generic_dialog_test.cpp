// The generic dialog driven as a user drives it, against the simulated switch: what each kind
// of group shows, what Set, Add, Edit and Delete write (read back with net-snmp's snmpget and
// the simulator's record of SETs), and which page a page change reads.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/list_view_panel.h"
#include "generic/msg_panel.h"
#include "generic/snmp_editor_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "snmp/change_journal.h"
#include "tests/generic/test_definitions.h"
#include "tests/support/recording_prompts.h"

using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsxtest;

namespace {

// Collects the captions of the buttons whose own hidden flag is clear, in the order findChildren
// returns them; the expected lists in the tests rely on that order. TCtrlBtnPanel::Caption is used
// rather than text() because a bitmap in the working directory can empty a button's text while
// Caption still reports its caption.
std::vector<std::string> visibleButtons(TCtrlBtnPanel* c) {
    std::vector<std::string> shown;
    for (QPushButton* b : c->findChildren<QPushButton*>())
        if (!b->isHidden())
            shown.push_back(BytesOf(TCtrlBtnPanel::Caption(b)));
    return shown;
}

// Returns the combo's entry texts in index order, so a comparison also checks the order the
// choices are offered in.
std::vector<std::string> itemsOf(const QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(BytesOf(combo->itemText(i)));
    return items;
}

// The control Tab reaches first in the window: the one that has the focus when it opens.
QWidget* firstTabStop(QWidget* window) {
    // Follows the focus chain from the window until it comes back round to it, and returns nullptr
    // when no widget qualifies. isVisible makes the answer depend on the window being shown.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible())
            return w;
    return nullptr;
}

// A QTextDocument always holds at least one block, so an empty memo would report a blockCount of
// 1. The isEmpty test turns that case into 0, which lets the page tests tell a page never read
// from a page with one report.
int memoLines(TSNMPPanel* panel) {
    return panel->MsgPanel()->Memo->document()->isEmpty()
               ? 0
               : panel->MsgPanel()->Memo->document()->blockCount();
}

// SetUp ends the test when the simulated switch cannot be started, and prints the simulator's
// output so the cause shows in the failure.
class GenericDialogTest : public ::testing::Test, public GenericDialogFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Start()) << sim.output(); }

    // Message boxes raised by the dialog are recorded in prompts.shown instead of appearing, and
    // prompts.answer is the reply to a question. Tests that expect no message check that shown is
    // empty.
    RecordingPrompts prompts;
};

TEST_F(GenericDialogTest, ReadOnlyGroupShowsOnlyRefreshAndClose) {
    auto form = Open(EditorOf(kReadOnlyGroup));
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    // A group with no writable value offers no Set, no check buttons and no Add, Edit or Delete.
    EXPECT_EQ(visibleButtons(panel->CtrlBtn()), (std::vector<std::string>{"Refresh", "Close"}));
    EXPECT_TRUE(panel->CtrlBtn()->lblSamples->isHidden());
    TEditsPanel* editor = panel->Editor();
    EXPECT_EQ(editor->Edit(0)->text(), "lab-switch");
    EXPECT_EQ(editor->Edit(1)->text(), "7");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(editor->Edit(i)->isReadOnly());
        EXPECT_TRUE(editor->RowAt(i).check->isHidden());
    }
    // The title is the definition's caption followed by the agent's address.
    EXPECT_EQ(form->windowTitle(), "Test Editor: 127.0.0.1");
    // With no editable row, the first Tab stop, and so the starting focus, is Refresh.
    EXPECT_EQ(firstTabStop(form.get()), panel->CtrlBtn()->btnRefresh);
    EXPECT_EQ(memoLines(panel), 1);  // the success report of the first read
    // Escape closes the dialog as a rejection, the same as Close.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(GenericDialogTest, OneWritableValueIsSetWithoutTicking) {
    auto form = Open(EditorOf(kOneWritable));
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    TCtrlBtnPanel* c = panel->CtrlBtn();
    // With a single writable value the button reads Set instead of Set Checked, and it is the
    // default button, so Enter writes.
    EXPECT_EQ(visibleButtons(c), (std::vector<std::string>{"Refresh", "Set", "Close"}));
    EXPECT_TRUE(c->btnSet->isEnabled());
    EXPECT_TRUE(c->btnSet->isDefault());
    TEditsPanel* editor = panel->Editor();
    // No row shows a check box, because the only writable value is written whenever Set is
    // pressed.
    for (int i = 0; i < editor->RowCount(); ++i)
        EXPECT_TRUE(editor->RowAt(i).check->isHidden());
    ASSERT_EQ(editor->Choice(0)->currentText(), "disabled");

    editor->Choice(0)->setCurrentIndex(editor->Choice(0)->findText("enabled"));
    c->btnSet->click();
    // Get reads the switch with snmpget and returns the number the agent holds, not the choice's
    // text.
    EXPECT_EQ(Get("vendorMib.99.2.1.0"), "3");
    ASSERT_EQ(Sets().size(), 1u);
    // Sets() holds one entry per SET request the simulator received, each a list of (oid, type,
    // value) for its varbinds; here there is one request with one varbind.
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.2.1.0"), "INTEGER", "3"}}));
    EXPECT_TRUE(prompts.shown.empty());
}

// Each write leaves one record in the change journal: the window, the value before, the value
// sent and what the switch holds afterwards. A switch that keeps its value is a failure in the
// window, though the write itself went through.
TEST_F(GenericDialogTest, EachWriteIsJournaledAndAValueNotTakenIsAFailure) {
    using qsx::snmp::WriteOutcome;
    // Each case starts the simulator with its options, names the value the switch should hold
    // after the write, and names the outcome the journal should record.
    const struct {
        Args options;
        const char* after;
        WriteOutcome outcome;
    } cases[] = {
        {{}, "enabled", WriteOutcome::Verified},
        {{"--misbehave", "ignore-set"}, "disabled", WriteOutcome::Differs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        // The simulator is restarted for every case, so each case starts from "disabled" and runs
        // with its own options.
        sim.stop();
        ASSERT_TRUE(Start(c.options)) << sim.output();
        // Each case gets its own journal file, so the single record it expects cannot be mixed
        // with the other case's record.
        const std::string journal = dir.file(std::string("changes-") + c.after);
        qsx::snmp::OpenChangeJournal(journal);
        auto form = Open(EditorOf(kOneWritable));
        ASSERT_TRUE(WaitRead(*form));
        auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
        QComboBox* choice = panel->Editor()->Choice(0);
        choice->setCurrentIndex(choice->findText("enabled"));
        panel->CtrlBtn()->btnSet->click();
        // The read that follows the Set must finish first, because it supplies the record's
        // "after" value.
        ASSERT_TRUE(WaitRead(*form));
        const auto records = qsx::snmp::ReadChangeJournal(journal);
        qsx::snmp::OpenChangeJournal("");
        ASSERT_EQ(records.size(), 1u);
        // The record names the window by its title.
        EXPECT_EQ(records[0].window, form->windowTitle().toStdString());
        ASSERT_EQ(records[0].values.size(), 1u);
        const auto& v = records[0].values[0];
        EXPECT_EQ(v.oid, Oid("vendorMib.99.2.1.0"));
        EXPECT_EQ(v.label, "Trap State");
        EXPECT_EQ(v.before.Text(), "disabled");
        EXPECT_EQ(v.sent.Text(), "enabled");
        EXPECT_EQ(v.sent.raw, "3");
        EXPECT_EQ(v.after.Text(), c.after);
        EXPECT_EQ(v.outcome, c.outcome);
        const QString memo = panel->MsgPanel()->Memo->toPlainText();
        // Only the Differs case may report the value the switch kept. In the Verified case the
        // memo must not contain that text.
        const bool told = memo.contains(
            "The switch accepted the write but holds 'disabled' for "
            "Trap State");
        EXPECT_EQ(told, c.outcome == WriteOutcome::Differs) << BytesOf(memo);
    }
}

TEST_F(GenericDialogTest, ThreeWritableValuesWriteOnlyTheTickedOnes) {
    auto form = Open(EditorOf(kThreeWritable));
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    TCtrlBtnPanel* c = panel->CtrlBtn();
    TEditsPanel* editor = panel->Editor();
    // Three writable values switch the column to ticked rows: Set Checked, with Check All and
    // Clear Checks.
    EXPECT_EQ(visibleButtons(c), (std::vector<std::string>{"Refresh", "Set Checked", "Check All",
                                                           "Clear Checks", "Close"}));
    // Set Checked stays disabled until at least one row is ticked.
    EXPECT_FALSE(c->btnSet->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(editor->RowAt(i).check->isHidden());
    // With editable rows, focus starts in the first value rather than on Refresh.
    EXPECT_EQ(firstTabStop(form.get()), editor->Edit(0));

    // selectAll followed by keyClicks replaces the value by typing, the way a user would, and the
    // typing ticks the row.
    editor->Edit(0)->selectAll();
    QTest::keyClicks(editor->Edit(0), "beta");
    editor->Edit(1)->selectAll();
    QTest::keyClicks(editor->Edit(1), "99");
    // Typing ticked both rows; the user clears the first.
    EXPECT_TRUE(editor->RowAt(0).check->isChecked());
    EXPECT_TRUE(editor->RowAt(1).check->isChecked());
    // Clicking the tick clears it, so row 0's typed "beta" must not reach the switch.
    editor->RowAt(0).check->click();
    EXPECT_TRUE(c->btnSet->isEnabled());
    c->btnSet->click();
    EXPECT_EQ(Get("vendorMib.99.3.2.0"), "99");
    // Row 0 still holds "alpha" although "beta" was typed into it, because only ticked rows are
    // written.
    EXPECT_EQ(Get("vendorMib.99.3.1.0"), "alpha");
    EXPECT_EQ(Get("vendorMib.99.3.3.0"), "2");
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.3.2.0"), "INTEGER", "99"}}));

    // A value the agent refuses is reported, and the switch keeps its value.
    editor->Edit(1)->selectAll();
    // Row 1 is still ticked from the last write, so only the new text is needed. The agent refuses
    // 5000, so the switch keeps 99.
    QTest::keyClicks(editor->Edit(1), "5000");
    c->btnSet->click();
    EXPECT_EQ(Get("vendorMib.99.3.2.0"), "99");
    const QString memo = panel->MsgPanel()->Memo->toPlainText();
    // section('\n', -1) takes the memo's last line, which is the report of this Set.
    EXPECT_TRUE(memo.section('\n', -1).startsWith("Set: ")) << BytesOf(memo);
    EXPECT_FALSE(memo.section('\n', -1).contains("Ok!")) << BytesOf(memo);
    // The refusal names the variable the agent refused.
    EXPECT_TRUE(memo.section('\n', -1).contains("Wrong Value! (Number)")) << BytesOf(memo);

    // Check All ticks every row and Clear Checks clears every row. With no tick left, Set Checked
    // is disabled again.
    c->btnCheckAll->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(editor->RowAt(i).check->isChecked());
    c->btnClearChecks->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(editor->RowAt(i).check->isChecked());
    EXPECT_FALSE(c->btnSet->isEnabled());
}

TEST_F(GenericDialogTest, EmptyTickedValueBlocksTheWrite) {
    auto form = Open(EditorOf(kThreeWritable));
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    TEditsPanel* editor = panel->Editor();
    // clear() is not typing and leaves row 0 unticked, so the click that follows ticks it. Row 0
    // is then ticked and empty, and row 1 is ticked and holds its value.
    editor->Edit(0)->clear();
    editor->RowAt(0).check->click();
    editor->RowAt(1).check->click();
    panel->CtrlBtn()->btnSet->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, qsx::platform::PromptKind::Warning);
    EXPECT_EQ(prompts.shown[0].text, "Some items are empty!");
    // The empty row stops the whole write: no SET is sent, not even for the valid row 1.
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Get("vendorMib.99.3.1.0"), "alpha");
    // The items left out of the write are in it again.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(form->BindingList()[0]->Request.varList.Item(i).access & acc_invalid);
}

// Views that only show values follow them on their own at the interval chosen (the table above
// its columns, a group in its button column); where values are written they do not.
TEST_F(GenericDialogTest, OnlyViewsOfValuesOfferTheAutomaticRefresh) {
    // The same table columns without a writable one, so nothing in the table can be written.
    static const NxSNMPVarDesc kReadOnlyTable[] = {
        {"vendorMib.99.4.1.1", "Index", syn_integer, acc_notaccess},
        {"vendorMib.99.4.1.2", "Name", syn_displaystr, acc_readonly},
        {"vendorMib.99.4.1.3", "Priority", syn_integer, acc_readonly},
        {},
    };
    GenericDefinition readOnlyTable = KeyedTable();
    readOnlyTable.pages = {PageOf(GenericMode::Table, kReadOnlyTable)};
    // Clearing the add and delete statuses removes Add and Delete, which leaves the table with
    // nothing to write.
    readOnlyTable.pages[0].addStatus = {};
    readOnlyTable.pages[0].deleteStatus = {};
    const struct {
        const char* name;
        GenericDefinition definition;
        bool offered;
    } cases[] = {
        {"read-only group", EditorOf(kReadOnlyGroup), true},
        {"writable group", EditorOf(kThreeWritable), false},
        {"read-only table", readOnlyTable, true},
        {"writable table", KeyedTable(), false},
    };
    // A group's interval chooser sits in its button column; a table's sits in its list view above
    // the columns, so the table case looks it up there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Open(c.definition);
        ASSERT_TRUE(WaitRead(*form));
        TSNMPPanel* panel = form->Panels().at(0);
        QComboBox* chooser = panel->CtrlBtn()->cbAutoRefresh;
        if (auto* table = qobject_cast<TSNMPListViewPanel*>(panel))
            chooser = table->ListPanel()->ListView1->AutoRefreshChooser();
        // isVisible needs the window to be shown, which Open is relied on to do, so a chooser that
        // exists but is hidden counts as not offered.
        EXPECT_EQ(chooser->isVisible(), c.offered);
        if (c.offered) {
            EXPECT_EQ(itemsOf(chooser),
                      (std::vector<std::string>{"Off", "2 s", "5 s", "10 s", "30 s"}));
        }
    }
}

// A value typed into a row ticks it; a row the user leaves unticked is neither read nor checked,
// so what it holds cannot stop the write of the ticked one.
TEST_F(GenericDialogTest, AChangedRowIsTickedAndAnUntickedBadValueIsLeftOut) {
    auto form = Open(EditorOf(kAddressAndInterval));
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    TEditsPanel* editor = panel->Editor();
    ASSERT_EQ(editor->Edit(0)->text(), "10.0.0.1");
    editor->Edit(0)->selectAll();
    // "10.0.0.x" is not an address. Typing it still ticks the row, and clearing the tick keeps it
    // out of the write.
    QTest::keyClicks(editor->Edit(0), "10.0.0.x");
    EXPECT_TRUE(editor->RowAt(0).check->isChecked());
    editor->RowAt(0).check->click();  // the tick can still be cleared
    EXPECT_FALSE(editor->RowAt(0).check->isChecked());
    editor->Edit(1)->selectAll();
    QTest::keyClicks(editor->Edit(1), "60");
    EXPECT_TRUE(editor->RowAt(1).check->isChecked());
    ASSERT_TRUE(panel->CtrlBtn()->btnSet->isEnabled());
    panel->CtrlBtn()->btnSet->click();
    // Exactly one SET, carrying only the interval. The memo is printed if this fails, to show why.
    ASSERT_EQ(Sets().size(), 1u) << BytesOf(panel->MsgPanel()->Memo->toPlainText());
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.5.2.0"), "INTEGER", "60"}}));
    EXPECT_EQ(Get("vendorMib.99.5.1.0"), "10.0.0.1");
    // The bad address raised no warning, because an unticked row is neither read nor checked.
    EXPECT_TRUE(prompts.shown.empty());
}

// Each table test starts with the keyed table open and read. The second wait polls until both rows
// of the simulated table are in the view, so the tests do not rely on the read alone having filled
// it.
class GenericTableTest : public GenericDialogTest {
protected:
    void SetUp() override {
        GenericDialogTest::SetUp();
        form = Open(KeyedTable());
        ASSERT_TRUE(WaitRead(*form));
        panel = qobject_cast<TSNMPListViewPanel*>(form->Panels().at(0));
        ASSERT_TRUE(panel);
        view = panel->ListPanel()->ListView1;
        ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 2; }));
    }
    TCtrlBtnPanel* buttons() const { return panel->CtrlBtn(); }

    // The fixture owns the form; panel and view point into it and live only as long as the form.
    std::unique_ptr<TConfigForm> form;
    TSNMPListViewPanel* panel = nullptr;
    ListView* view = nullptr;
};

TEST_F(GenericTableTest, TableShowsRowsWithCountAndButtons) {
    EXPECT_EQ(visibleButtons(buttons()),
              (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Close"}));
    // stCount shows the number of rows read.
    EXPECT_EQ(buttons()->stCount->text(), "2");
    EXPECT_FALSE(buttons()->btnEdit->isEnabled());
    EXPECT_FALSE(buttons()->btnDelete->isEnabled());
    // Selecting a row enables Edit and Delete and loads that row into the table's hidden editor.
    view->SelectRow(1);
    EXPECT_TRUE(buttons()->btnEdit->isEnabled());
    EXPECT_TRUE(buttons()->btnDelete->isEnabled());
    EXPECT_EQ(panel->Editor()->Edit(1)->text(), "second");  // the row reaches the editor
    // SelectRow(-1) clears the selection, which disables Edit again and empties the editor.
    view->SelectRow(-1);
    EXPECT_FALSE(buttons()->btnEdit->isEnabled());
    EXPECT_EQ(panel->Editor()->Edit(1)->text(), "");
}

TEST_F(GenericTableTest, AddCreatesARowWithCreateAndGo) {
    bool checked = false;
    // OnModal runs the lambda inside the modal window named "AddWindow" that the click below
    // opens. The assertions therefore run before btnAdd->click() returns, and checked proves the
    // lambda ran.
    OnModal("AddWindow", [&](QDialog* window) {
        auto* editor = window->findChild<TEditsPanel*>();
        auto* c = window->findChild<TCtrlBtnPanel*>();
        ASSERT_TRUE(editor && c);
        EXPECT_EQ(window->windowTitle(), "Test Table: 127.0.0.1 (Add)");
        // An Add window has nothing to read, so Refresh is hidden.
        EXPECT_TRUE(c->btnRefresh->isHidden());
        // The key row: editable, ticked, and the tick stays.
        const TEditsPanel::Row& key = editor->RowAt(0);
        EXPECT_FALSE(editor->Edit(0)->isReadOnly());
        EXPECT_TRUE(key.check->isChecked());
        // The key's tick is disabled, so the key is always part of the write.
        EXPECT_FALSE(key.check->isEnabled());
        EXPECT_FALSE(key.check->isHidden());
        EXPECT_EQ(firstTabStop(window), editor->Edit(0));  // Tab starts at the key
        // The status row: createAndGo, fixed.
        EXPECT_EQ(editor->Choice(4)->currentText(), "createAndGo");
        // The status row is fixed to the add status and cannot be changed.
        EXPECT_FALSE(editor->Choice(4)->isEnabled());
        EXPECT_EQ(editor->Edit(1)->text(), "");  // the editor rows start empty
        QTest::keyClicks(editor->Edit(0), "30");
        QTest::keyClicks(editor->Edit(1), "third");
        EXPECT_TRUE(editor->RowAt(1).check->isChecked());  // typing ticked it
        checked = true;
        // Set is clicked inside the modal window; on success the window closes and btnAdd->click()
        // returns.
        c->btnSet->click();
    });
    buttons()->btnAdd->click();
    ASSERT_TRUE(checked);
    EXPECT_TRUE(prompts.shown.empty());
    // The switch reports the new row as active (1) once createAndGo has been written.
    EXPECT_EQ(Get("vendorMib.99.4.1.5.30"), "1");  // active
    EXPECT_EQ(Get("vendorMib.99.4.1.2.30"), "third");
    ASSERT_EQ(Sets().size(), 1u);
    // A single SET carries the ticked name and the status createAndGo (4). The key appears only as
    // the instance .30 on both OIDs, not as a varbind of its own, and the unticked Priority and
    // Key rows are not sent.
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.4.1.2.30"), "HEX", "7468697264"},
                                      {Oid("vendorMib.99.4.1.5.30"), "INTEGER", "4"}}));
    // The table is read again; the editor is back under it, hidden.
    ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 3 && !form->CurrentBinding()->Busy; }));
    EXPECT_TRUE(panel->Editor()->isHidden());
    // The Add window borrowed the table's editor and handed it back to the content area, hidden.
    EXPECT_EQ(panel->Editor()->parentWidget(), panel->ContentArea());
}

TEST_F(GenericTableTest, RefusedAddKeepsTheWindowOpen) {
    bool openAfterSet = false;
    OnModal("AddWindow", [&](QDialog* window) {
        auto* editor = window->findChild<TEditsPanel*>();
        // The agent refuses to create an index past its range, so the Set fails.
        QTest::keyClicks(editor->Edit(0), "2000");  // past the index range: never created
        QTest::keyClicks(editor->Edit(1), "far");   // ticks the row
        window->findChild<TCtrlBtnPanel*>()->btnSet->click();
        // Recorded before reject(): a refused Set must leave the window open so the user can
        // correct the values.
        openAfterSet = window->isVisible();
        // The refusal shows in the window, under the rows.
        const QString memo = window->findChild<TMsgPanel*>()->Memo->toPlainText();
        EXPECT_TRUE(memo.section('\n', -1).startsWith("Set: ")) << BytesOf(memo);
        window->reject();
    });
    buttons()->btnAdd->click();
    EXPECT_TRUE(openAfterSet);
    // Get returns empty text for an instance the switch lacks, so the row was never created.
    EXPECT_EQ(Get("vendorMib.99.4.1.5.2000"), "");
    // The message panel, shown in the Add window while it was open, belongs to the main dialog
    // again.
    EXPECT_EQ(panel->MsgPanel()->window(), form.get());  // the messages are back in the dialog
}

TEST_F(GenericTableTest, EditOffersOnlyTheOtherStatusesAndRestoresThem) {
    const std::vector<std::string> six = {"active",      "notInService",  "notReady",
                                          "createAndGo", "createAndWait", "destroy"};
    // The table's own editor offers all six RowStatus values.
    ASSERT_EQ(itemsOf(panel->Editor()->Choice(4)), six);
    view->SelectRow(0);
    bool checked = false;
    OnModal("EditWindow", [&](QDialog* window) {
        auto* editor = window->findChild<TEditsPanel*>();
        auto* c = window->findChild<TCtrlBtnPanel*>();
        ASSERT_TRUE(editor && c);
        EXPECT_EQ(window->windowTitle(), "Test Table: 127.0.0.1 (Edit)");
        // The Edit window drops the add status (createAndGo) and the delete status (destroy) from
        // the choice, leaving the statuses a row can be moved between.
        EXPECT_EQ(
            itemsOf(editor->Choice(4)),
            (std::vector<std::string>{"active", "notInService", "notReady", "createAndWait"}));
        EXPECT_EQ(editor->Choice(4)->currentText(), "active");
        // In Edit the key identifies the row: it is read-only and has no tick.
        EXPECT_TRUE(editor->Edit(0)->isReadOnly());  // the key
        EXPECT_TRUE(editor->RowAt(0).check->isHidden());
        EXPECT_EQ(editor->Edit(0)->text(), "10");
        // Nothing is ticked yet, so Set starts disabled and is enabled by typing.
        EXPECT_FALSE(c->btnSet->isEnabled());
        editor->Edit(2)->selectAll();
        QTest::keyClicks(editor->Edit(2), "42");
        EXPECT_TRUE(editor->RowAt(2).check->isChecked());  // typing ticked it
        EXPECT_TRUE(c->btnSet->isEnabled());
        checked = true;
        c->btnSet->click();
    });
    buttons()->btnEdit->click();
    ASSERT_TRUE(checked);
    // Once the window is closed, the editor offers all six statuses again.
    EXPECT_EQ(itemsOf(panel->Editor()->Choice(4)), six);
    EXPECT_EQ(Get("vendorMib.99.4.1.3.10"), "42");
    // The unticked name keeps its value; only the ticked priority went out in the SET.
    EXPECT_EQ(Get("vendorMib.99.4.1.2.10"), "first");
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.4.1.3.10"), "INTEGER", "42"}}));
}

TEST_F(GenericTableTest, DeleteSendsDestroyWithTheKeysOnly) {
    view->SelectRow(1);
    // The first attempt answers the question with Cancel: it must send nothing and leave row 20 in
    // place.
    prompts.answer = false;
    buttons()->btnDelete->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The question names the row by its key caption and value.
    EXPECT_EQ(prompts.shown[0].text, "Are you sure to delete it?\n\nIndex: 20");
    EXPECT_EQ(prompts.shown[0].buttons, qsx::platform::QuestionButtons::OkCancel);
    // The question's preset answer is No, so a stray Enter does not delete the row.
    EXPECT_EQ(prompts.shown[0].preset, qsx::platform::DefaultAnswer::No);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Get("vendorMib.99.4.1.5.20"), "2");

    prompts.answer = true;
    buttons()->btnDelete->click();
    ASSERT_EQ(Sets().size(), 1u);
    // The delete sends only the status, destroy (6), at the row's instance; no other column goes
    // with it.
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.4.1.5.20"), "INTEGER", "6"}}));
    EXPECT_EQ(Get("vendorMib.99.4.1.5.20"), "");
    // Row 10 is untouched by the delete.
    EXPECT_EQ(Get("vendorMib.99.4.1.5.10"), "1");
    // The table is read again after the delete; the count label follows the new row count.
    ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 1 && !form->CurrentBinding()->Busy; }));
    EXPECT_EQ(buttons()->stCount->text(), "1");
    // After the delete, the binding's cycle mode is Asynchronous.
    EXPECT_EQ(form->BindingList()[0]->Asynchronous, NxCycleMode::Asynchronous);
}

// Ordered by a caption and filtered, Enter edits and Delete destroys the row the user chose.
TEST_F(GenericTableTest, OrderedAndFilteredRowsAreTheRowsEditedAndDeleted) {
    const QHeaderView* header = view->header();
    // ColumnOfItem maps a variable's position in the list to its view column. Here it gives the
    // column of Priority, item 2.
    const int priority = panel->ListPanel()->ColumnOfItem(2);
    // The point in the middle of the Priority caption, just above the header's bottom edge.
    const QPoint caption(
        header->sectionViewportPosition(priority) + header->sectionSize(priority) / 2,
        header->height() - 4);
    // The first click sorts Priority ascending and the second reverses it, so row 1 (priority
    // higher than row 0's) is shown first.
    for (int click = 0; click < 2; ++click)  // the second click: highest first
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, caption);
    // ShownRows gives the source row numbers in the order they are displayed.
    EXPECT_EQ(view->ShownRows(), (std::vector<int>{1, 0}));
    // Ctrl+F opens the filter box. "SEC" matches "second" regardless of case, so only row 1 stays
    // shown.
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(view->FilterBox(), "SEC");
    EXPECT_EQ(view->ShownRows(), (std::vector<int>{1}));

    // Down moves from the filter into the rows and selects the first one shown, which is source
    // row 1, not row 0.
    QTest::keyClick(view->FilterBox(), Qt::Key_Down);  // to the rows: the first one shown
    EXPECT_EQ(view->SelectedRow(), 1);
    QString key;
    OnModal("EditWindow", [&](QDialog* window) {
        key = window->findChild<TEditsPanel*>()->Edit(0)->text();
        window->reject();
    });
    // Return on the view opens Edit for the selected row. The key it shows is 20, the filtered
    // row's key, not the first row of the table.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(key, "20");
    // Read again, the order and the filter stay.
    ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 2 && !form->CurrentBinding()->Busy; }));
    EXPECT_EQ(view->ShownRows(), (std::vector<int>{1}));

    // SelectRow takes a source row number, so the first shown row's number is passed.
    view->SelectRow(view->ShownRows().front());
    prompts.answer = true;
    buttons()->btnDelete->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure to delete it?\n\nIndex: 20");
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0], (RecordedSet{{Oid("vendorMib.99.4.1.5.20"), "INTEGER", "6"}}));
}

TEST_F(GenericTableTest, SecretsAreMaskedButReadAndWritten) {
    // RowHint gives the plain-text hint of a row; RowHintTable gives the same lines as an HTML
    // table.
    TListViewPanel* list = panel->ListPanel();
    // Captions Index, Name, Priority, Key, Row Status: the longest has 10 characters.
    EXPECT_EQ(list->RowHint(0),
              "Index\t\t\t\t\t  10\n"
              "Name\t\t\t\t\t\t  first\n"
              "Priority\t\t  5\n"
              "Key\t\t\t\t\t\t\t  ********\n"
              "Row Status  active\n");
    // The mouse over a row shows the same lines as a table.
    const QRect cell = view->visualRect(view->model()->index(0, 1));
    // A ToolTip help event sent to the viewport over a cell is what a resting mouse would send,
    // and it makes the view show the row hint.
    QHelpEvent over(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &over);
    EXPECT_EQ(QToolTip::text(), list->RowHintTable(0));
    // The secret is masked in the tooltip, and its real text must not appear in the HTML either.
    EXPECT_TRUE(QToolTip::text().contains("<td>&nbsp;&nbsp;********</td>"));
    EXPECT_FALSE(QToolTip::text().contains("hidden10"));
    QToolTip::hideText();
    // The editor row shows the secret masked, but holds the real value once a row is selected, so
    // the value can be edited and written.
    EXPECT_EQ(panel->Editor()->Edit(3)->echoMode(), QLineEdit::Password);
    view->SelectRow(0);
    EXPECT_EQ(panel->Editor()->Edit(3)->text(), "hidden10");
    OnModal("EditWindow", [&](QDialog* window) {
        auto* editor = window->findChild<TEditsPanel*>();
        editor->Edit(3)->selectAll();
        // Select-all and type replaces the masked value; the typing ticks the row, so Set sends
        // it.
        QTest::keyClicks(editor->Edit(3), "s3cret");  // ticks the row
        window->findChild<TCtrlBtnPanel*>()->btnSet->click();
    });
    buttons()->btnEdit->click();
    EXPECT_EQ(Get("vendorMib.99.4.1.4.10"), "s3cret");
}

TEST_F(GenericDialogTest, PageChangeReadsOnlyTheNewPage) {
    auto form = Open(ThreePages());
    ASSERT_TRUE(WaitRead(*form));
    // A definition with several pages builds a form of the pages type, with one tab per page.
    ASSERT_EQ(form->FormType(), TConfigForm::ftPages);
    QTabWidget* tabs = form->PageControl();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), "Settings");
    const auto& panels = form->Panels();
    // Opening reads only the first page: page 0 has one report and the others have none, and the
    // Settings value is still empty.
    EXPECT_EQ(memoLines(panels[0]), 1);
    EXPECT_EQ(memoLines(panels[1]), 0);
    EXPECT_EQ(memoLines(panels[2]), 0);
    auto* settings = qobject_cast<TSNMPEditorPanel*>(panels[1]);
    EXPECT_EQ(settings->Editor()->Edit(0)->text(), "");

    // Changing the tab reads the new page; the binding of the new page becomes the current one.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(WaitRead(*form));
    EXPECT_EQ(form->CurrentBinding(), form->BindingList()[1]);
    EXPECT_EQ(memoLines(panels[0]), 1);
    EXPECT_EQ(memoLines(panels[1]), 1);
    EXPECT_EQ(memoLines(panels[2]), 0);
    EXPECT_EQ(settings->Editor()->Edit(0)->text(), "alpha");
    // Only the binding of the shown page keeps a live request; the first page's request is no
    // longer alive.
    EXPECT_FALSE(form->BindingList()[0]->Request.alive);
    EXPECT_TRUE(form->BindingList()[1]->Request.alive);
    EXPECT_FALSE(form->BindingList()[2]->Request.alive);

    // A table on a tab names its windows after the tab.
    tabs->setCurrentIndex(2);
    ASSERT_TRUE(WaitRead(*form));
    auto* rows = qobject_cast<TSNMPListViewPanel*>(panels[2]);
    ASSERT_TRUE(WaitFor([&] { return rows->ListPanel()->ListView1->RowCount() == 2; }));
    QString title;
    OnModal("AddWindow", [&](QDialog* window) {
        title = window->windowTitle();
        window->reject();
    });
    rows->CtrlBtn()->btnAdd->click();
    EXPECT_EQ(title, "Rows: 127.0.0.1 (Add)");
    // Cancelling the Add window sends nothing.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(GenericDialogTest, VersionTwoCWhileOpenLeavesTheSessionAlone) {
    // The shared session security is set to version 1, so the dialog's version 2c can only come
    // from the definition.
    SessionSecurity.version = version1;
    GenericDefinition d = EditorOf(kReadOnlyGroup);
    d.version2cWhileOpen = true;
    auto form = Open(d);
    // The binding's request uses version 2c while the shared SessionSecurity keeps version 1.
    EXPECT_EQ(form->BindingList()[0]->Request.security.version, version2c);
    EXPECT_EQ(SessionSecurity.version, version1);
    ASSERT_TRUE(WaitRead(*form));
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    EXPECT_EQ(panel->Editor()->Edit(0)->text(), "lab-switch");

    // A dialog without the option uses the session's version.
    auto plain = Open(EditorOf(kReadOnlyGroup));
    EXPECT_EQ(plain->BindingList()[0]->Request.security.version, version1);
}

TEST_F(GenericDialogTest, EditWaitsForTheWalkToStop) {
    sim.stop();
    // A 200 ms delay on each reply keeps the walk running long enough to select a row before it
    // ends.
    ASSERT_TRUE(sim.start(QSX_GENERIC_TEST_IMAGE, {"--delay-ms", "200"})) << sim.output();
    // The restarted simulator listens on a new port, so the agent address is pointed at it again.
    UseLoopbackAgent(sim.port());
    auto form = Open(KeyedTable());
    auto* panel = qobject_cast<TSNMPListViewPanel*>(form->Panels().at(0));
    ListView* view = panel->ListPanel()->ListView1;
    NxSNMPRequest2Edits* binding = form->BindingList()[0];
    // The first row is there and the walk goes on for the second.
    ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 1; }));
    // One row is in and the binding is still busy walking for the second.
    ASSERT_TRUE(binding->Busy);
    view->SelectRow(0);
    bool busyInWindow = true;
    OnModal("EditWindow", [&](QDialog* window) {
        // Recorded inside the modal window: by the time the Edit window opens, the binding is no
        // longer busy.
        busyInWindow = binding->Busy;
        window->reject();
    });
    panel->CtrlBtn()->btnEdit->click();
    EXPECT_FALSE(busyInWindow);
    // The request survives the stopped walk and the window, and the table is read again once the
    // window closes.
    EXPECT_TRUE(binding->Request.alive);
    // The table is read again after the window.
    ASSERT_TRUE(WaitFor([&] { return view->RowCount() == 2 && !binding->Busy; }));
}

TEST_F(GenericDialogTest, ClosingDuringAWalkLetsTheBindingGo) {
    sim.stop();
    // A 300 ms reply delay keeps the walk busy when the form closes.
    ASSERT_TRUE(sim.start(QSX_GENERIC_TEST_IMAGE, {"--delay-ms", "300"})) << sim.output();
    UseLoopbackAgent(sim.port());
    auto form = Open(KeyedTable());
    ASSERT_TRUE(WaitFor([&] { return form->CurrentBinding() && form->CurrentBinding()->Busy; }));
    form->close();
    form.reset();
    // Straight after the form is destroyed, one binding is still counted as closing while its walk
    // ends; the count then falls to zero without the form.
    EXPECT_EQ(NxSNMPRequest2Controls::ClosingCount(), 1);
    ASSERT_TRUE(WaitFor([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }));
}

}  // namespace
