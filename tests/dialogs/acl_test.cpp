// The access profile dialogs (masks and rules) against the simulated stack, driven as a user
// would and judged by the SET requests the switch received and by what net-snmp's tools read
// back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>

#include "binding/list_view.h"
#include "catalog/menu_tree.h"
#include "device/port_selector.h"
#include "dialogs/acl/ethernet_mask_form.h"
#include "dialogs/acl/ethernet_rule_form.h"
#include "dialogs/acl/ip_mask_form.h"
#include "dialogs/acl/ip_rule_form.h"
#include "dialogs/acl/ipv6_mask_form.h"
#include "dialogs/acl/ipv6_rule_form.h"
#include "dialogs/acl/payload_mask_form.h"
#include "dialogs/acl/payload_rule_form.h"
#include "dialogs/dialog_factory.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::binding;
using namespace qsx::catalog;
using namespace qsx::dialogs;
using qsx::snmp::ExpandVendorOid;

namespace qsxtest {
namespace {

using Values = std::map<std::string, std::string>;
using Columns = std::vector<std::string>;

const std::string kEthMask = ExpandVendorOid("vendorMib.12.9.2.1.1");
const std::string kIpMask = ExpandVendorOid("vendorMib.12.9.2.2.1");
const std::string kV6Mask = ExpandVendorOid("vendorMib.12.9.2.4.1");
const std::string kPayMask = ExpandVendorOid("vendorMib.11.5.1.3.1");
const std::string kEthRule = ExpandVendorOid("vendorMib.12.9.3.1.1");
const std::string kIpRule = ExpandVendorOid("vendorMib.12.9.3.2.1");
const std::string kV6Rule = ExpandVendorOid("vendorMib.12.9.3.4.1");
const std::string kPayRule = ExpandVendorOid("vendorMib.11.5.2.3.1");

// The columns a SET wrote under the table ("3.9" is column 3 of row 9), in the PDU's order.
Columns columnsOf(const RecordedSet& set, const std::string& table) {
    // An OID outside the table is kept whole rather than dropped, so a stray varbind still shows
    // up when the lists are compared.
    Columns columns;
    for (const auto& vb : set)
        columns.push_back(vb.oid.starts_with(table + ".") ? vb.oid.substr(table.size() + 1)
                                                          : vb.oid);
    return columns;
}

// Returns the value of the first varbind with exactly this OID.
std::string valueOf(const RecordedSet& set, const std::string& oid) {
    for (const auto& vb : set)
        if (vb.oid == oid)
            return vb.value;
    // The sentinel makes a missing varbind fail the comparison with readable text instead of an
    // empty string.
    return "(not sent)";
}

// Sets each named box checked from code. This differs from the user edits that some dialogs watch
// (see RuleFieldsTheUserChangesAreSent).
void tick(QWidget& dialog, const std::vector<const char*>& boxes) {
    for (const char* box : boxes)
        child<QCheckBox>(dialog, box)->setChecked(true);
}

// Selects the row with the caption (and first sub-item); false when there is none.
bool selectListRow(QWidget& dialog, const QString& caption, const QString& second = {}) {
    // Rows are scanned top to bottom and the first match is selected. With `second` empty, only
    // the caption column is compared. This is how a two-part rule key such as mask 3, access 1 is
    // picked.
    auto* view = child<ListView>(dialog, "ListView1");
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, 0) == caption && (second.isEmpty() || view->Text(row, 1) == second)) {
            view->SelectRow(row);
            return true;
        }
    return false;
}

QString statusText(QWidget& dialog) {
    // Reads the first QLabel inside the status bar, where the dialogs report the outcome of their
    // last GET or SET.
    return child<QStatusBar>(dialog, "StatusBar1")->findChild<QLabel*>()->text();
}

const std::vector<QCheckBox*>& portBoxes(QWidget& dialog) {
    // Box k of this list stands for port k + 1 in the port lists the rules send. The tests below
    // place unit u's port p at index (u - 1) * 64 + p - 1, for example unit 2, port 5 at 68.
    return child<QWidget>(dialog, "PortHost")->findChild<TStackingPortUitForm*>()->PortCheckBoxes();
}

std::unique_ptr<QDialog> open(const char* className) {
    // Dialogs are built by class name with no parent, which is how the menu's Dialog entries name
    // their targets.
    std::unique_ptr<QDialog> dialog(CreateDialog(className, nullptr));
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void. Callers that go on using the dialog assert on it themselves.
    EXPECT_TRUE(dialog) << className;
    if (dialog)
        dialog->show();
    return dialog;
}

// The fixture counts the SETs the simulated switch has recorded. `seen_` marks how many were
// already accounted for, so each check looks only at what happened since.
class AclDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Every test in this fixture needs the simulated stack running before a dialog opens,
        // since each dialog reads its list with a GET when it is created.
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Parses net-snmp's snmpget output into an OID-to-value map. A missing instance shows up as
    // the text "noSuchInstance", which several tests compare against.
    Values get(const Args& oids) { return valuesOf(sim.run("snmpget", kV2cRead, oids).out); }
    // A SET of another administrator's (recorded, but not the dialog's).
    void snmpset(const Args& varbinds) {
        // The exit code must be 0: the test depends on this row or change being on the switch.
        ASSERT_EQ(sim.run("snmpset", kV2cWrite, varbinds).exitCode, 0);
        // Moving `seen_` past this SET keeps lastSet() and noSetSince() counting only what the
        // dialog sends afterwards.
        seen_ = sets().size();
    }
    // The one SET the dialog sent since the last look.
    RecordedSet lastSet() {
        // Exactly one new SET is expected. Two would mean the dialog split its write, and zero
        // that it refused or never wrote.
        const auto all = sets();
        EXPECT_EQ(all.size(), seen_ + 1) << "one SET expected";
        seen_ = all.size();
        // On an empty record an empty set is returned so callers can still compare without
        // crashing. The failed EXPECT above already reports the problem.
        return all.empty() ? RecordedSet{} : all.back();
    }
    // Used after refusals: a dialog that rejects input must not touch the switch at all.
    void noSetSince() { EXPECT_EQ(sets().size(), seen_); }

private:
    size_t seen_ = 0;
};

