// The port dialogs against the simulated stack (units 1, 2 and 4), driven as a user would and
// judged by the SET requests the switch received and by what net-snmp's tools read back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "dialogs/ports/aggregator_port_table_form.h"
#include "dialogs/ports/layer2_control_form.h"
#include "dialogs/ports/port_edits.h"
#include "dialogs/ports/port_mirror_form.h"
#include "dialogs/ports/port_security_delete_form.h"
#include "dialogs/ports/port_trunk_form.h"
#include "dialogs/ports/safeguard_control_form.h"
#include "dialogs/ports/traffic_segmentation_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::dialogs::ports;

namespace qsxtest {
namespace {

using Values = std::map<std::string, std::string>;

// Prefixes the suffix with "vendorMib." and passes it to ExpandVendorOid, so each constant below
// is the full numeric OID that the recorded SETs and the get() results are keyed by.
std::string vendor(const char* oid) {
    return ExpandVendorOid(std::string("vendorMib.") + oid);
}

// Column OIDs are formed by appending ".column.instance" to these bases, e.g. kMirror + ".1.0" or
// kTrunk + ".3.5" for trunk row 5.
const std::string kMirror = vendor("11.70.6.2.10");
const std::string kTrunk = vendor("11.70.6.2.9.3.1");
const std::string kSafeguard = vendor("12.19.2");
const std::string kLayer2 = vendor("11.70.6.2.1.2");
const std::string kSecurityDelete = vendor("11.70.6.2.7.2");
const std::string kSegmentation = vendor("11.70.6.2.14.1.1");
const std::string kLacp = vendor("12.4.1.2.1.1");

// The cases show a flat index of 64 ports per unit, index = (unit - 1) * 64 + port: 65 splits to
// unit 2 port 1, and 768 to unit 12 port 64. Zero and negative indexes split to 0/0.
TEST(PortIndex, SplitsIntoUnitAndPortAndJoinsBack) {
    const struct {
        long long index;
        int unit, port;
    } cases[] = {{64, 1, 64}, {65, 2, 1}, {0, 0, 0}, {1, 1, 1}, {768, 12, 64}, {-3, 0, 0}};
    for (const auto& c : cases) {
        const UnitPort p = SplitPortIndex(c.index);
        EXPECT_EQ(p.unit, c.unit) << c.index;
        EXPECT_EQ(p.port, c.port) << c.index;
        // The join back is checked only for positive indexes, because 0 and -3 both split to 0/0
        // and cannot be told apart again.
        if (c.index > 0) {
            EXPECT_EQ(JoinPortIndex(p.unit, p.port), c.index);
        }
    }
}

// Each test in this fixture starts the simulated stack before it opens any dialog.
class PortDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // ASSERT_NO_FATAL_FAILURE ends the test at once if the simulator failed to start, so no
        // dialog is driven against a switch that is not there.
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Port numbers are 1-based, so port p is box p - 1 under the named host. Passing ticked =
    // false unticks the listed boxes instead.
    void tick(QWidget& dialog, const char* host, std::initializer_list<int> ports,
              bool ticked = true) {
        for (int p : ports)
            portBoxes(dialog, host)[static_cast<size_t>(p - 1)]->setChecked(ticked);
    }
};

// The switch holds target 8, ingress 1 and 2, egress 3; trunk 1 (enabled) has ports 9 to 12,
// trunk 2 (disabled) ports 17 and 18.
TEST_F(PortDialogs, MirrorRefusesATargetThatIsASourceOrInAnEnabledTrunk) {
    // On opening, the dialog shows the switch's held target 8 as unit 1, port 8.
    auto dialog = opened<TPortMirrorForm>();
    auto* unit = child<QLineEdit>(*dialog, "ED_Unit");
    auto* port = child<QLineEdit>(*dialog, "ED_Port");
    EXPECT_EQ(unit->text(), "1");
    EXPECT_EQ(port->text(), "8");

    // Only digits get into the edits; anything else is dropped with a beep.
    port->setText("8x");
    // The whole edit "8x" is rejected rather than trimmed, so the text stays "8" and one beep is
    // counted.
    EXPECT_EQ(port->text(), "8");
    EXPECT_EQ(prompts.beeps, 1);

    // The cases run in order on one dialog, and only the last one may write. Ports 5 and 10 break
    // the source and trunk rules. Port 0 draws two prompts. Port 28 is past unit 1's 27 ports.
    // Port 17 sits in trunk 2, which is disabled, so it is accepted.
    const struct {
        const char* port;
        std::vector<int> ingress;
        std::vector<std::string> messages;  // none: written
    } cases[] = {
        {"5", {5}, {"Target port can not be member port!"}},
        {"10", {1}, {"Target port can not be Trunk port!"}},
        {"0", {1}, {"set valid master port", "Set valid target port"}},
        {"28", {1}, {"Set valid target port"}},  // unit 1 is a QSX-5020: 27 ports
        {"17", {1}, {}},
    };
    // Every pass unticks all ingress boxes and ticks only the case's ports, so no source left over
    // from an earlier case stays ticked.
    for (const auto& c : cases) {
        prompts.shown.clear();
        for (QCheckBox* box : portBoxes(*dialog, "IngressHost"))
            box->setChecked(false);
        for (int p : c.ingress)
            portBoxes(*dialog, "IngressHost")[static_cast<size_t>(p - 1)]->setChecked(true);
        port->setText(c.port);
        click(*dialog, "btnSet");
        EXPECT_EQ(shownTexts(), c.messages) << c.port;
    }
    // Only the "17" case wrote. Its one request carries four varbinds: the target as an index, the
    // ingress list of port 1, and the egress list still holding port 3 as read from the switch.
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kMirror + ".1.0", "INTEGER", "17"},
                                      {kMirror + ".2.0", "HEX", portList({1})},
                                      {kMirror + ".3.0", "HEX", portList({3})},
                                      {kMirror + ".4.0", "INTEGER", "3"}}));
    // Reading back through net-snmp confirms the switch took target 17, not only that a request
    // was sent.
    EXPECT_EQ(get({kMirror + ".1.0"})[kMirror + ".1.0"], "17");

    // Without any source port nothing is checked further.
    prompts.shown.clear();
    for (const char* host : {"IngressHost", "EgressHost"})
        for (QCheckBox* box : portBoxes(*dialog, host))
            box->setChecked(false);
    // With both source lists empty, this refusal comes before any check on the target port.
    click(*dialog, "btnSet");
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{"Ingress Ports and Egress Ports can not be empty."});
    // The count is still 1, so the refused click added no request.
    EXPECT_EQ(sets().size(), 1u);
}

