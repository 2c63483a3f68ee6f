// The VLAN dialogs against the simulated stack (units 1, 2 and 4), driven as a user would and
// judged by the SET requests the switch received and by what net-snmp's tools read back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "binding/list_view.h"
#include "catalog/menu_tree.h"
#include "device/port_selector.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/progress.h"
#include "dialogs/pattern/table_dialog.h"
#include "dialogs/vlan/double_vlan_form.h"
#include "dialogs/vlan/double_vlan_state_form.h"
#include "dialogs/vlan/guest_vlan_form.h"
#include "dialogs/vlan/protocol_vlan_form.h"
#include "dialogs/vlan/vlan_current_table_form.h"
#include "dialogs/vlan/vlan_general_info_form.h"
#include "dialogs/vlan/vlan_port_information_form.h"
#include "dialogs/vlan/vlan_static_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::catalog;
using namespace qsx::dialogs;

namespace qsxtest {
namespace {

using Values = std::map<std::string, std::string>;

// Static VLAN rows are addressed as kStatic + ".column.vlanId". In the sets below, column 1
// carries the name, 2 the egress ports, 3 the forbidden ports, 4 the untagged ports and 5 the row
// status (4 creates, 6 deletes, 1 is sent with a change).
const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
// Port VLAN rows are keyed by port number, as in ".1.70".
const std::string kPortVlan = "1.3.6.1.2.1.17.7.1.4.5.1";
// The vendor tables are spelled relative to vendorMib and made numeric by ExpandVendorOid.
const std::string kProtocol = ExpandVendorOid("vendorMib.12.16.1.1.1");
const std::string kGuest = ExpandVendorOid("vendorMib.12.30.1");
// This is a scalar (.0). Writing 2 to it is what the dialogs below treat as a state that cannot be
// configured.
const std::string kDoubleState = ExpandVendorOid("vendorMib.12.28.1.1.0");

// Every test starts the simulated switch. ASSERT_NO_FATAL_FAILURE ends the test in SetUp if
// startSim fails fatally, so no test body runs without a switch.
class VlanDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
};

// For each class name there must be a main-menu entry that opens it as a dialog, with a caption
// prefix, and the factory must know the name. Names have to match exactly as registered.
TEST_F(VlanDialogs, EveryVlanCommandOfTheMenuOpensItsDialog) {
    for (const char* name : {"TVLanGeneralInfoForm", "TVLanPortInfomationForm", "TVlanStaticForm",
                             "TVLanCurrentTableForm", "TProtocolVlanForm", "TGuestVlanForm",
                             "TDoubleVLANForm", "TDVStateForm"}) {
        const auto& entries = MainMenuEntries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& e) {
            return e.action == MenuAction::Dialog && std::string(e.target) == name;
        });
        ASSERT_NE(entry, entries.end()) << name;
        EXPECT_NE(entry->captionPrefix, nullptr) << name;
        EXPECT_NE(FindDialog(name), nullptr) << name;
    }
}

