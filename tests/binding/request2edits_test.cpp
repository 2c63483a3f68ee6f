// Values shown in and taken from bound controls, and a table read into a list view, edited
// through its bound controls and written back to the simulated switch.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/radio_group.h"
#include "binding/request2edits.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

// Both option lists use explicit values. kState serves single check boxes, where its first entry
// means unchecked and its second checked. kAdmin serves combo boxes and radio groups.
const NxOptionDesc kStateTable[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const NxOptionList kState(kStateTable);
const NxOptionDesc kAdminTable[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {0, nullptr}};
const NxOptionList kAdmin(kAdminTable);

// One variable of the given syntax, writable, in a scalar list.
struct OneVariable {
    // window is declared before binding because binding takes it as parent, and members are built
    // in declaration order.
    QWidget window;
    NxSNMPRequest2Edits binding{&window};
    explicit OneVariable(uint32_t syntax, const std::string& value,
                         const NxOptionList* options = nullptr) {
        const NxSNMPVarDesc table[] = {
            {"1.3.6.1.4.1.32473.1.1", "v", syntax, acc_readwrite, options}, {nullptr}};
        binding.Request.varList = NxSNMPVarList(table, SVT_SV, 0);
        binding.Request.varList.Item(0).value = value;
    }
    // Gives read and write access to the one variable's value.
    std::string& value() { return binding.Request.varList.Item(0).value; }
};

// The edits are children of parent, so they are freed with it.
std::vector<QLineEdit*> makeEdits(QWidget& parent, size_t n) {
    std::vector<QLineEdit*> edits;
    for (size_t i = 0; i < n; ++i)
        edits.push_back(new QLineEdit(&parent));
    return edits;
}

std::vector<std::string> textsOf(const std::vector<QLineEdit*>& edits) {
    std::vector<std::string> t;
    for (auto* e : edits)
        t.push_back(BytesOf(e->text()));
    return t;
}

// One syntax spread over several edits: the value shown, what the user types and the value
// expected back.
struct MultiEditCase {
    uint32_t syntax;
    size_t edits;
    std::string value;
    std::vector<std::string> shown;  // what the edits show
    std::vector<std::string> typed;  // what the user leaves in them
    std::string taken;               // the value taken back
};

// Worked cases. A MAC edit left empty comes back as "00", and "F" as "0F". Three edits for a
// two-octet string show "01", "02" and ""; typed "A", "BB" and "" come back as 0A, BB and 00. The
// date and time splits into ten fields, sign included.
TEST(EditsBindingTest, ValuesSpreadOverSeveralEdits) {
    const MultiEditCase cases[] = {
        {syn_ipaddress,
         4,
         "10.0.0.1",
         {"10", "0", "0", "1"},
         {"192", "168", "1", "20"},
         "192.168.1.20"},
        {syn_timeticks,
         5,
         "2 days, 3:04:05.06",
         {"2", "3", "4", "5", "6"},
         {"2", "3", "4", "5", "6"},
         "2 days, 3:04:05.06"},
        {syn_macaddress,
         6,
         "001A2B3C4D5E",
         {"00", "1A", "2B", "3C", "4D", "5E"},
         {"", "1A", "2B", "3C", "4D", "F"},
         "001A2B3C4D0F"},
        {syn_octetstr, 3, "0102", {"01", "02", ""}, {"A", "BB", ""}, "0ABB00"},
        {syn_objectid, 4, "1.3.6.1", {"1", "3", "6", "1"}, {"1", "3", "6", "9"}, "1.3.6.9"},
        {syn_datetime,
         10,
         "2009-5-26,13:30:15.0,+8:0",
         {"2009", "5", "26", "13", "30", "15", "0", "+", "8", "0"},
         {"2010", "1", "2", "3", "4", "5", "6", "-", "5", "30"},
         "2010-1-2,3:4:5.6,-5:30"},
    };
    for (const auto& c : cases) {
        OneVariable v(c.syntax, c.value);
        auto edits = makeEdits(v.window, c.edits);
        // The edits are bound in field order to item 0.
        v.binding.BindWith(0, EditGroupAdapter(), {edits.begin(), edits.end()});
        // An index of -1 acts on every bound item.
        v.binding.ShowValues(-1);
        EXPECT_EQ(textsOf(edits), c.shown) << SyntaxName(c.syntax);
        for (size_t i = 0; i < edits.size(); ++i) {
            edits[i]->clear();
            QTest::keyClicks(edits[i], QStringOf(c.typed[i]));
        }
        v.binding.TakeValues(-1);
        EXPECT_EQ(v.value(), c.taken) << SyntaxName(c.syntax);

        // "(NULL)" leaves fixed-field edits as they are.
        if (c.syntax == syn_ipaddress || c.syntax == syn_timeticks || c.syntax == syn_macaddress) {
            v.value() = "(NULL)";
            v.binding.ShowValues(0);
            EXPECT_EQ(BytesOf(edits[1]->text()), c.typed[1]) << SyntaxName(c.syntax);
        }
    }
}

// An IP address needs four edits, so binding three makes ShowValues throw code -522.
TEST(EditsBindingTest, TooFewEditsAreRefused) {
    OneVariable v(syn_ipaddress, "10.0.0.1");
    auto edits = makeEdits(v.window, 3);
    v.binding.BindWith(0, EditGroupAdapter(), {edits[0], edits[1], edits[2]});
    try {
        v.binding.ShowValues(-1);
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -522);
    }
}