// The target's unit: stand-alone always 1, whatever the switch held; on a stack the unit the
// switch holds to start with, or any unit that exists, checked against its own port count.
TEST_F(PortDialogs, MirrorTargetUnitFollowsTheStack) {
    // The held index goes to the switch by snmpset before the dialog opens. The shown unit and
    // port come from it, and "sent" is the flat index the dialog writes.
    const struct {
        bool stacking;
        const char* held;
        const char *shownUnit, *shownPort;
        const char *unit, *port;  // typed; nullptr keeps what is shown
        const char* refusal;      // nullptr: written
        const char* sent;
    } cases[] = {
        {false, "65", "1", "1", nullptr, "5", nullptr, "5"},
        {true, "70", "2", "6", nullptr, nullptr, nullptr, "70"},
        {true, "70", "2", "6", "4", "26", nullptr, "218"},  // a QSX-4020W: 26 ports
        {true, "70", "2", "6", "4", "27", "Set valid target port", nullptr},
        {true, "70", "2", "6", "3", "1", "Set valid target port", nullptr},  // no unit 3
        {true, "70", "2", "6", "2", "2", "Target port can not be Trunk port!", nullptr},
        {true, "0", "1", "0", nullptr, "9", "Target port can not be Trunk port!", nullptr},
    };
    // Each case opens a fresh dialog, so it reads that case's held value and stacking state.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " " + (c.unit ? c.unit : "-") + "/" +
                     (c.port ? c.port : "-"));
        // The stacking text in the app state decides whether the unit edit is read-only, as
        // checked below.
        qsx::generic::AppState().stackingText = c.stacking ? "enabled" : "disabled";
        snmpset({kMirror + ".1.0", "i", c.held});
        // The count is taken after the test's own snmpset, which is also recorded, so only
        // requests from the dialog are compared against it.
        const size_t before = sets().size();
        prompts.shown.clear();
        auto dialog = opened<TPortMirrorForm>();
        auto* unit = child<QLineEdit>(*dialog, "ED_Unit");
        auto* port = child<QLineEdit>(*dialog, "ED_Port");
        // Worked examples: held 70 = 64 + 6 shows as unit 2 port 6. Stand-alone, held 65 shows as
        // unit 1 port 1 instead of unit 2. Held 0 shows as unit 1 port 0.
        EXPECT_EQ(unit->text(), c.shownUnit);
        EXPECT_EQ(port->text(), c.shownPort);
        EXPECT_EQ(unit->isReadOnly(), !c.stacking);
        if (c.unit)
            unit->setText(c.unit);
        if (c.port)
            port->setText(c.port);
        click(*dialog, "btnSet");
        if (c.refusal) {
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(sets().size(), before);
        } else {
            EXPECT_TRUE(shownTexts().empty());
            ASSERT_EQ(sets().size(), before + 1);
            // Unit 4 port 26 goes out as (4 - 1) * 64 + 26 = 218. Stand-alone, port 5 goes out as
            // plain 5. Unit 2 port 2 (index 66) is refused as a trunk port, and so is unit 1 port
            // 9, a member of enabled trunk 1.
            EXPECT_EQ(sets().back()[0], (RecordedVarbind{kMirror + ".1.0", "INTEGER", c.sent}));
        }
    }
}