TEST_F(AclDialogs, EveryAccessControlCommandOpensItsDialog) {
    // The eight class names are both the menu targets and the factory names. Each must appear in
    // the main menu as a Dialog action and also open.
    for (const char* name :
         {"TEthernetMaskInformationForm", "TIPMaskInformationForm", "TIPv6MaskInfoForm",
          "TUserMaskInfoForm", "TEthernetInformationRuleForm", "TIPRuleForm", "TIpv6RuleForm",
          "TUserDefinedInformationRuleForm"}) {
        const auto& entries = MainMenuEntries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const MenuEntry& e) {
            return e.action == MenuAction::Dialog && std::string(e.target) == name;
        })) << name;
        auto dialog = open(name);
        ASSERT_TRUE(dialog);
        // A non-empty list shows the opening GET reached the simulated switch. The status-bar
        // prefix shows it succeeded.
        EXPECT_GT(child<ListView>(*dialog, "ListView1")->RowCount(), 0) << name;
        EXPECT_TRUE(statusText(*dialog).startsWith("Get: (NxSNMP++) Ok!")) << name;
    }
    // Opening and reading must write nothing.
    noSetSince();
}

// Every refusal of a new mask: its message in a box, the focus where the fault is, nothing sent.
TEST_F(AclDialogs, MaskAddRefusesWhatTheMaskCannotBe) {
    // Each case lists combo choices, edits and an optional radio button, plus the one message the
    // Add button must show.
    const struct {
        const char* dialog;
        std::vector<std::pair<const char*, const char*>> edits;
        std::vector<std::pair<const char*, const char*>> choices;
        const char* radio;
        const char* message;
    } cases[] = {
        // A listed ID first, whatever else is wrong.
        {"TEthernetMaskInformationForm",
         {{"IDEdit", "1"}, {"MacMaskDstEdit", "zz"}},
         {{"MacMaskStateComBo", "dst-mac-addr"}},
         nullptr,
         "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"TEthernetMaskInformationForm", {}, {}, nullptr, "Mask ID must be set"},
        {"TEthernetMaskInformationForm",
         {{"IDEdit", "9"}, {"MacAddMaskSourceEdit", "00-11-22-33-44-55"}},
         {{"MacMaskStateComBo", "dst-src-mac-addr"}, {"RowStatusComBo", "createAndGo"}},
         nullptr,
         "Invalid MAC Address"},
        {"TEthernetMaskInformationForm",
         {{"IDEdit", "9"}},
         {{"RowStatusComBo", "createAndWait"}},
         nullptr,
         "Row Status must be createAndGo."},
        {"TIPMaskInformationForm", {}, {}, nullptr, "IP Mask ID must be set."},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"IpAddMaskSrcEdit", "1..2.3"}},
         {{"IpAddMaskStateComboBox", "src-ip-addr"}},
         nullptr,
         "Please input a valid ip"},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"TCPUDPDstPortMaskEdit", "FFF"}},
         {{"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "dst-addr"}},
         nullptr,
         "Invalid Mask!"},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"ProtoIDEdit", "256"}},
         {{"UseProTypeComBo", "protocolId"}},
         nullptr,
         "Please input a valid value"},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "3"}},
         {{"RowStatusComBo", "createAndGo"}},
         nullptr,
         "There is already a record with the same IP Mask ID. Please modified it."},
        {"TIPv6MaskInfoForm",
         {{"edtMaskID", "9"}},
         {{"cbxMaskState", "dst-ipv6-addr"}},
         "rbIpv6Address",
         "IPv6 Destination Address Mask should not be null."},
        {"TIPv6MaskInfoForm",
         {{"edtMaskID", "9"}, {"edtSrcMask", "FFFF"}},
         {{"cbxMaskState", "src-ipv6-addr"}},
         "rbIpv6Address",
         "Invalid Ipv6 Address value"},
        {"TIPv6MaskInfoForm",
         {{"edtMaskID", "5"}},
         {},
         nullptr,
         "There is already a record with the same IPv6 Mask ID. Please modify it."},
        {"TUserMaskInfoForm",
         {{"IDEdit", "9"}, {"OffsetEdit32", "FFFF"}},
         {{"RowStatusComBo", "createAndGo"}},
         nullptr,
         "Invalid Mask!"},
    };
    // A fresh dialog per case, so no field left over from a previous case affects the next
    // refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto dialog = open(c.dialog);
        // The radio button, then the combo choices, then the edits are set in that fixed order
        // before Add.
        if (c.radio)
            child<QRadioButton>(*dialog, c.radio)->setChecked(true);
        for (const auto& [combo, text] : c.choices)
            choose(*dialog, combo, text);
        for (const auto& [edit, text] : c.edits)
            type(*dialog, edit, text);
        // Prompts from opening the dialog are discarded, so exactly the Add's message is compared.
        prompts.shown.clear();
        click(*dialog, "btnAdd");
        // Exactly one box with this exact text. A second message or a different wording fails the
        // case.
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    // None of the thirteen refusals may have produced a SET.
    noSetSince();
}