// Each %i field takes one edit. The braces' constraints refuse the letter and stop input at three
// characters, so "x1234" leaves "123".
TEST(EditsBindingTest, FormattedEditsAreGuardedAndFilled) {
    OneVariable v(syn_ipaddress, "10.1.2.3");
    auto edits = makeEdits(v.window, 4);
    v.binding.BindFormatted(0, "%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}", edits);
    v.binding.ShowValues(0);
    EXPECT_EQ(textsOf(edits), (std::vector<std::string>{"10", "1", "2", "3"}));
    edits[3]->clear();
    QTest::keyClicks(edits[3], "x1234");  // the letter is refused, the fourth digit too long
    EXPECT_EQ(BytesOf(edits[3]->text()), "123");
    v.binding.TakeValues(0);
    EXPECT_EQ(v.value(), "10.1.2.123");
    // A format with two fields and only one edit is refused at bind time.
    EXPECT_THROW(v.binding.BindFormatted(0, "%i%i", makeEdits(v.window, 1)), NxSNMPException);
}

// Bit 0 is the most significant bit of the first octet. A0 is 10100000, so boxes 0 and 2 are
// checked. Clicking box 0 gives 00100000, which is 20, and the unbound second octet FF stays.
TEST(EditsBindingTest, CheckBoxGroupsAddressBitsFromTheFirstOctet) {
    OneVariable v(syn_octetstr, "A0FF");
    std::vector<QCheckBox*> low, high;
    for (int i = 0; i < 8; ++i)
        low.push_back(new QCheckBox(&v.window));
    for (int i = 0; i < 8; ++i)
        high.push_back(new QCheckBox(&v.window));
    v.binding.BindCheckBoxes(0, "0,1,2,3,4,5,6,7", low);
    v.binding.ShowValues(0);
    std::string shown;
    for (auto* b : low)
        shown += b->isChecked() ? '1' : '0';
    EXPECT_EQ(shown, "10100000");
    low[0]->click();
    v.binding.TakeValues(0);
    EXPECT_EQ(v.value(), "20FF");  // the second octet is not bound and stays

    // Bits 8 to 15 make a two-octet part whose first octet is 0.
    OneVariable w(syn_octetstr, "A0F0");
    // Bits 8 to 15 read the second octet F0: box 8 checked, box 15 not. Taking the value back
    // writes the first octet as 00.
    w.binding.BindCheckBoxes(0, "8,9,10,11,12,13,14,15", high);
    w.binding.ShowValues(0);
    EXPECT_TRUE(high[0]->isChecked());
    EXPECT_FALSE(high[7]->isChecked());
    w.binding.TakeValues(0);
    EXPECT_EQ(w.value(), "00F0");

    // Bit 8 needs a second octet, so the one-octet value A0 makes ShowValues throw code -519.
    OneVariable shortValue(syn_octetstr, "A0");
    shortValue.binding.BindCheckBoxes(0, "8", high);
    try {
        shortValue.binding.ShowValues(0);
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -519);
    }
    // A bit list that is not a number, or one with more bits than boxes, is refused at bind time.
    EXPECT_THROW(shortValue.binding.BindCheckBoxes(0, "1,x", high), NxSNMPException);
    EXPECT_THROW(shortValue.binding.BindCheckBoxes(0, "0,1,2", {high[0]}), NxSNMPException);
}