// Each case trips exactly one check, and every case is expected to show that one message and
// nothing else.
TEST_F(PortDialogs, TrunkAddRefusesWrongMembers) {
    auto dialog = opened<TPortTrunkForm>();
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Unit")->text(), "1");
    const struct {
        const char* index;
        const char* port;
        std::vector<int> members;
        const char* message;
    } cases[] = {
        {"", "1", {1, 2}, "The index should not be empty."},
        {"1", "1", {1, 2}, "The Index must be different!"},
        {"5", "", {1, 2}, "The Port should not be empty."},
        {"5", "28", {1, 2}, "set valid master port"},
        {"5", "9", {9, 10}, "The master port must be different!"},
        {"5", "1", {2, 3}, "Master port must be checked."},
        {"5", "1", {1}, "You must choose at least two members!"},
        {"5", "1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "The trunk member can't over eight!"},
    };
    // The member boxes are reset each pass, and the trunk type is set to "static" each time, so
    // only the field named in the case's message is wrong.
    for (const auto& c : cases) {
        prompts.shown.clear();
        for (QCheckBox* box : portBoxes(*dialog, "MemberHost"))
            box->setChecked(false);
        for (int p : c.members)
            portBoxes(*dialog, "MemberHost")[static_cast<size_t>(p - 1)]->setChecked(true);
        child<QLineEdit>(*dialog, "ED_Index")->setText(c.index);
        child<QLineEdit>(*dialog, "ED_Port")->setText(c.port);
        choose(*dialog, "CB_TrunkType", "static");
        click(*dialog, "btnAdd");
        // The nine-member case is the last one to tick boxes, which the checks after the loop rely
        // on.
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message}) << c.message;
    }
    // The ninth ticked box is unticked again.
    EXPECT_TRUE(portBoxes(*dialog, "MemberHost")[7]->isChecked());
    EXPECT_FALSE(portBoxes(*dialog, "MemberHost")[8]->isChecked());
    // No add got through, so no SET was sent.
    EXPECT_TRUE(sets().empty());

    // The boxes left ticked are 1 to 8 with master port 1, so those checks pass. The index is set
    // again, so the empty trunk type is the first problem found.
    prompts.shown.clear();
    child<QLineEdit>(*dialog, "ED_Index")->clear();
    choose(*dialog, "CB_TrunkType", "");
    child<QLineEdit>(*dialog, "ED_Index")->setText("5");
    click(*dialog, "btnAdd");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Please choose trunk type."});
}