// Setting existing VLAN 200 takes two requests. The first carries name, egress, untagged and
// status; the forbidden ports go alone with status 1 in a second. Box indexes are port minus 1, 64
// per unit: box 80 is unit 2 port 17, i.e. port (2−1)×64+17 = 81, and box 4 is port 5.
TEST_F(VlanDialogs, StaticVlanSetWritesMembersThenForbiddenPortsAlone) {
    auto dialog = opened<TVlanStaticForm>();
    auto* view = child<ListView>(*dialog, "LV_dot1qVlanStaticEntry");
    // Four VLAN rows at start. The delete test below expects four again once its added row is
    // gone.
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count2")->text(), "4");
    view->SelectRow(rowOf(view, "200"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_VLANName")->text(), "voice");
    // Add stays disabled while an existing row is selected.
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
    portBoxes(*dialog, "EgressHost")[80]->setChecked(true);    // unit 2, port 17
    portBoxes(*dialog, "ForbiddenHost")[4]->setChecked(true);  // unit 1, port 5
    click(*dialog, "btnSet");

    const auto recorded = sets();
    ASSERT_EQ(recorded.size(), 2u);
    // Column 3 is absent from the first request: forbidden ports are never mixed with the members.
    EXPECT_EQ(oidsOf(recorded[0]),
              (std::vector<std::string>{kStatic + ".1.200", kStatic + ".2.200", kStatic + ".4.200",
                                        kStatic + ".5.200"}));
    // voice had ports 25 and 65 to 76, and port 24 forbidden.
    std::vector<int> egress = {25};
    for (int p = 65; p <= 76; ++p)
        egress.push_back(p);
    egress.push_back(81);
    EXPECT_EQ(recorded[0][1].value, portList(egress));
    // The forbidden list is the existing port 24 plus the newly ticked port 5, followed by status
    // 1.
    EXPECT_EQ(recorded[1], (RecordedSet{{kStatic + ".3.200", "HEX", portList({5, 24})},
                                        {kStatic + ".5.200", "INTEGER", "1"}}));
    // Wait for the dialog to finish reading back before comparing with what snmpget sees.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(get({kStatic + ".3.200"})[kStatic + ".3.200"], portList({5, 24}));
}

// A VLAN created with member and untagged ports on two units, read back with snmpget, shown
// by the current table, and deleted.
TEST_F(VlanDialogs, StaticVlanCreatedAcrossUnitsAndDeleted) {
    // Adding sends one request with columns 1, 2, 4 and 5 only. The name is hex-encoded, egress is
    // ports 3 and 69 (box 68 = (2−1)×64+5), untagged is port 3 and status is 4. The forbidden tick
    // on box 192 (port 193) is dropped, so the switch reads back an empty forbidden list.
    auto dialog = opened<TVlanStaticForm>();
    auto* view = child<ListView>(*dialog, "LV_dot1qVlanStaticEntry");
    child<QLineEdit>(*dialog, "ED_VLANID")->setText("500");
    child<QLineEdit>(*dialog, "ED_VLANName")->setText("lab2");
    portBoxes(*dialog, "EgressHost")[2]->setChecked(true);   // unit 1, port 3
    portBoxes(*dialog, "EgressHost")[68]->setChecked(true);  // unit 2, port 5
    portBoxes(*dialog, "UntaggedHost")[2]->setChecked(true);
    portBoxes(*dialog, "ForbiddenHost")[192]->setChecked(true);  // never sent on add
    click(*dialog, "btnAdd");

    auto recorded = sets();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], (RecordedSet{{kStatic + ".1.500", "HEX", hexOf("lab2")},
                                        {kStatic + ".2.500", "HEX", portList({3, 69})},
                                        {kStatic + ".4.500", "HEX", portList({3})},
                                        {kStatic + ".5.500", "INTEGER", "4"}}));
    // A successful add empties the VLAN ID field.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_VLANID")->text().isEmpty());
    Values values = get({kStatic + ".2.500", kStatic + ".3.500", kStatic + ".4.500"});
    EXPECT_EQ(values[kStatic + ".2.500"], portList({3, 69}));
    EXPECT_EQ(values[kStatic + ".3.500"], portList({}));
    EXPECT_EQ(values[kStatic + ".4.500"], portList({3}));

    // The switch forwards by it now: the current table shows its ports.
    {
        // The current table is opened in its own scope, so it is destroyed before the static
        // dialog is used again.
        auto current = opened<TVLanCurrentTableForm>();
        auto* currentView = child<ListView>(*current, "ListView1");
        currentView->SelectRow(rowOf(currentView, "500", 1));
        ASSERT_GE(currentView->SelectedRow(), 0);
        const auto& egressBoxes = portBoxes(*current, "EgressHost");
        // Only ports 3 and 69 show as members; port 1 (box 0) does not.
        for (size_t k : {0u, 2u, 68u})
            EXPECT_EQ(egressBoxes[k]->isChecked(), k != 0) << k;
        EXPECT_TRUE(portBoxes(*current, "UntaggedHost")[2]->isChecked());
        // Boxes in the current table only display state: they ignore mouse clicks.
        EXPECT_TRUE(egressBoxes[2]->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Selecting no row clears the boxes again.
        currentView->SelectRow(-1);
        EXPECT_FALSE(egressBoxes[2]->isChecked());
    }

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    view->SelectRow(rowOf(view, "500"));
    // Delete sends the name and status 6. recorded[0] is still the add, so the delete is
    // recorded[1]. Afterwards the row is gone from the switch and the count returns to 4.
    click(*dialog, "btnDelete");
    recorded = sets();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[1], (RecordedSet{{kStatic + ".1.500", "HEX", hexOf("lab2")},
                                        {kStatic + ".5.500", "INTEGER", "6"}}));
    EXPECT_EQ(get({kStatic + ".5.500"})[kStatic + ".5.500"], "noSuchInstance");
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count2")->text(), "4");
}