// An Ethernet mask written and read back, and deleted with its key and status alone.
TEST_F(AclDialogs, EthernetMaskAddedReadBackAndDeleted) {
    // ID 9 is not among the rows the simulated switch starts with, since the Add below succeeds.
    auto dialog = open("TEthernetMaskInformationForm");
    type(*dialog, "IDEdit", "9");
    choose(*dialog, "UseVLanComBo", "enabled");
    choose(*dialog, "MacMaskStateComBo", "dst-mac-addr");
    // The source mask is filled in, yet with the state at dst-mac-addr column 4 stays out of the
    // SET below.
    type(*dialog, "MacAddMaskSourceEdit", "FFFFFFFFFFFF");  // not the state's: not sent
    type(*dialog, "MacMaskDstEdit", "FFFFFF000000");
    choose(*dialog, "RowStatusComBo", "createAndGo");
    click(*dialog, "btnAdd");
    // Columns 2, 3, 5, 6, 7 and 8 of row 9 in this order. Column 8, the row status, carries 4
    // (createAndGo in SNMP's RowStatus) and comes last.
    EXPECT_EQ(lastSet(), (RecordedSet{{kEthMask + ".2.9", "INTEGER", "1"},
                                      {kEthMask + ".3.9", "INTEGER", "2"},
                                      {kEthMask + ".5.9", "HEX", "FFFFFF000000"},
                                      {kEthMask + ".6.9", "INTEGER", "1"},
                                      {kEthMask + ".7.9", "INTEGER", "1"},
                                      {kEthMask + ".8.9", "INTEGER", "4"}}));
    // Reading back through net-snmp checks what the switch stored, not only what was sent. The
    // unsent column 4 reads as all zeros.
    Values values = get({kEthMask + ".3.9", kEthMask + ".4.9", kEthMask + ".5.9"});
    EXPECT_EQ(values[kEthMask + ".3.9"], "2");
    EXPECT_EQ(values[kEthMask + ".4.9"], "000000000000");
    EXPECT_EQ(values[kEthMask + ".5.9"], "FFFFFF000000");
    // The cleared state: a new ID may be typed, the choices are back at their start.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "IDEdit")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(*dialog, "IDEdit")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*dialog, "RowStatusComBo")->currentText(), "active");
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnDelete")->isEnabled());

    // Selecting the new row loads its fields and locks the key: Add and the ID edit are disabled
    // while a listed row is chosen.
    ASSERT_TRUE(selectListRow(*dialog, "9"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "MacMaskDstEdit")->text(), "FFFFFF000000");
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "IDEdit")->isEnabled());
    click(*dialog, "btnDelete");
    // Delete sends only the row status, with 6 (destroy). No other column goes with it.
    EXPECT_EQ(lastSet(), (RecordedSet{{kEthMask + ".8.9", "INTEGER", "6"}}));
    // After destroy the switch no longer has the row, and the dialog's refreshed list no longer
    // shows it.
    EXPECT_EQ(get({kEthMask + ".8.9"})[kEthMask + ".8.9"], "noSuchInstance");
    EXPECT_FALSE(selectListRow(*dialog, "9"));
}

// An IP mask writes what its protocol and options use, whatever the other fields hold.
TEST_F(AclDialogs, IpMaskSendsWhatItsProtocolUses) {
    // Each case fixes the protocol and option combos. The expected columns are those that must
    // appear, in PDU order, whatever the other fields hold.
    const struct {
        const char* protocol;
        const char* tcp;
        const char* udp;
        const char* flagBit;
        const char* idOption;
        Columns columns;
    } cases[] = {
        // udp with TCP option "other": the destination port mask, not the source one.
        {"udp", "other", "dst-addr", "enable", "enable", {"3", "4", "6", "7", "11", "13", "19"}},
        // none: no options, port masks, flag bits or protocol fields.
        {"none", "dst-src-addr", "dst-src-addr", "enable", "enable", {"3", "4", "6", "7", "19"}},
        {"tcp",
         "src-addr",
         "other",
         "enable",
         "enable",
         {"3", "4", "6", "7", "10", "12", "14", "15", "19"}},
        {"tcp", "other", "other", "disable", "enable", {"3", "4", "6", "7", "14", "19"}},
        {"protocolId",
         "dst-addr",
         "other",
         "enable",
         "enable",
         {"3", "4", "6", "7", "16", "17", "18", "19"}},
        {"protocolId",
         "other",
         "other",
         "enable",
         "disable",
         {"3", "4", "6", "7", "16", "17", "19"}},
    };
    // One dialog serves all six cases. After each Add it is back in its cleared state and ready
    // for the next ID.
    auto dialog = open("TIPMaskInformationForm");
    // IDs start at 5 and rise by one per case, so no case reuses a row written earlier in the
    // loop.
    int id = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol + std::string(" ") + c.tcp + " " + c.udp);
        const std::string row = std::to_string(id);
        // The ID is typed into the same edit the previous Add cleared.
        type(*dialog, "IPIDEdit", QString::number(id++));
        choose(*dialog, "IpAddMaskStateComboBox", "src-ip-addr");
        type(*dialog, "IpAddMaskSrcEdit", "255.255.255.0");
        type(*dialog, "IpAddMaskDstEdit", "255.0.0.0");
        choose(*dialog, "UseProTypeComBo", c.protocol);
        choose(*dialog, "TCPOptionComBo", c.tcp);
        choose(*dialog, "UDPOptionComBo", c.udp);
        // Every field is filled on every case, so any column outside the case's list that appears
        // in the SET is an inclusion the protocol should have left out.
        type(*dialog, "TCPUDPSrcMaskEdit", "FF00");
        type(*dialog, "TCPUDPDstPortMaskEdit", "00FF");
        choose(*dialog, "TCPFlagBitOptionComBo", c.flagBit);
        type(*dialog, "TCPFlagBitMaskEdit", "63");
        choose(*dialog, "ProOptionComBo", c.idOption);
        type(*dialog, "ProtoIDEdit", "89");
        type(*dialog, "ProIDMaskEdit", "FFFF0000");
        choose(*dialog, "RowStatusComBo", "createAndGo");
        click(*dialog, "btnAdd");
        Columns expected;
        for (const auto& column : c.columns)
            expected.push_back(column + "." + row);
        // Every case must contain 3, 4, 6, 7 and 19. The protocol decides which of 10 to 18 are
        // added between them.
        EXPECT_EQ(columnsOf(lastSet(), kIpMask), expected);
        // Column 19 is the row status. Reading 1 (active) shows the switch accepted the
        // createAndGo.
        EXPECT_EQ(get({kIpMask + ".19." + row})[kIpMask + ".19." + row], "1");
    }
}