// One trunk is added, then trunk 3 is changed and trunk 2 deleted, each judged by the recorded
// requests and by what is read back.
TEST_F(PortDialogs, TrunkCreatedEnabledChangedAndDeleted) {
    auto dialog = opened<TPortTrunkForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    child<QLineEdit>(*dialog, "ED_Index")->setText("5");
    child<QLineEdit>(*dialog, "ED_Name")->setText("lab");
    child<QLineEdit>(*dialog, "ED_Port")->setText("1");
    // Choosing "lacp" and "enable" gives column 6 the value 3 and, in the second request, column 7
    // the value 1.
    choose(*dialog, "CB_TrunkType", "lacp");
    choose(*dialog, "CB_Status", "enable");
    tick(*dialog, "MemberHost", {1, 2});
    click(*dialog, "btnAdd");
    EXPECT_TRUE(shownTexts().empty());
    auto recorded = sets();
    ASSERT_EQ(recorded.size(), 2u);
    // The add takes two requests. The first writes the name as hex, the master port index 1, the
    // member list, column 6 and column 7 at 4. The second ends by setting column 7 to 1.
    EXPECT_EQ(recorded[0], (RecordedSet{{kTrunk + ".2.5", "HEX", hexOf("lab")},
                                        {kTrunk + ".3.5", "INTEGER", "1"},
                                        {kTrunk + ".4.5", "HEX", portList({1, 2})},
                                        {kTrunk + ".6.5", "INTEGER", "3"},
                                        {kTrunk + ".7.5", "INTEGER", "4"}}));
    // After both requests, the new row's column 7 reads back as 1.
    EXPECT_EQ(recorded[1].back(), (RecordedVarbind{kTrunk + ".7.5", "INTEGER", "1"}));
    Values values = get({kTrunk + ".1.5", kTrunk + ".3.5", kTrunk + ".7.5"});
    EXPECT_EQ(values[kTrunk + ".1.5"], "5");
    EXPECT_EQ(values[kTrunk + ".3.5"], "1");
    EXPECT_EQ(values[kTrunk + ".7.5"], "1");

    // Trunk 3's master lies on unit 2: a change keeps it there.
    ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    // Rows are selected only once the dialog reports no busy work, so the list has been reloaded
    // from the switch after the add.
    view->SelectRow(rowOf(view, "3"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Unit")->text(), "2");
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Port")->text(), "2");
    EXPECT_EQ(child<QComboBox>(*dialog, "CB_Status")->currentText(), "enable");
    EXPECT_FALSE(child<QLineEdit>(*dialog, "ED_Index")->isEnabled());
    choose(*dialog, "CB_Status", "disable");
    click(*dialog, "btnSet");
    recorded = sets();
    ASSERT_EQ(recorded.size(), 3u);
    // Unit 2 port 2 is written back as index 64 + 2 = 66, so the master stays on unit 2.
    EXPECT_EQ(recorded[2][1], (RecordedVarbind{kTrunk + ".3.3", "INTEGER", "66"}));
    // Choosing "disable" turns into 2 in column 7 for row 3.
    EXPECT_EQ(recorded[2].back(), (RecordedVarbind{kTrunk + ".7.3", "INTEGER", "2"}));

    // Delete sends the destroy value alone.
    ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    // The wait again lets the reload after the change finish before row 2 is taken.
    view->SelectRow(rowOf(view, "2"));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 4u);
    // The delete request holds only column 7 at 6, with no other columns of the row.
    EXPECT_EQ(sets()[3], (RecordedSet{{kTrunk + ".7.2", "INTEGER", "6"}}));
    // The row is gone from the switch: net-snmp reports noSuchInstance.
    EXPECT_EQ(get({kTrunk + ".7.2"})[kTrunk + ".7.2"], "noSuchInstance");
}

// On a stack a new trunk's master may lie on any unit that exists, within its port count;
// stand-alone the unit is 1, whatever the switch held.
TEST_F(PortDialogs, TrunkMasterUnitFollowsTheStack) {
    // By default the fixture's state is a stack, so the unit edit starts out editable.
    auto dialog = opened<TPortTrunkForm>();
    auto* unit = child<QLineEdit>(*dialog, "ED_Unit");
    EXPECT_FALSE(unit->isReadOnly());
    // The member boxes run across units 64 per unit, so box 193 is unit 4 port 1 (3 * 64 + 1).
    // Unit 4 port 27 is past that unit's count, and unit 3 is not in the stack.
    const struct {
        const char *index, *unit, *port;
        std::vector<int> members;
        const char* refusal;
    } cases[] = {
        {"6", "4", "27", {219, 220}, "set valid master port"},  // a QSX-4020W: 26 ports
        {"6", "3", "1", {129, 130}, "set valid master port"},   // no unit 3
        {"6", "4", "1", {193, 194}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.port);
        prompts.shown.clear();
        for (QCheckBox* box : portBoxes(*dialog, "MemberHost"))
            box->setChecked(false);
        for (int p : c.members)
            portBoxes(*dialog, "MemberHost")[static_cast<size_t>(p - 1)]->setChecked(true);
        type(*dialog, "ED_Index", c.index);
        unit->setText(c.unit);
        type(*dialog, "ED_Port", c.port);
        choose(*dialog, "CB_TrunkType", "static");
        choose(*dialog, "CB_Status", "disable");
        click(*dialog, "btnAdd");
        if (c.refusal)
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
        else
            EXPECT_TRUE(shownTexts().empty());
    }
    // Only the unit 4 port 1 case was accepted, so exactly one request went out.
    ASSERT_EQ(sets().size(), 1u);
    // Varbind 1 is the master port, written as 3 * 64 + 1 = 193.
    EXPECT_EQ(sets()[0][1], (RecordedVarbind{kTrunk + ".3.6", "INTEGER", "193"}));

    // Stand-alone, trunk 3's master (66) shows as unit 1 and goes out there.
    qsx::generic::AppState().stackingText = "disabled";
    // The dialog is opened again, so it picks up the stand-alone state set on the line above.
    dialog = opened<TPortTrunkForm>();
    unit = child<QLineEdit>(*dialog, "ED_Unit");
    // Stand-alone, the unit edit is read-only, and trunk 3's master 66 (unit 2 port 2) is shown as
    // unit 1 port 2.
    EXPECT_TRUE(unit->isReadOnly());
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "3"));
    EXPECT_EQ(unit->text(), "1");
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Port")->text(), "2");
    tick(*dialog, "MemberHost", {2, 3});
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 2u);
    // The change writes the master as plain port 2 on unit 1, not as 66.
    EXPECT_EQ(sets()[1][1], (RecordedVarbind{kTrunk + ".3.3", "INTEGER", "2"}));
}