// Leaving a row empties the whole form, port selectors included: a VLAN added next starts
// from no ports. A VLAN ID that is missing or no number is refused before anything is sent.
TEST_F(VlanDialogs, StaticVlanAddedAfterLeavingARowTakesNoPortsOfIt) {
    auto dialog = opened<TVlanStaticForm>();
    auto* view = child<ListView>(*dialog, "LV_dot1qVlanStaticEntry");
    // VLAN 1 has ports on every unit, so box 0 is ticked before the row is left.
    view->SelectRow(rowOf(view, "1"));  // "default", with ports on every unit
    ASSERT_TRUE(portBoxes(*dialog, "EgressHost")[0]->isChecked());
    // Deselecting must clear all three selectors and re-enable the ID field, or the next add would
    // inherit VLAN 1's ports.
    view->SelectRow(-1);
    for (const char* host : {"EgressHost", "ForbiddenHost", "UntaggedHost"})
        for (QCheckBox* box : portBoxes(*dialog, host))
            ASSERT_FALSE(box->isChecked()) << host;
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_VLANID")->isEnabled());

    // Empty text, letters, 0 and 4095 each give the same prompt and send nothing. Only 1 to 4094
    // is allowed.
    for (const char* id : {"", "abc", "0", "4095"}) {
        prompts.shown.clear();
        child<QLineEdit>(*dialog, "ED_VLANID")->setText(id);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(),
                  std::vector<std::string>{"Please input a VLAN ID between 1 and 4094."})
            << id;
    }
    EXPECT_TRUE(sets().empty());

    // The add after leaving the row sends empty egress and untagged lists.
    child<QLineEdit>(*dialog, "ED_VLANID")->setText("400");
    child<QLineEdit>(*dialog, "ED_VLANName")->setText("lab4");
    click(*dialog, "btnAdd");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kStatic + ".1.400", "HEX", hexOf("lab4")},
                                      {kStatic + ".2.400", "HEX", portList({})},
                                      {kStatic + ".4.400", "HEX", portList({})},
                                      {kStatic + ".5.400", "INTEGER", "4"}}));
}

// Which columns an add sends depends on the chosen type. Columns 2 and 3 are always sent, 4 only
// when an advertisement is chosen (the ipV6 case), 5 and 6 only for userDefined, and 7, the row
// status 4, always last. The user-protocol text and the encapsulation are filled in every case to
// show that disabled controls are not sent.
TEST_F(VlanDialogs, ProtocolVlanSendsWhatItsTypeUses) {
    auto dialog = opened<TProtocolVlanForm>();
    const struct {
        const char* index;
        const char* type;
        const char* advertisement;         // "" for none chosen
        std::vector<std::string> columns;  // the columns sent, by number
    } cases[] = {
        {"600", "protocol-ip", "", {"2", "3", "7"}},
        {"601", "protocol-ipV6", "enabled", {"2", "3", "4", "7"}},
        {"602", "protocol-userDefined", "", {"2", "3", "5", "6", "7"}},
    };
    size_t count = 0;
    for (const auto& c : cases) {
        // Each case first waits until the dialog is ready again after the previous add.
        ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
        child<QLineEdit>(*dialog, "Index")->setText(c.index);
        child<QLineEdit>(*dialog, "Name")->setText("p");
        choose(*dialog, "ProtocolType", c.type);
        choose(*dialog, "Advertisement", c.advertisement);
        // Whatever the disabled controls show.
        child<QLineEdit>(*dialog, "UserProtocol")->setText("34525");
        choose(*dialog, "EncapType", "snap");
        EXPECT_EQ(child<QLineEdit>(*dialog, "UserProtocol")->isEnabled(),
                  std::string(c.type) == "protocol-userDefined");
        click(*dialog, "btnAdd");
        const auto recorded = sets();
        // Each add must add exactly one request, so the running count tracks the total.
        ASSERT_EQ(recorded.size(), ++count) << c.type;
        std::vector<std::string> expected;
        for (const auto& column : c.columns)
            expected.push_back(kProtocol + "." + column + "." + c.index);
        EXPECT_EQ(oidsOf(recorded.back()), expected) << c.type;
        EXPECT_EQ(recorded.back().back().value, "4") << c.type;
    }
    // Row 602 reads back the typed protocol 34525 and 3 for the "snap" encapsulation.
    Values values = get({kProtocol + ".5.602", kProtocol + ".6.602"});
    EXPECT_EQ(values[kProtocol + ".5.602"], "34525");
    EXPECT_EQ(values[kProtocol + ".6.602"], "3");
}