TEST(EditsBindingTest, SingleCheckBoxesAndChoices) {
    // Through an option list: the first entry is unchecked, the second checked.
    OneVariable state(syn_integer, "enabled", &kState);
    QCheckBox box(&state.window);
    state.binding.BindControl(0, &box);
    state.binding.ShowValues(0);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    state.binding.TakeValues(0);
    EXPECT_EQ(state.value(), "disabled");

    // A check box bound to an integer with no option list throws code -517 when shown.
    OneVariable number(syn_integer, "1");
    QCheckBox plain(&number.window);
    number.binding.BindControl(0, &plain);
    try {
        number.binding.ShowValues(0);
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -517);
    }

    // A combo box and a radio group take the option texts; neither binds without a list.
    OneVariable admin(syn_integer, "down", &kAdmin);
    QComboBox combo(&admin.window);
    RadioGroup group("Admin", &admin.window);
    // Both widgets are filled from kAdmin, and the combo is made non-editable. "down" is option 1
    // in each.
    admin.binding.BindComboBox(0, &combo);
    admin.binding.BindRadioGroup(0, &group);
    EXPECT_FALSE(combo.isEditable());
    ASSERT_EQ(combo.count(), 3);
    admin.binding.ShowValues(0);
    EXPECT_EQ(combo.currentText(), "down");
    EXPECT_EQ(group.ItemIndex(), 1);
    // Rebinding only the combo leaves it as the one control read by TakeValues, so index 2 gives
    // "testing".
    admin.binding.Unbind(0);
    admin.binding.BindComboBox(0, &combo);
    combo.setCurrentIndex(2);
    admin.binding.TakeValues(0);
    EXPECT_EQ(admin.value(), "testing");

    // Without an option list the combo bind throws code -520 and leaves no binding behind.
    OneVariable bare(syn_integer, "1");
    QComboBox combo2(&bare.window);
    try {
        bare.binding.BindComboBox(0, &combo2);
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -520);
    }
    EXPECT_TRUE(bare.binding.Bindings.empty());
}