TEST_F(AclDialogs, Ipv6MaskWritesThePartItsRadioButtonChooses) {
    auto dialog = open("TIPv6MaskInfoForm");
    // The two radio buttons choose which part of an IPv6 mask is written: class and flow label, or
    // address.
    auto* classes = child<QRadioButton>(*dialog, "rbClassFlowlabel");
    auto* address = child<QRadioButton>(*dialog, "rbIpv6Address");
    // A listed mask says which part it covers.
    ASSERT_TRUE(selectListRow(*dialog, "5"));
    EXPECT_TRUE(classes->isChecked());
    EXPECT_FALSE(child<QComboBox>(*dialog, "cbxMaskState")->isEnabled());
    // Row 6 is an address mask, the other way round, with its state loaded from the switch.
    ASSERT_TRUE(selectListRow(*dialog, "6"));
    EXPECT_TRUE(address->isChecked());
    EXPECT_FALSE(child<QComboBox>(*dialog, "cbxMaskClass")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxMaskState")->currentText(), "src-ipv6-addr");
    // SelectRow(-1) clears the selection, and with it both radio buttons.
    child<ListView>(*dialog, "ListView1")->SelectRow(-1);
    EXPECT_FALSE(classes->isChecked() || address->isChecked());

    const std::string mask = "FFFFFFFFFFFFFFFFFFFFFFFF00000000";
    // Case 9 leaves both buttons unchecked. Both mask edits are still filled on every case, so
    // only the radio button decides which columns are sent.
    const struct {
        const char* id;
        QRadioButton* radio;
        Columns columns;
    } cases[] = {
        {"9", nullptr, {"7"}},  // neither: the row status alone
        {"10", classes, {"2", "3", "7"}},
        {"11", address, {"4", "6", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        type(*dialog, "edtMaskID", c.id);
        if (c.radio)
            c.radio->setChecked(true);
        // Choosing a class on the address case shows the address choice overrides it: columns 2
        // and 3 stay out of row 11's SET.
        choose(*dialog, "cbxMaskClass", "enable");  // a choice that a chosen address undoes
        if (c.radio == address)
            choose(*dialog, "cbxMaskState", "dst-ipv6-addr");
        type(*dialog, "edtSrcMask", QString::fromStdString(mask));
        type(*dialog, "edtDstMask", QString::fromStdString(mask));
        click(*dialog, "btnAdd");
        Columns expected;
        for (const auto& column : c.columns)
            expected.push_back(column + "." + c.id);
        const RecordedSet set = lastSet();
        EXPECT_EQ(columnsOf(set, kV6Mask), expected);
        // The row status is the last varbind and carries 4 (createAndGo), although no status was
        // chosen in this dialog.
        EXPECT_EQ(set.back().value, "4");
    }
    // sets().back() is row 11's SET. Its column 6 carries the mask exactly as typed.
    EXPECT_EQ(valueOf(sets().back(), kV6Mask + ".6.11"), mask);
    // Row 10's class choice "enable" reads back as 1 from the switch.
    EXPECT_EQ(get({kV6Mask + ".2.10"})[kV6Mask + ".2.10"], "1");
}

// A new mask with the ID another administrator created meanwhile: the switch refuses it, the
// dialog says why, shows the row the switch holds and starts afresh.
TEST_F(AclDialogs, MaskTheSwitchRefusesSaysWhyAndShowsTheSwitchsRows) {
    // Each case names the dialog's ID edit and status combo, and the table and status column the
    // other administrator writes to.
    const struct {
        const char* dialog;
        const char* idEdit;
        const char* statusCombo;
        std::string table;
        int statusColumn;
    } cases[] = {
        {"TEthernetMaskInformationForm", "IDEdit", "RowStatusComBo", kEthMask, 8},
        {"TIPMaskInformationForm", "IPIDEdit", "RowStatusComBo", kIpMask, 19},
        {"TIPv6MaskInfoForm", "edtMaskID", "cbxStatus", kV6Mask, 7},
        {"TUserMaskInfoForm", "IDEdit", "RowStatusComBo", kPayMask, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The dialog opens first, so its list was read before row 12 exists on the switch.
        auto dialog = open(c.dialog);
        // Another administrator creates row 12 behind the dialog's back. The dialog's own
        // duplicate check, made against its list, therefore lets ID 12 through.
        snmpset({c.table + "." + std::to_string(c.statusColumn) + ".12", "i", "4"});
        type(*dialog, c.idEdit, "12");
        choose(*dialog, c.statusCombo, "createAndGo");
        prompts.shown.clear();
        click(*dialog, "btnAdd");
        // The dialog's SET is still recorded and consumed here, even though the switch refuses it.
        lastSet();
        // The refusal is reported in the status bar, not in a message box.
        EXPECT_TRUE(shownTexts().empty());
        EXPECT_FALSE(statusText(*dialog).isEmpty());
        // The list was reread after the failure and now shows the switch's row 12.
        EXPECT_TRUE(selectListRow(*dialog, "12"));
        child<ListView>(*dialog, "ListView1")->SelectRow(-1);
        // Clearing the selection leaves the ID edit empty: the dialog starts afresh rather than
        // keeping the refused input.
        EXPECT_TRUE(child<QLineEdit>(*dialog, c.idEdit)->text().isEmpty());
    }
}

TEST_F(AclDialogs, IpMaskDeleteWithoutTheSwitchSaysWhy) {
    auto dialog = open("TIPMaskInformationForm");
    // The row is selected while the switch still answers, so Delete is enabled and has a key to
    // send.
    ASSERT_TRUE(selectListRow(*dialog, "4"));
    // With the simulated switch stopped, the destroy SET cannot succeed.
    sim.stop();
    click(*dialog, "btnDelete");
    EXPECT_FALSE(statusText(*dialog).isEmpty());
    // The question only: the failure is told in the status bar.
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(shownTexts()[0].starts_with("Are you sure to delete it?")) << shownTexts()[0];
    // After the failure the dialog returns to its no-row state: Add enabled, Delete disabled.
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnDelete")->isEnabled());
}

// A new rule with no field checked but its row status: keys, ports and status only.
TEST_F(AclDialogs, RuleWithoutCheckedFieldsSendsPortsAndStatusOnly) {
    // Each case gives the rule table's port and status columns, and edits that get values while
    // their include boxes stay unchecked.
    const struct {
        const char* dialog;
        const char* ids[2];
        std::string table;
        const char* mask;
        std::string portColumn, statusColumn;
        std::vector<const char*> edits;  // filled, yet not checked
    } cases[] = {
        {"TEthernetInformationRuleForm",
         {"MaskIDEdit", "AccessEdit"},
         kEthRule,
         "2",
         "14",
         "17",
         {"VlanRuleEdit", "RxRateEdit", "edtTimeRange"}},
        {"TIPRuleForm",
         {"IPRuleEdit", "AccessIDEdit"},
         kIpRule,
         "4",
         "21",
         "24",
         {"DSCPEdit", "SourcePortEdit", "edtTimeRange"}},
        {"TIpv6RuleForm",
         {"edtRuleID", "edtRuleAccessID"},
         kV6Rule,
         "6",
         "11",
         "14",
         {"edtRuleClass", "RxRateEdit"}},
        {"TUserDefinedInformationRuleForm",
         {"MaskIDEdit", "AccessEdit"},
         kPayRule,
         "7",
         "13",
         "14",
         {"VlanRuleEdit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        auto dialog = open(c.dialog);
        // The mask IDs 2, 4, 6 and 7 are masks already on the switch, so the switch accepts the
        // rule. Access ID 20 is new under each of them.
        type(*dialog, c.ids[0], c.mask);
        type(*dialog, c.ids[1], "20");
        for (const char* edit : c.edits)
            type(*dialog, edit, "1");
        // Box 1 is port 2. The port list is sent without an include box of its own.
        portBoxes(*dialog)[1]->setChecked(true);
        // The row status box is the only include box checked. The other filled edits must not be
        // sent.
        tick(*dialog, {"cbxRow"});
        click(*dialog, "btnAdd");
        // Rule rows are indexed by mask ID and access ID, for example "2.20".
        const std::string row = std::string(c.mask) + ".20";
        EXPECT_EQ(lastSet(),
                  (RecordedSet{{c.table + "." + c.portColumn + "." + row, "HEX", portList({2})},
                               {c.table + "." + c.statusColumn + "." + row, "INTEGER", "4"}}));
        // The new rule appears in the reread list under its two-part key.
        EXPECT_TRUE(selectListRow(*dialog, c.mask, "20"));
    }
}

// A field the user changes takes part in the write without its box ticked by hand; what the
// dialog shows of a chosen row ticks nothing.
TEST_F(AclDialogs, RuleFieldsTheUserChangesAreSent) {
    auto dialog = open("TIPRuleForm");
    // Loading a listed rule fills the fields but must leave every include box whose name starts
    // with "cbx" unchecked.
    ASSERT_TRUE(selectListRow(*dialog, "3", "1"));
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->objectName().startsWith("cbx"))
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    auto* dscp = child<QLineEdit>(*dialog, "DSCPEdit");
    dscp->selectAll();
    // keyClicks types as a user would. setText would not emit QLineEdit's textEdited, which fires
    // only on user edits.
    QTest::keyClicks(dscp, "12");
    auto* permit = child<QComboBox>(*dialog, "PermitComboBox");
    permit->setCurrentIndex(permit->findText("permit"));
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is raised by hand to stand in for one.
    emit permit->activated(permit->currentIndex());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "cbxDscp")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "cbxPermit")->isChecked());
    click(*dialog, "btnEdit");
    // Column 6 carries the DSCP and column 20 the permit choice; both were ticked by editing.
    // Column 21, the port list, always goes with an Edit.
    EXPECT_EQ(columnsOf(lastSet(), kIpRule), (Columns{"6.3.1", "20.3.1", "21.3.1"}));
    // Both changes reached the switch: DSCP 12 and the permit value as the switch stores it.
    EXPECT_EQ(get({kIpRule + ".6.3.1", kIpRule + ".20.3.1"}),
              (Values{{kIpRule + ".6.3.1", "12"}, {kIpRule + ".20.3.1", "2"}}));
}

// Edit and Delete end with no row chosen and their buttons disabled: the focus goes back to
// where the user came from, not down the window to Close, which the next Enter would press.
TEST_F(AclDialogs, FocusStaysInTheFormAfterAWrite) {
    auto dialog = open("TIPRuleForm");
    // Focus is only tracked in the active window, so the test waits for activation before checking
    // focusWidget().
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* dscp = child<QLineEdit>(*dialog, "DSCPEdit");
    const struct {
        const char* button;
        QWidget* cameFrom;
    } cases[] = {{"btnEdit", dscp}, {"btnDelete", view}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The row is chosen from the list with the list focused, as a user clicking it would.
        view->setFocus();
        ASSERT_TRUE(selectListRow(*dialog, "3", "1"));
        // The widget focused before the button is the place focus must return to after the write.
        c.cameFrom->setFocus();
        auto* button = child<QPushButton>(*dialog, c.button);
        button->setFocus();
        // Space presses the focused button from the keyboard, the path where focus moving down the
        // window would land on Close.
        QTest::keyClick(button, Qt::Key_Space);
        lastSet();
        // After the write no row is chosen, so the pressed button itself is disabled and cannot
        // keep the focus.
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), c.cameFrom);
    }
}