// Add refuses, with its own message and no SET, when the index is empty, the name is empty, the
// index already exists (100), or the row status is not createAndGo.
TEST_F(VlanDialogs, ProtocolVlanAddRefusesIncompleteRows) {
    auto dialog = opened<TProtocolVlanForm>();
    const struct {
        const char* index;
        const char* name;
        const char* status;
        const char* message;
    } cases[] = {
        {"", "p", "createAndGo", "Index must be set."},
        {"700", "", "createAndGo", "VLAN name must be set"},
        {"100", "p", "createAndGo",
         "There is already a record with the same Index. Please modified it."},
        {"700", "p", "active", "Row State must be createAndGo."},
    };
    for (const auto& c : cases) {
        prompts.shown.clear();
        child<QLineEdit>(*dialog, "Index")->setText(c.index);
        child<QLineEdit>(*dialog, "Name")->setText(c.name);
        choose(*dialog, "RowStatus", c.status);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(sets().empty());

    // Delete: the key and the remove value only.
    auto* view = child<ListView>(*dialog, "ListView1");
    // Selecting a row locks the Index field. Delete then sends only column 7 with 6.
    view->SelectRow(rowOf(view, "300"));
    EXPECT_FALSE(child<QLineEdit>(*dialog, "Index")->isEnabled());
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kProtocol + ".7.300", "INTEGER", "6"}}));
}

// With the state enabled, port pages 0 and 1 show and page 2 is hidden. A selected row enables Set
// but not Add and locks the ID. The rename goes to column 2 of row 100 as the first varbind.
TEST_F(VlanDialogs, DoubleVlanOffersOnlyWhatItsStateAllows) {
    {
        auto dialog = opened<TDoubleVLANForm>();
        EXPECT_EQ(child<QLabel>(*dialog, "lbState")->text(), "enabled");
        EXPECT_EQ(child<QLabel>(*dialog, "lbMessage")->text(), ", you can config!");
        auto* pages = child<QTabWidget>(*dialog, "PortPages");
        EXPECT_TRUE(pages->isTabVisible(0));
        EXPECT_TRUE(pages->isTabVisible(1));
        EXPECT_FALSE(pages->isTabVisible(2));
        auto* view = child<ListView>(*dialog, "ListView1");
        view->SelectRow(0);
        EXPECT_TRUE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(*dialog, "ED_Id")->isEnabled());
        child<QLineEdit>(*dialog, "ED_Name")->setText("cust-z");
        click(*dialog, "btnSet");
        ASSERT_EQ(sets().size(), 1u);
        EXPECT_EQ(sets()[0][0], (RecordedVarbind{ExpandVendorOid("vendorMib.12.28.3.1.1.2.100"),
                                                 "HEX", hexOf("cust-z")}));
    }

    // net-snmp's snmpset writes state 2 straight to the switch. A dialog opened afterwards shows
    // only page 2, disables Set, Add and Delete, and clicking them or Refresh adds no SET to the
    // count taken first.
    snmpset({kDoubleState, "i", "2"});
    const size_t before = sets().size();
    auto dialog = opened<TDoubleVLANForm>();
    EXPECT_EQ(child<QLabel>(*dialog, "lbMessage")->text(), ", you can't config!");
    auto* pages = child<QTabWidget>(*dialog, "PortPages");
    EXPECT_FALSE(pages->isTabVisible(0));
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_TRUE(pages->isTabVisible(2));
    child<ListView>(*dialog, "ListView1")->SelectRow(1);
    for (const char* button : {"btnSet", "btnAdd", "btnDelete"}) {
        EXPECT_FALSE(child<QPushButton>(*dialog, button)->isEnabled()) << button;
        click(*dialog, button);
    }
    click(*dialog, "btnRefresh");
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    EXPECT_EQ(sets().size(), before);
}