// The falling threshold read is 50: one lowered below it goes first.
TEST_F(PortDialogs, SafeguardWritesTheThresholdsInAnOrderTheSwitchTakes) {
    // The switch starts at rising 80 and falling 50. "order" lists the column written in each of
    // two one-varbind requests: .2.0 (falling) first when it drops to 30, .1.0 (rising) first
    // otherwise.
    const struct {
        const char* rising;
        const char* falling;
        std::vector<std::string> order;
    } cases[] = {
        {"90", "30", {".2.0", ".1.0"}},
        {"95", "60", {".1.0", ".2.0"}},
    };
    for (const auto& c : cases) {
        // This count is taken before the dialog opens in each pass, so the reset SET at the end of
        // the earlier pass is not counted.
        const size_t before = sets().size();
        auto dialog = opened<TSafeguardCtrlForm>();
        auto* set = child<QPushButton>(*dialog, "btnSet");
        // Set stays disabled until at least one field's box is ticked.
        EXPECT_FALSE(set->isEnabled());
        child<QCheckBox>(*dialog, "CB_Rising")->setChecked(true);
        child<QCheckBox>(*dialog, "CB_Falling")->setChecked(true);
        EXPECT_TRUE(set->isEnabled());
        child<QLineEdit>(*dialog, "ED_Rising")->setText(c.rising);
        child<QLineEdit>(*dialog, "ED_Falling")->setText(c.falling);
        click(*dialog, "btnSet");
        const auto recorded = sets();
        ASSERT_EQ(recorded.size(), before + 2) << c.falling;
        // Each threshold goes in a request of its own, and the order of those requests is what
        // this case checks.
        for (size_t k = 0; k < 2; ++k) {
            ASSERT_EQ(recorded[before + k].size(), 1u);
            EXPECT_EQ(recorded[before + k][0].oid, kSafeguard + c.order[k]) << c.falling;
        }
        Values values = get({kSafeguard + ".1.0", kSafeguard + ".2.0"});
        EXPECT_EQ(values[kSafeguard + ".1.0"], c.rising);
        EXPECT_EQ(values[kSafeguard + ".2.0"], c.falling);
        // Back to 80 and 50 for the next case.
        snmpset({kSafeguard + ".2.0", "i", "50", kSafeguard + ".1.0", "i", "80"});
    }

    // Check All ticks both boxes, which enables Set.
    auto dialog = opened<TSafeguardCtrlForm>();
    click(*dialog, "btnCheckAll");
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
    child<QLineEdit>(*dialog, "ED_Falling")->setText("19");
    const size_t before = sets().size();
    click(*dialog, "btnSet");
    // A falling value of 19 is below the allowed 20 to 100, so the prompt appears and no request
    // is added.
    EXPECT_EQ(shownTexts().back(), "Falling Threshold should between 20-100");
    // Clear Checks unticks everything, which disables Set again.
    click(*dialog, "btnClearChecks");
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
    EXPECT_EQ(sets().size(), before);
}