TEST_F(AclDialogs, NewRuleRefusals) {
    // Each case lists edits, include boxes to tick and the single message Add must show.
    const struct {
        const char* dialog;
        std::vector<std::pair<const char*, const char*>> edits;
        std::vector<const char*> boxes;
        const char* message;
    } cases[] = {
        {"TEthernetInformationRuleForm", {{"AccessEdit", "3"}}, {}, "Mask ID must be set."},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "1"}, {"AccessEdit", "1"}},
         {"cbxRow"},
         "Has already a record with the same Mask ID and Access ID. Please change eithor of "
         "them."},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "1"}},
         {},
         "Row State must be checked and set to createAndGo."},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "1"}},
         {"cbxVlan", "cbxRow"},
         "Some check field is empty"},
        // Ethernet types of the wrong length or with a character outside 0-9, a-f, A-F.
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "1"}, {"EthTypeEdit", "800"}},
         {"cbxEtherType", "cbxRow"},
         "Invalid Ethernet Type"},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "1"}, {"EthTypeEdit", "08G0"}},
         {"cbxEtherType", "cbxRow"},
         "Invalid Ethernet Type"},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "1"}, {"SourceMACEdit", "00112233445"}},
         {"cbxSource", "cbxRow"},
         "Invalid MAC Address"},
        {"TIPRuleForm",
         {{"IPRuleEdit", "4"}, {"AccessIDEdit", "2"}, {"UserMaskEdit", "FFFF"}},
         {"cbxUserMask", "cbxRow"},
         "Invalid User Mask"},
        {"TIPRuleForm",
         {{"IPRuleEdit", "4"}, {"AccessIDEdit", "2"}, {"DestIPEdit", "1.2.3.256"}},
         {"cbxDestIP", "cbxRow"},
         "Please input a valid ip"},
        {"TIPRuleForm", {{"IPRuleEdit", "4"}}, {}, "IP Rule Access ID must be set."},
        // Both addresses are refused before any other field is looked at.
        {"TIpv6RuleForm",
         {{"edtRuleID", "6"}, {"edtRuleAccessID", "2"}},
         {"cbxRuleSrcIpv6addr", "cbxRuleDstIpv6addr", "cbxRuleClass", "cbxRxRate"},
         "Can not support Source IP and Destination IP both"},
        {"TIpv6RuleForm",
         {{"edtRuleID", "6"}, {"edtRuleAccessID", "2"}},
         {"cbxRuleSrcIpv6addr", "cbxRuleFlowlabel"},
         "Can not set mutex data together"},
        {"TIpv6RuleForm",
         {{"edtRuleID", "6"}, {"edtRuleAccessID", "2"}, {"edtRuleFlowlabel", "ABCDE"}},
         {"cbxRuleFlowlabel", "cbxRow"},
         "Invalid data!"},
        {"TUserDefinedInformationRuleForm",
         {{"MaskIDEdit", "7"}, {"AccessEdit", "2"}, {"PayloadEdit16", "88CC"}},
         {"cbxPayload16", "cbxRow"},
         "Invalid Payload Value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto dialog = open(c.dialog);
        for (const auto& [edit, text] : c.edits)
            type(*dialog, edit, text);
        // Boxes are ticked after the edits, and the shown prompts are cleared just before Add.
        tick(*dialog, c.boxes);
        prompts.shown.clear();
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    // None of the fourteen refused rules reached the switch.
    noSetSince();

    // The Ethernet type takes no fifth character.
    auto dialog = open("TEthernetInformationRuleForm");
    auto* ethType = child<QLineEdit>(*dialog, "EthTypeEdit");
    // Five characters are typed; the edit keeps only the first four.
    QTest::keyClicks(ethType, "86DD0");
    EXPECT_EQ(ethType->text(), "86DD");
}