TEST_F(VlanDialogs, DoubleVlanWithoutItsStateHidesTheTable) {
    // With the switch stopped, the dialog is built directly. It reports that the state can't be
    // read and hides the table, port pages and Add, while Refresh stays visible and Memo1 gets
    // text.
    sim.stop();  // nothing answers: the state cannot be read
    auto dialog = std::make_unique<TDoubleVLANForm>(nullptr);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Can't get the global state.Can not config"});
    EXPECT_TRUE(child<ListView>(*dialog, "ListView1")->isHidden());
    EXPECT_TRUE(child<QTabWidget>(*dialog, "PortPages")->isHidden());
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnAdd")->isHidden());
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnRefresh")->isHidden());
    EXPECT_TRUE(child<QLabel>(*dialog, "lbState")->text().isEmpty());
    EXPECT_FALSE(child<QPlainTextEdit>(*dialog, "Memo1")->toPlainText().isEmpty());
}

// Installs itself as the progress window for its lifetime and clears the install when destroyed.
// Each run is recorded as "caption|prompt|ticks" instead of being shown.
class RecordingProgress : public ProgressWindow {
public:
    RecordingProgress() { install(this); }
    ~RecordingProgress() override { install(nullptr); }
    void run(QWidget*, const std::string& caption, const std::string& prompt, int ticks) override {
        runs.push_back(caption + "|" + prompt + "|" + std::to_string(ticks));
    }
    std::vector<std::string> runs;
};

// Refusing the OK/Cancel question, whose preset answer is No, sends nothing and starts no
// progress. Accepting sends state 2 once, runs a 30-tick progress, and the combo still shows
// "disabled" after the dialog has read back.
TEST_F(VlanDialogs, DoubleVlanStateAsksThenWaitsForTheSwitch) {
    RecordingProgress progress;
    auto dialog = opened<TDVStateForm>();
    auto* state = child<QComboBox>(*dialog, "GlobalState");
    EXPECT_EQ(state->currentText(), "enabled");
    state->setCurrentText("disabled");
    prompts.answer = false;
    click(*dialog, "btnSet");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{
                                "Config Double VLAN need to reset system config, Are you sure?"});
    // OK and Cancel, and Enter keeps the configuration.
    EXPECT_EQ(prompts.shown[0].buttons, qsx::platform::QuestionButtons::OkCancel);
    EXPECT_EQ(prompts.shown[0].preset, qsx::platform::DefaultAnswer::No);
    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(progress.runs.empty());

    prompts.answer = true;
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kDoubleState, "INTEGER", "2"}}));
    EXPECT_EQ(progress.runs, std::vector<std::string>{
                                 "Set Double VLAN State|Change Double VLAN State is doing...|30"});
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    EXPECT_EQ(state->currentText(), "disabled");
}