// Clearing empties every kind of bound control, and only those of the items named.
TEST(EditsBindingTest, ClearingEmptiesEveryKindOfControl) {
    QWidget window;
    NxSNMPRequest2Edits binding(&window);
    // Seven variables, one for each kind of control bound below.
    const NxSNMPVarDesc table[] = {
        {"1.3.6.1.4.1.32473.1.1", "name", syn_displaystr, acc_readwrite},
        {"1.3.6.1.4.1.32473.1.2", "note", syn_displaystr, acc_readonly},
        {"1.3.6.1.4.1.32473.1.3", "admin", syn_integer, acc_readwrite, &kAdmin},
        {"1.3.6.1.4.1.32473.1.4", "state", syn_integer, acc_readwrite, &kState},
        {"1.3.6.1.4.1.32473.1.5", "address", syn_ipaddress, acc_readwrite},
        {"1.3.6.1.4.1.32473.1.6", "ports", syn_bitstr, acc_readwrite},
        {"1.3.6.1.4.1.32473.1.7", "mode", syn_integer, acc_readwrite, &kAdmin},
        {nullptr},
    };
    binding.Request.varList = NxSNMPVarList(table, SVT_SV, 0);
    const char* values[] = {"lab", "rack 2", "down", "enabled", "10.1.2.3", "C0", "testing"};
    for (int i = 0; i < 7; ++i)
        binding.Request.varList.Item(i).value = values[i];
    QLineEdit name(&window);
    QLabel note(&window);
    QComboBox admin(&window);
    QCheckBox state(&window);
    auto address = makeEdits(window, 4);
    QCheckBox port1(&window), port2(&window);
    RadioGroup mode("Mode", &window);
    binding.BindControl(0, &name);
    binding.BindControl(1, &note);
    binding.BindComboBox(2, &admin);
    binding.BindControl(3, &state);
    binding.BindFormatted(4, "%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}", address);
    binding.BindCheckBoxes(5, "0,1", {&port1, &port2});
    binding.BindRadioGroup(6, &mode);
    // Everything is shown first, so clearing has something to remove. C0 sets bits 0 and 1, and
    // "testing" is radio index 2.
    binding.ShowValues(-1);
    ASSERT_TRUE(port1.isChecked() && port2.isChecked() && state.isChecked());
    ASSERT_EQ(mode.ItemIndex(), 2);

    // Only items 0 and 5 are named, so only the line edit and the bit boxes are cleared.
    binding.ClearControls({0, 5});
    EXPECT_TRUE(name.text().isEmpty());
    EXPECT_FALSE(port1.isChecked() || port2.isChecked());
    EXPECT_EQ(note.text(), "rack 2");  // not named

    binding.ClearControls();
    EXPECT_TRUE(note.text().isEmpty());
    EXPECT_EQ(admin.currentIndex(), -1);
    EXPECT_FALSE(state.isChecked());
    EXPECT_EQ(textsOf(address), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(mode.ItemIndex(), -1);
    // After clearing, IsEmpty is expected true for the line edit, combo, formatted edits and radio
    // group, and false for the label and both kinds of check box.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(binding.IsEmpty(i), i == 0 || i == 2 || i == 4 || i == 6) << i;
}

// A display string is replaced whole by the edit's text. Hex typed for an octet string replaces
// only the first two octets, and 030405 stays.
TEST(EditsBindingTest, DisplayStringsAreReplacedAndOctetStringsKeepUnboundOctets) {
    OneVariable name(syn_displaystr, "a rather long name");
    QLineEdit edit(&name.window);
    name.binding.BindControl(0, &edit);
    name.binding.ShowValues(0);
    EXPECT_EQ(edit.text(), "a rather long name");
    edit.setText("short");
    name.binding.TakeValues(0);
    EXPECT_EQ(name.value(), "short");

    OneVariable octets(syn_octetstr, "0102030405");
    QLineEdit hex(&octets.window);
    octets.binding.BindControl(0, &hex);
    hex.setText("AABB");
    octets.binding.TakeValues(0);
    EXPECT_EQ(octets.value(), "AABB030405");

    // A label shows the value and a part of a value goes to its own control.
    OneVariable port(syn_octetstr, "00010203");
    QLabel label(&port.window);
    QLineEdit second(&port.window);
    port.binding.BindControl(0, &label);
    // Offset 2 as a uint16 reads octets 02 and 03, so 2*256+3 = 515. Writing back 258, which is
    // 0102, gives 00010102.
    port.binding.BindFormatted(0, 2, syn_uint16, nullptr, "%u", {&second});
    port.binding.ShowValues(0);
    EXPECT_EQ(label.text(), "00010203");
    EXPECT_EQ(second.text(), "515");
    second.setText("258");
    // Rebinding only the part leaves the edit as the one control read back, not the label.
    port.binding.Unbind(0);
    port.binding.BindFormatted(0, 2, syn_uint16, nullptr, "%u", {&second});
    port.binding.TakeValues(0);
    EXPECT_EQ(port.value(), "00010102");
}

// A table of the simulated switch in a list view, edited through bound controls.
class TableBindingTest : public ::testing::Test {
protected:
    // The simulator is started and the session settings are pointed at it before the binding is
    // made. Column 2 is bound to the admin combo.
    void SetUp() override {
        ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"))) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
        // A request copies the session settings when it is made: after the lines above.
        binding = std::make_unique<NxSNMPRequest2Edits>(&window);
        binding->Request.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
        binding->BindListView(&view, true);
        binding->BindComboBox(2, &admin);
        window.show();
    }
    // Allows up to 20 seconds for a full walk or a write followed by a read.
    bool waitIdle() {
        QElapsedTimer t;
        t.start();
        while (binding->Busy && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return !binding->Busy;
    }
    // Admin Status carries kAdmin here, so the view and the combo show option texts rather than
    // numbers.
    static constexpr NxSNMPVarDesc kInterfaces[] = {
        {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_notaccess},
        {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.7", "Admin Status", syn_integer, acc_readwrite, &kAdmin},
        {nullptr},
    };
    qsxtest::SwitchSim sim;
    QWidget window;
    ListView view{&window};
    QComboBox admin{&window};
    std::unique_ptr<NxSNMPRequest2Edits> binding;
    qsxtest::RecordingPrompts prompts;
};

// Any prompt counts as a failure. The view must hold one row for each description walked from the
// simulator, in three columns.
TEST_F(TableBindingTest, RowSelectedEditedAndWrittenBack) {
    binding->Get();
    ASSERT_TRUE(waitIdle());
    for (const auto& p : prompts.shown)
        ADD_FAILURE() << p.text;
    const auto descriptions = qsxtest::walkValues(sim.peer(), "1.3.6.1.2.1.2.2.1.2", "ravelo");
    ASSERT_EQ(view.RowCount(), static_cast<int>(descriptions.size()));
    ASSERT_EQ(view.ColumnCount(), 3);
    EXPECT_EQ(view.Text(2, 1), QStringOf(descriptions[2]));
    EXPECT_FALSE(admin.isEnabled());  // until a row is selected

    view.SelectRow(2);
    EXPECT_TRUE(admin.isEnabled());
    EXPECT_EQ(admin.currentText(), view.Text(2, 2));
    // Column 0 holds the key, which names the row instance written.
    const std::string index = BytesOf(view.Text(2, 0));

    // Switches between up and down, whichever is currently shown.
    admin.setCurrentIndex(admin.findText(admin.currentText() == "down" ? "up" : "down"));
    const std::string wanted = BytesOf(admin.currentText());
    // The write is followed by a read of the table. The view then shows the new text, and the
    // simulator stores 1 for up and 2 for down.
    binding->Set(true, true);
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_EQ(view.RowCount(), static_cast<int>(descriptions.size()));  // read again
    EXPECT_EQ(BytesOf(view.Text(2, 2)), wanted);
    auto stored = qsxtest::walkValues(sim.peer(), "1.3.6.1.2.1.2.2.1.7." + index, "ravelo");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], wanted == "up" ? "1" : "2");
}

// Deselecting keeps the combo's text and leaves it enabled.
TEST_F(TableBindingTest, SelectionFillsControlsAndDeselectionLeavesThem) {
    binding->Get();
    ASSERT_TRUE(waitIdle());
    view.SelectRow(0);
    const QString shown = admin.currentText();
    view.SelectRow(-1);
    EXPECT_EQ(admin.currentText(), shown);
    EXPECT_TRUE(admin.isEnabled());

    // Without a selected row a set takes only the bound controls; the rest carry "".
    view.SelectRow(-1);
    // PrepareOnly runs the preparation and collection steps without sending anything, so the list
    // shows what a write would carry.
    binding->Asynchronous = NxCycleMode::PrepareOnly;
    binding->Set(false, true);
    EXPECT_EQ(binding->Request.varList.Item(0).value, "");
    EXPECT_EQ(binding->Request.varList.Item(1).value, "");
    EXPECT_EQ(binding->Request.varList.Item(2).value, BytesOf(shown));
}

// Ordered by a caption click, the rows still write their own instances.
TEST_F(TableBindingTest, SortedRowsStillWriteTheirOwnInstance) {
    binding->Get();
    ASSERT_TRUE(waitIdle());
    ASSERT_GT(view.RowCount(), 2);
    // Column 0 is a number column, so the descending sort puts the highest index first.
    EXPECT_EQ(view.Kind(0), ColumnKind::Number);
    view.sortByColumn(0, Qt::DescendingOrder);
    // The row shown first is the highest index, read last.
    const QRect first = view.visualRect(view.model()->index(0, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, first.center());
    const int row = view.SelectedRow();
    ASSERT_EQ(row, view.RowCount() - 1);
    EXPECT_EQ(admin.currentText(), view.Text(row, 2));

    const std::string index = BytesOf(view.Text(row, 0));
    admin.setCurrentIndex(admin.findText(admin.currentText() == "down" ? "up" : "down"));
    const std::string wanted = admin.currentText() == "up" ? "1" : "2";
    // No read follows this write, so the stored value is checked by walking that one instance.
    binding->Set(false, true);
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(prompts.shown.empty());
    const auto stored = qsxtest::walkValues(sim.peer(), "1.3.6.1.2.1.2.2.1.7." + index, "ravelo");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], wanted);
}

}  // namespace