// With every box checked, a tcp rule still leaves ICMP, IGMP, protocol ID and user mask out.
TEST_F(AclDialogs, IpRuleOfTcpLeavesOtherProtocolsFieldsOut) {
    auto dialog = open("TIPRuleForm");
    type(*dialog, "IPRuleEdit", "3");
    type(*dialog, "AccessIDEdit", "7");
    // Check All skips the priority box while the priority is not enabled.
    click(*dialog, "btnCheckAll");
    EXPECT_FALSE(child<QCheckBox>(*dialog, "cbxPriority")->isChecked());  // no priority yet
    choose(*dialog, "PriorityComboBox", "enabled");
    // With the priority enabled, Check All now ticks its box as well.
    click(*dialog, "btnCheckAll");
    EXPECT_TRUE(child<QCheckBox>(*dialog, "cbxPriority")->isChecked());
    type(*dialog, "SourceIPEdit", "10.1.2.0");
    type(*dialog, "DestIPEdit", "10.9.0.0");
    type(*dialog, "DSCPEdit", "10");
    // The protocol is tcp, yet the ICMP, IGMP, protocol ID and user mask fields are filled too.
    // Only the protocol choice keeps their columns out.
    choose(*dialog, "ProtocolComboBox", "tcp");
    type(*dialog, "SourcePortEdit", "1024");
    type(*dialog, "DestPortEdit", "80");
    type(*dialog, "FlagEdit", "2");
    type(*dialog, "ProtocolIDEdit", "6");
    type(*dialog, "UserMaskEdit", "FFFF0000");
    type(*dialog, "PriorityEdit", "3");
    type(*dialog, "DSCPValueEdit", "12");
    type(*dialog, "RxRateEdit", "640");
    type(*dialog, "edtTimeRange", "weekdays");
    click(*dialog, "btnAdd");
    const Columns sent = columnsOf(lastSet(), kIpRule);
    // Columns 7, 8, 9, 13 and 14 of rule 3.7 must not appear even once.
    for (const char* column : {"8", "9", "13", "14", "7"})
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(column) + ".3.7"), 0) << column;
    // The sixteen remaining columns go in ascending order, with the row status (24) last.
    EXPECT_EQ(sent, (Columns{"4.3.7", "5.3.7", "6.3.7", "10.3.7", "11.3.7", "12.3.7", "15.3.7",
                             "16.3.7", "17.3.7", "18.3.7", "19.3.7", "20.3.7", "21.3.7", "22.3.7",
                             "23.3.7", "24.3.7"}));
    Values values = get({kIpRule + ".11.3.7", kIpRule + ".23.3.7"});
    // Column 11 holds the typed destination port 80, and column 23 the time range name, as
    // net-snmp reads them back.
    EXPECT_EQ(values[kIpRule + ".11.3.7"], "80");
    EXPECT_EQ(values[kIpRule + ".23.3.7"], "weekdays");

    // A listed rule's protocol is the switch's.
    ASSERT_TRUE(selectListRow(*dialog, "3", "7"));
    // A listed rule's protocol is fixed: its combo and include box are disabled while the row is
    // chosen.
    EXPECT_FALSE(child<QComboBox>(*dialog, "ProtocolComboBox")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "cbxProtocol")->isEnabled());
    child<ListView>(*dialog, "ListView1")->SelectRow(-1);
    // Clearing the selection makes the protocol choosable again for a new rule.
    EXPECT_TRUE(child<QComboBox>(*dialog, "ProtocolComboBox")->isEnabled());
}