// PVID is editable only once a port is chosen. Setting port 70 sends all four columns, with the
// PVID as Gauge32 7. Refresh pressed while the table is being read again is refused with "Refresh
// Not Complete". Once the read finishes, port 70 is selected again and shows 7.
TEST_F(VlanDialogs, PortVlanRowSelectedAgainAfterSet) {
    auto dialog = opened<TVLanPortInfomationForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* pvid = child<QLineEdit>(*dialog, "ED_Pvid");
    EXPECT_FALSE(pvid->isEnabled());  // until a port is chosen
    view->SelectRow(rowOf(view, "70"));
    EXPECT_EQ(pvid->text(), "1");
    pvid->setText("7");
    child<QComboBox>(*dialog, "IngressFiltering")->setCurrentText("true");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kPortVlan + ".1.70", "Gauge32", "7"},
                                      {kPortVlan + ".2.70", "INTEGER", "1"},
                                      {kPortVlan + ".3.70", "INTEGER", "1"},
                                      {kPortVlan + ".4.70", "INTEGER", "2"}}));
    // The table is being read again: Refresh waits its turn.
    click(*dialog, "btnRefresh");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Refresh Not Complete"});
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_GE(view->SelectedRow(), 0);
    EXPECT_EQ(view->Text(view->SelectedRow(), 0), "70");
    EXPECT_EQ(pvid->text(), "7");
}

// The name and ports go to columns 1 and 2 of row 0. Boxes 8 to 11 were already ports 9 to 12, and
// box 64×3+1 = 193 adds port 194. Delete sends column 3 with 2 and clears the name and boxes.
TEST_F(VlanDialogs, GuestVlanNamePortsAndDelete) {
    auto dialog = opened<TGuestVlanForm>();
    auto* name = child<QLineEdit>(*dialog, "ED_Name");
    EXPECT_EQ(name->text(), "guest");
    const auto& boxes = portBoxes(*dialog, "PortHost");
    EXPECT_TRUE(boxes[8]->isChecked());  // ports 9 to 12 of unit 1
    EXPECT_FALSE(boxes[12]->isChecked());
    name->setText("visitors");
    boxes[64 * 3 + 1]->setChecked(true);  // unit 4, port 2
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kGuest + ".1.0", "HEX", hexOf("visitors")},
                                      {kGuest + ".2.0", "HEX", portList({9, 10, 11, 12, 194})}}));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(sets()[1], (RecordedSet{{kGuest + ".3.0", "INTEGER", "2"}}));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(boxes[8]->isChecked());
}

// Stand-alone, the one unit's 64 boxes write a port list of eight octets.
TEST_F(VlanDialogs, StandAloneSelectorsWriteTheFirstUnit) {
    // With stacking "disabled", the selector has one unit of 64 boxes. The port list, the second
    // varbind, is then 64 bits: eight octets, written as 16 hex digits.
    qsx::generic::AppState().stackingText = "disabled";
    auto dialog = opened<TGuestVlanForm>();
    const auto& boxes = portBoxes(*dialog, "PortHost");
    ASSERT_EQ(boxes.size(), 64u);
    EXPECT_TRUE(boxes[9]->isChecked());
    boxes[26]->setChecked(true);
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0][1], (RecordedVarbind{kGuest + ".2.0", "HEX", "00F0002000000000"}));
}

// The dialog shows a maximum VLAN ID of 4094 and 3 current VLANs. Choosing GVRP "enabled" writes 1
// to the .0 scalar. After the dialog reads back, the combo still says "enabled" and Memo1 logs
// "Set:".
TEST_F(VlanDialogs, BasicConfigurationWritesGvrpStatus) {
    auto dialog = opened<TVLanGeneralInfoForm>();
    EXPECT_EQ(child<QLabel>(*dialog, "ST_MaxVlanId")->text(), "4094");
    EXPECT_EQ(child<QLabel>(*dialog, "ST_CurrentNum")->text(), "3");
    child<QComboBox>(*dialog, "GvrpStatus")->setCurrentText("enabled");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{"1.3.6.1.2.1.17.7.1.1.5.0", "INTEGER", "1"}}));
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    EXPECT_EQ(child<QComboBox>(*dialog, "GvrpStatus")->currentText(), "enabled");
    EXPECT_TRUE(child<QPlainTextEdit>(*dialog, "Memo1")->toPlainText().contains("Set:"));
}

}  // namespace
}  // namespace qsxtest