// The switch's web server is enabled (port 80), its telnet server disabled.
TEST_F(PortDialogs, Layer2WritesOnlyTheTickedFields) {
    auto dialog = opened<TLayer2ControlForm>();
    auto* webBox = child<QCheckBox>(*dialog, "CB_WebPort");
    auto* telnetBox = child<QCheckBox>(*dialog, "CB_TelnetPort");
    // The web port edit is filled from the switch. The telnet port box and edit are disabled
    // because telnet is disabled.
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_WebPort")->text(), "80");
    EXPECT_TRUE(webBox->isEnabled());
    EXPECT_FALSE(telnetBox->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "ED_TelnetPort")->isEnabled());
    // Check All ticks only boxes that are enabled, so the web port is ticked, the telnet port is
    // not, and IP auto config is.
    click(*dialog, "btnCheckAll");
    EXPECT_TRUE(webBox->isChecked());
    EXPECT_FALSE(telnetBox->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "CB_IpAutoConfig")->isChecked());
    click(*dialog, "btnClearChecked");

    // Nothing ticked: nothing goes, and the memo says so.
    click(*dialog, "btnSet");
    // With nothing ticked, Set sends no request and only writes a line to the memo.
    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(child<QPlainTextEdit>(*dialog, "Memo1")
                    ->toPlainText()
                    .endsWith("Nothing is ticked: nothing was sent."));

    // An empty ticked field stops everything.
    child<QCheckBox>(*dialog, "CB_FdbVlan")->setChecked(true);
    // A ticked field with an empty edit blocks the whole write, not just that field.
    child<QLineEdit>(*dialog, "ED_FdbVlan")->clear();
    click(*dialog, "btnSet");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Some Checked fields are empty."});
    EXPECT_TRUE(sets().empty());
    child<QCheckBox>(*dialog, "CB_FdbVlan")->setChecked(false);

    // Disabling the web server: its port is read again after a pause, never written.
    child<QCheckBox>(*dialog, "CB_IgmpSnooping")->setChecked(true);
    // Two fields are ticked and both set to "disabled".
    choose(*dialog, "IgmpSnooping", "disabled");
    child<QCheckBox>(*dialog, "CB_WebState")->setChecked(true);
    choose(*dialog, "WebState", "disabled");
    // Disabling the web state at once disables the web port box, so the web port cannot go out
    // with it.
    EXPECT_FALSE(webBox->isEnabled());
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    // Both ticked fields go in one request, each as 2, and the web port is not part of it.
    EXPECT_EQ(sets()[0], (RecordedSet{{kLayer2 + ".2.0", "INTEGER", "2"},
                                      {kLayer2 + ".13.1.0", "INTEGER", "2"}}));

    // Telnet enabled with its port ticked: the port list goes in a request of its own.
    ASSERT_TRUE(waitUntil([&] { return child<QPushButton>(*dialog, "btnSet")->isEnabled(); }));
    // Set is disabled while the web port is being re-read after the pause. The wait lets that
    // finish before the next write.
    click(*dialog, "btnClearChecked");
    child<QCheckBox>(*dialog, "CB_TelnetState")->setChecked(true);
    choose(*dialog, "TelnetState", "enabled");
    ASSERT_TRUE(telnetBox->isEnabled());
    telnetBox->setChecked(true);
    child<QLineEdit>(*dialog, "ED_TelnetPort")->setText("2323");
    click(*dialog, "btnSet");
    // Telnet state and telnet port make two separate requests, state first.
    ASSERT_EQ(sets().size(), 3u);
    // "enabled" for telnet state goes out as 3 in the first request. The port, 2323, follows alone
    // in the next one.
    EXPECT_EQ(sets()[1], (RecordedSet{{kLayer2 + ".14.1.0", "INTEGER", "3"}}));
    EXPECT_EQ(sets()[2], (RecordedSet{{kLayer2 + ".14.2.0", "INTEGER", "2323"}}));
    EXPECT_EQ(get({kLayer2 + ".14.2.0"})[kLayer2 + ".14.2.0"], "2323");
}