// The priority and its replacement go only with a priority that is, or stays, enabled.
TEST_F(AclDialogs, RulePriorityPairGoesOnlyWithAnEnabledPriority) {
    // `enableChecked` ticks the priority-enable include box. `sent` says whether columns 9 and 10
    // must appear in the SET.
    const struct {
        const char* row;     // a listed rule to edit, or none for a new one
        const char* enable;  // the choice shown
        bool enableChecked;
        bool sent;
    } cases[] = {
        {nullptr, "enabled", true, true}, {nullptr, "enabled", false, false},
        {"1", "enabled", false, true},   // rule 1.1 has its priority enabled
        {"2", "enabled", false, false},  // rule 1.2 has it disabled
        {"2", "enabled", true, true},
    };
    auto dialog = open("TEthernetInformationRuleForm");
    // New rules take access IDs 30, 31, … under mask 2, so each case adds a distinct rule.
    int access = 30;
    for (const auto& c : cases) {
        // The trace names the listed row, or "new", and whether the enable box was ticked.
        SCOPED_TRACE(std::string(c.row ? c.row : "new") + (c.enableChecked ? " checked" : ""));
        std::string row;
        if (c.row) {
            ASSERT_TRUE(selectListRow(*dialog, "1", c.row));
            row = std::string("1.") + c.row;
        } else {
            type(*dialog, "MaskIDEdit", "2");
            type(*dialog, "AccessEdit", QString::number(access));
            tick(*dialog, {"cbxRow"});
            row = "2." + std::to_string(access++);
        }
        // Choosing "enabled" opens the priority edit even when the switch's value for the row is
        // disabled.
        choose(*dialog, "EnablePriorityComboBox", c.enable);
        EXPECT_TRUE(child<QLineEdit>(*dialog, "PriorityEdit")->isEnabled());
        if (c.enableChecked)
            tick(*dialog, {"cbxEnablePriority"});
        // Both boxes of the pair are ticked in every case, so only the enable state decides
        // whether they are sent.
        tick(*dialog, {"cbxPriority", "cbxReplacePriority"});
        type(*dialog, "PriorityEdit", "6");
        choose(*dialog, "ReplacePriorityComboBox", "enabled");
        click(*dialog, c.row ? "btnEdit" : "btnAdd");
        const Columns sent = columnsOf(lastSet(), kEthRule);
        // Each of columns 9 and 10 must appear exactly once when the pair goes, and not at all
        // otherwise.
        for (const char* column : {"9.", "10."})
            EXPECT_EQ(std::count(sent.begin(), sent.end(), column + row), c.sent ? 1 : 0) << column;
    }
    // Disabled, the pair is closed and its boxes cleared.
    choose(*dialog, "EnablePriorityComboBox", "disabled");
    EXPECT_FALSE(child<QCheckBox>(*dialog, "cbxPriority")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "cbxPriority")->isChecked());
}

// Edit with the row status at destroy removes the rule: its status alone goes out.
TEST_F(AclDialogs, RuleDestroyedThroughEdit) {
    // `destroyed` says whether the Edit must remove the rule, which the status column read back
    // then shows.
    const struct {
        const char* dialog;
        const char* mask;
        const char* access;
        std::string table;
        std::string statusColumn;
        bool checkRow;  // the status's include box
        bool destroyed;
    } cases[] = {
        {"TEthernetInformationRuleForm", "1", "2", kEthRule, "17", true, true},
        {"TEthernetInformationRuleForm", "1", "1", kEthRule, "17", false, false},
        {"TIPRuleForm", "4", "1", kIpRule, "24", true, true},
        {"TIpv6RuleForm", "6", "1", kV6Rule, "14", false, true},
        {"TUserDefinedInformationRuleForm", "7", "1", kPayRule, "14", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog + std::string(c.checkRow ? " checked" : ""));
        auto dialog = open(c.dialog);
        // Ethernet rule 1.2 is destroyed before rule 1.1 is edited, so the two cases touch
        // different rows.
        ASSERT_TRUE(selectListRow(*dialog, c.mask, c.access));
        // Port 31 is added so that the Edit has another change to send. A destroy must drop it and
        // send the status alone.
        portBoxes(*dialog)[30]->setChecked(true);
        choose(*dialog, "RowComboBox", "destroy");
        if (c.checkRow)
            tick(*dialog, {"cbxRow"});
        click(*dialog, "btnEdit");
        const std::string row = std::string(c.mask) + "." + c.access;
        const std::string status = c.table + "." + c.statusColumn + "." + row;
        const RecordedSet set = lastSet();
        if (c.destroyed)
            EXPECT_EQ(set, (RecordedSet{{status, "INTEGER", "6"}}));
        else
            EXPECT_EQ(set.size(), 1u);  // the port list alone
        EXPECT_EQ(get({status})[status], c.destroyed ? "noSuchInstance" : "1");
        // The list, reread after the Edit, shows the rule only if it survived.
        EXPECT_EQ(selectListRow(*dialog, c.mask, c.access), !c.destroyed);
    }

    // Edit at createAndGo adds, which a listed rule refuses.
    auto dialog = open("TIpv6RuleForm");
    // Rule 5.1 already exists, so a createAndGo Edit on it would add a duplicate.
    ASSERT_TRUE(selectListRow(*dialog, "5", "1"));
    choose(*dialog, "RowComboBox", "createAndGo");
    tick(*dialog, {"cbxRow"});
    prompts.shown.clear();
    click(*dialog, "btnEdit");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Has already a record with the same IPv6 "
                                                     "Rule ID and Access ID. Please change eithor "
                                                     "of them."});
    // The duplicate is refused before any SET is sent.
    noSetSince();
}

// A rule with ports on two units, written, read back by net-snmp and shown by the dialog.
TEST_F(AclDialogs, RuleWithPortsOnTwoUnitsEndToEnd) {
    auto dialog = open("TEthernetInformationRuleForm");
    type(*dialog, "MaskIDEdit", "2");
    type(*dialog, "AccessEdit", "5");
    type(*dialog, "VlanRuleEdit", "servers");
    // The MAC address is typed without separators, as the column stores it in hex.
    type(*dialog, "DestMACEdit", "001A2B3C4D5E");
    // The Ethernet type is typed in lowercase and must be sent in uppercase.
    type(*dialog, "EthTypeEdit", "86dd");
    choose(*dialog, "PermitComboBox", "deny");
    type(*dialog, "RxRateEdit", "2000");
    tick(*dialog,
         {"cbxVlan", "cbxDestination", "cbxEtherType", "cbxPermit", "cbxRxRate", "cbxRow"});
    // The reference to the port boxes stays valid for the whole test, since the same dialog
    // remains open.
    const auto& boxes = portBoxes(*dialog);
    boxes[2]->setChecked(true);        // unit 1, port 3
    boxes[64 + 4]->setChecked(true);   // unit 2, port 5
    boxes[64 + 49]->setChecked(true);  // unit 2, port 50
    click(*dialog, "btnAdd");
    const std::string row = ".2.5";
    // Box indexes 2, 68 and 113 become ports 3, 69 and 114: index plus one, with unit 2 starting
    // at index 64.
    const std::string ports = portList({3, 69, 114});
    // Seven columns in ascending order. The VLAN name goes as the hex of its bytes, and the status
    // is 4 (createAndGo).
    EXPECT_EQ(lastSet(), (RecordedSet{{kEthRule + ".3" + row, "HEX", hexOf("servers")},
                                      {kEthRule + ".5" + row, "HEX", "001A2B3C4D5E"},
                                      {kEthRule + ".7" + row, "HEX", "86DD"},
                                      {kEthRule + ".13" + row, "INTEGER", "1"},
                                      {kEthRule + ".14" + row, "HEX", ports},
                                      {kEthRule + ".15" + row, "INTEGER", "2000"},
                                      {kEthRule + ".17" + row, "INTEGER", "4"}}));
    Values values = get({kEthRule + ".3" + row, kEthRule + ".7" + row, kEthRule + ".14" + row,
                         kEthRule + ".17" + row});
    // net-snmp prints the VLAN octets as text, and the port list as the same hex that was sent.
    EXPECT_EQ(values[kEthRule + ".3" + row], "servers");
    EXPECT_EQ(values[kEthRule + ".7" + row], "86DD");
    EXPECT_EQ(values[kEthRule + ".14" + row], ports);
    EXPECT_EQ(values[kEthRule + ".17" + row], "1");

    // Selecting the rule loads the switch's port list back into exactly the three boxes.
    ASSERT_TRUE(selectListRow(*dialog, "2", "5"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "VlanRuleEdit")->text(), "servers");
    for (size_t k : {2u, 68u, 113u})
        EXPECT_TRUE(boxes[k]->isChecked()) << k;
    EXPECT_FALSE(boxes[3]->isChecked());
    child<ListView>(*dialog, "ListView1")->SelectRow(-1);
    // Clearing the selection empties the port boxes again.
    EXPECT_FALSE(boxes[2]->isChecked());
}

