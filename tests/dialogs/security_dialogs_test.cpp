// The security dialogs against the simulated stack, judged by the SET requests the switch
// received: the IP-MAC bindings and the addresses they blocked, and SSL's cipher suites.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "device/port_selector.h"
#include "dialogs/pattern/validations.h"
#include "dialogs/security/ip_mac_bind_blocked_form.h"
#include "dialogs/security/ip_mac_binding_form.h"
#include "dialogs/security/ssl_management_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::dialogs;

namespace qsxtest {
namespace {

// Vendor-relative OIDs expanded once; the tests append a column and the row index, so kBinding +
// ".2.10.9.9.9" is column 2 of the binding whose index is 10.9.9.9.
const std::string kBinding = ExpandVendorOid("vendorMib.12.23.4.1.1");
const std::string kBlocked = ExpandVendorOid("vendorMib.12.23.4.2.1");
const std::string kSsl = ExpandVendorOid("vendorMib.12.7.1");

class SecurityDialogs : public DialogTest {
protected:
    // If startSim fails fatally, ASSERT_NO_FATAL_FAILURE ends SetUp, and the test body never runs
    // against an absent switch.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
};

// A new binding needs a dotted address and a MAC address of twelve digits; it is created with
// its ports and mode, edited without its status, and destroyed.
TEST_F(SecurityDialogs, IpMacBindingAddedEditedAndDeleted) {
    auto dialog = opened<TIPMACBindingForm>();
    // The table must have loaded before the view is read, or its row counts and lookups would see
    // an empty list.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* ip = child<QLineEdit>(*dialog, "ED_IPIndex");
    auto* mac = child<QLineEdit>(*dialog, "ED_MACAddress");
    const auto& ports = portBoxes(*dialog, "PortHost");
    // Each refused pair shows exactly one message, and the address is checked before the MAC: in
    // the third case the empty address is refused even though its MAC is valid.
    const struct {
        const char* ip;
        const char* mac;
        const char* refusal;
    } refused[] = {{"10.9.9", "001B210A3030", kInvalidIp},
                   {"10.9.9.256", "001B210A3030", kInvalidIp},
                   {"", "001B210A3030", kInvalidIp},
                   {"10.9.9.9", "001B-210A-30", kInvalidMac},  // as far as the edit lets one type
                   {"10.9.9.9", "", kInvalidMac},
                   {"10.9.9.9", "001B210A303", kInvalidMac},
                   {"10.9.9.9", "001B210A303G", kInvalidMac}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        // Cleared on every round so that shownTexts holds only the message from this click.
        prompts.shown.clear();
        ip->setText(c.ip);
        mac->setText(c.mac);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
    }
    // None of the seven refusals reached the switch.
    EXPECT_TRUE(sets().empty());
    prompts.shown.clear();

    ip->setText("10.9.9.9");
    mac->setText("001B210A3030");
    // The boxes are counted from zero, so index 3 is port 4, and index 68, unit 2's port 5, is
    // written as port 69 in the port list.
    ports[3]->setChecked(true);   // port 4
    ports[68]->setChecked(true);  // unit 2, port 5
    choose(*dialog, "CB_Mode", "acl");
    click(*dialog, "btnAdd");
    ASSERT_EQ(sets().size(), 1u);
    // The row index is the address's four octets appended as arcs.
    const std::string row = ".10.9.9.9";
    // A create writes the MAC, the ports, status 4 (createAndGo in the RowStatus convention) and
    // mode 2 for the acl choice.
    EXPECT_EQ(sets()[0], (RecordedSet{{kBinding + ".2" + row, "HEX", "001B210A3030"},
                                      {kBinding + ".3" + row, "HEX", portList({4, 69})},
                                      {kBinding + ".4" + row, "INTEGER", "4"},
                                      {kBinding + ".5" + row, "INTEGER", "2"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // The simulated table's three bindings, plus the new one.
    EXPECT_EQ(view->RowCount(), 4);

    view->SelectRow(rowOf(view, "10.9.9.9"));
    // A selected row's address is its index, so the edit is locked while the row is chosen.
    EXPECT_FALSE(ip->isEnabled());
    mac->setText("001B210A3131");
    click(*dialog, "btnEdit");
    ASSERT_EQ(sets().size(), 2u);
    // An edit sends the MAC, ports and mode again but leaves out the status column .4.
    EXPECT_EQ(sets()[1], (RecordedSet{{kBinding + ".2" + row, "HEX", "001B210A3131"},
                                      {kBinding + ".3" + row, "HEX", portList({4, 69})},
                                      {kBinding + ".5" + row, "INTEGER", "2"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));

    view->SelectRow(rowOf(view, "10.9.9.9"));
    click(*dialog, "btnDelete");
    // The question naming the row, and nothing else.
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{"Are you sure to delete it?\n\nIP Index: 10.9.9.9"});
    // The delete is one SET of status 6, destroy, on the same row.
    ASSERT_EQ(sets().size(), 3u);
    EXPECT_EQ(sets()[2], (RecordedSet{{kBinding + ".4" + row, "INTEGER", "6"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 3);
}

TEST_F(SecurityDialogs, BlockedAddressReleasedByItsType) {
    auto dialog = opened<TIpMacBindBlockedForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    // Delete with nothing selected sends no SET.
    ASSERT_EQ(view->RowCount(), 3);
    click(*dialog, "btnDelete");
    EXPECT_TRUE(sets().empty());
    // Column 1 holds the MAC, so the row is found by its address rather than by its first column.
    view->SelectRow(rowOf(view, "001B21AA0002", 1));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 1u);
    // The index ends in the MAC's six octets as decimal arcs: 00 1B 21 AA 00 02 become
    // 0.27.33.170.0.2.
    EXPECT_EQ(sets()[0], (RecordedSet{{kBlocked + ".5.100.0.27.33.170.0.2", "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 2);
    // The released row is gone from the list once it has been read again.
    EXPECT_EQ(rowOf(view, "001B21AA0002", 1), -1);
}

// The four suites are the bits 8, 4, 2 and 1 of the octet's first digit; its second is 0.
TEST_F(SecurityDialogs, CipherSuitesWrittenAsTheFirstDigitOfTheirOctet) {
    // The combo boxes follow the bit order 8, 4, 2, 1 of the octet's first hex digit.
    auto dialog = opened<TSSLManagementForm>();
    const char* names[] = {"CB_RC4_128_MD5", "CB_DES_EDE_CBC_SHA", "CB_DHE_DSS_DES_EDE_CBC_SHA",
                           "CB_EXPORT_RC4_40_MD5"};
    for (const char* name : names)  // the switch has F0: every suite
        EXPECT_EQ(child<QComboBox>(*dialog, name)->currentText(), "enabled") << name;
    // For example, {false, true, false, true} sets bits 4 and 1, 4 + 1 = 5, giving "50".
    const struct {
        bool enabled[4];
        const char* octet;
    } cases[] = {{{false, true, false, true}, "50"},
                 {{true, false, false, false}, "80"},
                 {{false, false, true, false}, "20"},
                 {{false, false, false, false}, "00"},
                 {{true, true, true, true}, "F0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octet);
        for (int i = 0; i < 4; ++i)
            choose(*dialog, names[i], c.enabled[i] ? "enabled" : "disabled");
        click(*dialog, "btnSet");
        // Each write also carries .1.0 as 3 and the unchanged cache timeout of 600 alongside the
        // octet.
        EXPECT_EQ(sets().back(), (RecordedSet{{kSsl + ".1.0", "INTEGER", "3"},
                                              {kSsl + ".2.0", "HEX", c.octet},
                                              {kSsl + ".3.0", "Gauge32", "600"}}));
        // The read-back only reflects the switch after the dialog's refresh has finished.
        ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
        for (int i = 0; i < 4; ++i)  // read back
            EXPECT_EQ(child<QComboBox>(*dialog, names[i])->currentText(),
                      c.enabled[i] ? "enabled" : "disabled");
    }
    EXPECT_TRUE(shownTexts().empty());

    // An emptied cache timeout, then a suite combo with no selection (index -1), are each refused
    // with the same message, and neither sends a SET.
    const size_t before = sets().size();
    child<QLineEdit>(*dialog, "ED_CacheTimeout")->clear();
    click(*dialog, "btnSet");
    child<QLineEdit>(*dialog, "ED_CacheTimeout")->setText("600");
    child<QComboBox>(*dialog, names[2])->setCurrentIndex(-1);
    click(*dialog, "btnSet");
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Some items are empty.", "Some items are empty."}));
    EXPECT_EQ(sets().size(), before);
}

}  // namespace
}  // namespace qsxtest