// Stand-alone the port lies on unit 1, whatever the switch held (here unit 2, port 1).
TEST_F(PortDialogs, PortSecurityDeleteChecksPortAndMac) {
    // Stand-alone with only unit 1 (27 ports) in the state, so port checks use unit 1's count.
    auto& state = qsx::generic::AppState();
    state.stackingText = "disabled";
    state.units = {{1, "QSX-5020"}};
    // Held 65 is unit 2 port 1, but stand-alone it shows as unit 1 port 1, with the unit edit
    // read-only.
    snmpset({kSecurityDelete + ".2.0", "i", "65"});
    auto dialog = opened<TPrtSecDelCtrlForm>();
    auto* unit = child<QLineEdit>(*dialog, "ED_Unit");
    auto* port = child<QLineEdit>(*dialog, "ED_Port");
    EXPECT_EQ(unit->text(), "1");
    EXPECT_EQ(port->text(), "1");
    EXPECT_TRUE(unit->isReadOnly());
    // Each case breaks one rule. An empty VLAN name, port 28 on a 27-port unit, an 11-digit MAC
    // and a MAC with a non-hex "G" are each refused with their own message.
    const struct {
        const char* vlan;
        const char* port;
        const char* mac;
        const char* message;
    } cases[] = {
        {"", "5", "001122334455", "You should input VLAN name."},
        {"default", "28", "001122334455", "You should input valid port."},
        {"default", "5", "00112233445", "You should input valid MAC address."},
        {"default", "5", "00112233445G", "You should input valid MAC address."},
    };
    for (const auto& c : cases) {
        prompts.shown.clear();
        child<QLineEdit>(*dialog, "ED_Vlan")->setText(c.vlan);
        port->setText(c.port);
        child<QLineEdit>(*dialog, "ED_Mac")->setText(c.mac);
        click(*dialog, "btnSet");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message}) << c.message;
    }
    // Only the test's own snmpset has been recorded so far, since every case was refused.
    EXPECT_EQ(sets().size(), 1u);  // the switch's port set by the test
    port->setText("28");
    click(*dialog, "btnSet");
    // Refusing port 28 also resets both the unit and port edits to 0.
    EXPECT_EQ(unit->text(), "0");
    EXPECT_EQ(port->text(), "0");

    prompts.shown.clear();
    port->setText("27");
    child<QLineEdit>(*dialog, "ED_Mac")->setText("001122334455");
    // Port 27 with a 12-digit hex MAC passes every check, and the VLAN is still "default" from the
    // cases.
    click(*dialog, "btnSet");
    EXPECT_TRUE(shownTexts().empty());
    ASSERT_EQ(sets().size(), 2u);
    // The request writes the VLAN name as hex, port 27 as a plain number on unit 1, the MAC as
    // hex, and column 4 as 2.
    EXPECT_EQ(sets()[1], (RecordedSet{{kSecurityDelete + ".1.0", "HEX", hexOf("default")},
                                      {kSecurityDelete + ".2.0", "INTEGER", "27"},
                                      {kSecurityDelete + ".3.0", "HEX", "001122334455"},
                                      {kSecurityDelete + ".4.0", "INTEGER", "2"}}));
}

// On a stack the port's unit is any unit that exists, its port within that unit's count.
TEST_F(PortDialogs, PortSecurityDeleteOnAStackChecksTheUnitsPortCount) {
    // Held 70 shows as unit 2 port 6, and on a stack the unit edit is editable.
    snmpset({kSecurityDelete + ".2.0", "i", "70"});
    auto dialog = opened<TPrtSecDelCtrlForm>();
    auto* unit = child<QLineEdit>(*dialog, "ED_Unit");
    EXPECT_EQ(unit->text(), "2");
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Port")->text(), "6");
    EXPECT_FALSE(unit->isReadOnly());
    // Unit 2 has 50 ports, so 51 is refused. Unit 3 and unit 13 are refused. Unit 2 port 50 goes
    // out as 64 + 50 = 114, and unit 4 port 26 as 192 + 26 = 218.
    const struct {
        const char *unit, *port;
        const char* sent;  // nullptr: refused
    } cases[] = {
        {"2", "51", nullptr},  // a QSX-5040: 50 ports
        {"3", "1", nullptr},   // no unit 3
        {"13", "1", nullptr}, {"2", "50", "114"}, {"4", "26", "218"},
    };
    // VLAN and MAC are set once and are valid, so only the unit and port decide each case.
    type(*dialog, "ED_Vlan", "default");
    type(*dialog, "ED_Mac", "001122334455");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.port);
        // The count before each case lets a refused case be checked for adding nothing and an
        // accepted one for adding exactly one request.
        const size_t before = sets().size();
        prompts.shown.clear();
        unit->setText(c.unit);
        type(*dialog, "ED_Port", c.port);
        click(*dialog, "btnSet");
        if (!c.sent) {
            EXPECT_EQ(shownTexts(), std::vector<std::string>{"You should input valid port."});
            EXPECT_EQ(sets().size(), before);
            continue;
        }
        EXPECT_TRUE(shownTexts().empty());
        ASSERT_EQ(sets().size(), before + 1);
        EXPECT_EQ(sets().back()[1], (RecordedVarbind{kSecurityDelete + ".2.0", "INTEGER", c.sent}));
    }
}