// The switch refuses a rule whose mask does not exist; the dialog says why and starts afresh.
TEST_F(AclDialogs, RuleUnderAMissingMaskIsRefusedByTheSwitch) {
    // `statusOid` is the rule's row status cell under mask 9, which does not exist on the switch.
    const struct {
        const char* dialog;
        const char* ids[2];
        std::string statusOid;
    } cases[] = {
        {"TEthernetInformationRuleForm", {"MaskIDEdit", "AccessEdit"}, kEthRule + ".17.9.1"},
        {"TIPRuleForm", {"IPRuleEdit", "AccessIDEdit"}, kIpRule + ".24.9.1"},
        {"TIpv6RuleForm", {"edtRuleID", "edtRuleAccessID"}, kV6Rule + ".14.9.1"},
        {"TUserDefinedInformationRuleForm", {"MaskIDEdit", "AccessEdit"}, kPayRule + ".14.9.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        auto dialog = open(c.dialog);
        // The dialog's own checks pass: the key 9.1 is unlisted and the status box is ticked.
        type(*dialog, c.ids[0], "9");
        type(*dialog, c.ids[1], "1");
        tick(*dialog, {"cbxRow"});
        click(*dialog, "btnAdd");
        // The SET was sent, with the row status as its last varbind.
        EXPECT_EQ(lastSet().back().oid, c.statusOid);
        // The refusal is told in the status bar, with text from the switch's inconsistent-value or
        // inconsistent-name error.
        EXPECT_TRUE(statusText(*dialog).contains("inconsistent", Qt::CaseInsensitive))
            << statusText(*dialog).toStdString();
        // Nothing was created under the missing mask.
        EXPECT_EQ(get({c.statusOid})[c.statusOid], "noSuchInstance");
        // The mask ID and the status box are cleared, so the dialog starts afresh.
        EXPECT_TRUE(child<QLineEdit>(*dialog, c.ids[0])->text().isEmpty());
        EXPECT_FALSE(child<QCheckBox>(*dialog, "cbxRow")->isChecked());
    }
    // With its mask in place, the same rule goes in.
    snmpset({kEthMask + ".8.9", "i", "4"});
    // Once the mask exists, the switch accepts the same rule status that it refused through the
    // dialog.
    EXPECT_EQ(sim.run("snmpset", kV2cWrite, {kEthRule + ".17.9.1", "i", "4"}).exitCode, 0);
}

// Units 1 and 3 of a stack: their pages are shown, and port 5 of unit 3 is bit 132.
class AclDialogsOnUnitsOneAndThree : public AclDialogs {
protected:
    // DialogTest::SetUp is called directly rather than AclDialogs::SetUp, so the simulated stack
    // starts once and with these models.
    void SetUp() override {
        DialogTest::SetUp();
        // The application and the simulated stack must agree on units 1 and 3. Unit 2 is marked as
        // absent in both, as "NOT_EXIST" here and "-" in the model list.
        qsx::generic::AppState().units = {{1, "QSX-5020"}, {2, "NOT_EXIST"}, {3, "QSX-5040"}};
        ASSERT_NO_FATAL_FAILURE(startSim({"--models", "5020,-,5040"}));
    }
};

TEST_F(AclDialogsOnUnitsOneAndThree, PortFiveOfUnitThreeIsBit132) {
    auto dialog = open("TIpv6RuleForm");
    // The port selector keeps one page per unit in a QTabWidget.
    auto* selector = child<QWidget>(*dialog, "PortHost")->findChild<TStackingPortUitForm*>();
    auto* pages = selector->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    std::vector<QString> shown;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            shown.push_back(pages->tabText(i));
    // Only units 1 and 3 have visible pages; unit 2's page is hidden.
    EXPECT_EQ(shown, (std::vector<QString>{"Unit1 QSX-5020", "Unit3 QSX-5040"}));
    type(*dialog, "edtRuleID", "6");
    type(*dialog, "edtRuleAccessID", "9");
    tick(*dialog, {"cbxRow"});
    // Index 132 is unit 3, port 5: 2 * 64 + 4.
    portBoxes(*dialog)[132]->setChecked(true);
    click(*dialog, "btnAdd");
    // Bit 132 counted from the most significant bit of octet 0 falls in octet 132 / 8 = 16, at
    // position 132 % 8 = 4. The mask is 0x80 >> 4 = 0x08. The other 95 octets stay zero.
    std::string octets(96, '\0');
    octets[132 / 8] = static_cast<char>(0x80 >> (132 % 8));
    // Column 11 is the IPv6 rule's port list. It must equal this 96-octet value exactly.
    EXPECT_EQ(valueOf(lastSet(), kV6Rule + ".11.6.9"), hexOf(octets));
}

}  // namespace
}  // namespace qsxtest