TEST_F(PortDialogs, TrafficSegmentationWritesTheSelectedPortsForwardList) {
    // The dialog is made and shown directly instead of through opened<>, so its first walk is
    // still running when Refresh is clicked.
    auto dialog = std::make_unique<TTrafficSegmentationForm>(nullptr);
    dialog->show();
    // The first walk is still running.
    click(*dialog, "btnRefresh");
    // A refresh asked for while the walk runs is refused with this prompt.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Refresh not complete"});
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    // Once the walk is done, the count label matches the list's rows, and Set stays disabled with
    // no row selected.
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count")->text(), QString::number(view->RowCount()));
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
    // Row 66 is unit 2 port 2. Its forward list as read from the switch ticks box 0, which is port
    // 1.
    view->SelectRow(rowOf(view, "66"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Unit")->text(), "2");
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Port")->text(), "2");
    ASSERT_TRUE(portBoxes(*dialog, "ForwardHost")[0]->isChecked());
    for (QCheckBox* box : portBoxes(*dialog, "ForwardHost"))
        box->setChecked(false);
    // Boxes 65 and 70 are unit 2 ports 1 and 6 in the 64-per-unit layout.
    tick(*dialog, "ForwardHost", {65, 70});
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    // Only the selected row's forward list is written, as a hex port list indexed by 66.
    EXPECT_EQ(sets()[0], (RecordedSet{{kSegmentation + ".2.66", "HEX", portList({65, 70})}}));
    EXPECT_EQ(get({kSegmentation + ".2.66"})[kSegmentation + ".2.66"], portList({65, 70}));
    // After the write, the port edit is emptied.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_Port")->text().isEmpty());
}

// Every port's actor admin state is 0xA0: lacpActivity and aggregation.
TEST_F(PortDialogs, AggregatorStateBitsAndPartnerSystemId) {
    // Edit is enabled only while a row is selected.
    auto dialog = opened<TAggregatorPortTableForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnEdit")->isEnabled());
    view->SelectRow(rowOf(view, "5"));
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnEdit")->isEnabled());
    auto* activity = child<QCheckBox>(*dialog, "CB_ActorAdmin0");
    EXPECT_EQ(activity->text(), "lacpActivity");
    // The boxes number the bits from the top, so 0xA0 ticks box 0 (0x80) and box 2 (0x20).
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(
            child<QCheckBox>(*dialog, ("CB_ActorAdmin" + std::to_string(bit)).c_str())->isChecked(),
            bit == 0 || bit == 2)
            << bit;

    // An 11-digit partner system ID is refused, and no request goes out.
    child<QLineEdit>(*dialog, "ED_PartnerSystemId")->setText("00112233445");
    click(*dialog, "btnEdit");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Invalid MAC address"});
    EXPECT_TRUE(sets().empty());

    child<QLineEdit>(*dialog, "ED_PartnerSystemId")->setText("001122334455");
    // Ticking box 1 adds 0x40, so the state written becomes 0xA0 + 0x40 = 0xE0, as read back
    // below.
    child<QCheckBox>(*dialog, "CB_ActorAdmin1")->setChecked(true);
    click(*dialog, "btnEdit");
    ASSERT_EQ(sets().size(), 1u);
    Values values = get({kLacp + ".8.5", kLacp + ".20.5"});
    EXPECT_EQ(values[kLacp + ".8.5"], "001122334455");
    EXPECT_EQ(values[kLacp + ".20.5"], "E0");

    // Refresh and leaving the row untick every box and empty the edits.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // Once the refresh after the write has finished, row 5 is selected again and then nothing is
    // selected (-1), which clears the state boxes and the partner edit.
    view->SelectRow(rowOf(view, "5"));
    view->SelectRow(-1);
    EXPECT_FALSE(activity->isChecked());
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_PartnerSystemId")->text().isEmpty());
}

}  // namespace
}  // namespace qsxtest
