// The multicast and static filtering dialogs against the simulated stack, driven as a user
// would and judged by the SET requests the switch received and by what net-snmp's tools read
// back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "dialogs/multicast/igmp_router_ports_form.h"
#include "dialogs/multicast/ip_limited_multicast_edit_form.h"
#include "dialogs/multicast/ip_limited_multicast_form.h"
#include "dialogs/multicast/mld_router_ports_form.h"
#include "dialogs/multicast/mld_snooping_group_form.h"
#include "dialogs/multicast/multicast_filter_form.h"
#include "dialogs/multicast/unicast_filter_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace qsxtest {
namespace {

using Values = std::map<std::string, std::string>;

// Every OID here is a table entry prefix; the tests append a column number and then the row index,
// as in kIgmpRouter + ".2.10" for column 2 of VLAN 10.
const std::string kIgmpRouter = ExpandVendorOid("vendorMib.11.70.6.2.11.6.1");
const std::string kMldRouter = ExpandVendorOid("vendorMib.12.34.3.4.1");
const std::string kLimited = ExpandVendorOid("vendorMib.11.70.6.2.15.1.1");
// The standard Q-BRIDGE static unicast entry: column 3 holds the ports and column 4 the status, in
// which 3 is permanent and 2 invalid.
const std::string kUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";
// The standard Q-BRIDGE static multicast entry: column 3 holds the egress ports and column 5 the
// status, with the same status values as the unicast table.
const std::string kMulticast = "1.3.6.1.2.1.17.7.1.3.2.1";

class MulticastDialogs : public DialogTest {
protected:
    // Each test starts the simulator, and ASSERT_NO_FATAL_FAILURE ends the test at once if that
    // start failed.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Ports are numbered from 1 but the boxes from 0, so port 3 ticks box 2 and port 66 ticks box
    // 65.
    static void tick(QWidget& dialog, const char* host, std::initializer_list<int> ports) {
        for (int p : ports)
            portBoxes(dialog, host)[static_cast<size_t>(p - 1)]->setChecked(true);
    }
    // Opens a router-port dialog, ticks static port 70 of VLAN 10 and sets; the request sent.
    template <typename Dialog>
    RecordedSet setRouterPortsOfVlan10();
};

template <typename Dialog>
RecordedSet MulticastDialogs::setRouterPortsOfVlan10() {
    // Counting earlier requests first lets the helper return only the one this call caused, even
    // when it runs twice in a test.
    const size_t before = sets().size();
    auto dialog = std::make_unique<Dialog>(nullptr);
    dialog->show();
    auto* view = child<ListView>(*dialog, "ListView1");
    // Refresh while the first walk runs does nothing.
    click(*dialog, "btnRefresh");
    // The walk must end before the rows can be counted or selected.
    EXPECT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 3);
    // Set stays disabled until a VLAN is selected.
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
    view->SelectRow(rowOf(view, "10"));
    EXPECT_EQ(child<QLabel>(*dialog, "ST_VlanId")->text(), "10");
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnSet")->isEnabled());
    // Box 69 is port 70, a port that no VLAN fixture uses, so it shows up in the written list.
    portBoxes(*dialog, "StaticHost")[69]->setChecked(true);
    click(*dialog, "btnSet");
    // A successful set clears the VLAN label and the port boxes.
    EXPECT_TRUE(child<QLabel>(*dialog, "ST_VlanId")->text().isEmpty());
    EXPECT_FALSE(portBoxes(*dialog, "StaticHost")[69]->isChecked());
    const auto sent = sets();
    // When the click did not send exactly one new request, an empty set is returned, so the
    // caller's comparison fails instead of checking a stale request.
    return sent.size() == before + 1 ? sent.back() : RecordedSet{};
}

// VLAN 10 has the static ports 5 and 6 and the forbidden port 7 (IGMP), the dynamic port 5
// and the forbidden port 8 (MLD): the static and forbidden lists go, the dynamic one never.
TEST_F(MulticastDialogs, RouterPortsWriteTheStaticAndForbiddenListsOfTheVlan) {
    // For IGMP, port 70 joins the static ports 5 and 6 in column 2, and the forbidden port 7 is
    // rewritten unchanged in column 4.
    EXPECT_EQ(setRouterPortsOfVlan10<TIGMPRouterPortsForm>(),
              (RecordedSet{{kIgmpRouter + ".2.10", "HEX", portList({5, 6, 70})},
                           {kIgmpRouter + ".4.10", "HEX", portList({7})}}));
    // net-snmp reads the static list back to show the switch kept it.
    EXPECT_EQ(get({kIgmpRouter + ".2.10"})[kIgmpRouter + ".2.10"], portList({5, 6, 70}));
    // For MLD, VLAN 10 has no static port, so only the ticked 70 goes; the dynamic port 5 is not
    // in it.
    EXPECT_EQ(setRouterPortsOfVlan10<TMLD_SnoopingRouterPortsForm>(),
              (RecordedSet{{kMldRouter + ".2.10", "HEX", portList({70})},
                           {kMldRouter + ".4.10", "HEX", portList({8})}}));
}

TEST_F(MulticastDialogs, MldGroupsShowTheSelectedGroup) {
    auto dialog = opened<TMLD_SnoopingGroupForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    EXPECT_EQ(view->RowCount(), 3);
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count")->text(), "3");
    view->SelectRow(rowOf(view, "10"));
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Vid")->text(), "10");
    EXPECT_FALSE(child<QLineEdit>(*dialog, "ED_Address")->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Count")->text(), "1");
    // Box 4 is port 5, the group's member port.
    EXPECT_TRUE(portBoxes(*dialog, "PortHost")[4]->isChecked());
    // Selecting no row clears the count and the port boxes.
    view->SelectRow(-1);
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_Count")->text().isEmpty());
    EXPECT_FALSE(portBoxes(*dialog, "PortHost")[4]->isChecked());
    // The group dialog is read-only: it has no Set button.
    EXPECT_EQ(dialog->findChild<QPushButton*>("btnSet"), nullptr);
}

TEST_F(MulticastDialogs, LimitedMulticastEditsARangeAndSetsTheDefault) {
    auto dialog = opened<TIpLimitedMulticastForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    view->SelectRow(rowOf(view, "3"));
    click(*dialog, "btnSetDefault");
    ASSERT_EQ(sets().size(), 1u);
    // Set Default writes 1 into column 6 of the selected range, whose index is 3.
    EXPECT_EQ(sets()[0], (RecordedSet{{kLimited + ".6.3", "INTEGER", "1"}}));

    // A head that is no address is refused, and the sub-dialog closes all the same.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    view->SelectRow(rowOf(view, "4"));
    // The handler must be registered before the click below opens the modal sub-dialog, because it
    // runs inside that modal loop.
    onNextModal<TIpLimitedMulticastEditForm>([&](TIpLimitedMulticastEditForm& edit) {
        // A screenshot is saved only when QSX_GRAB_DIR is set; otherwise this step does nothing.
        if (const QString folder = qEnvironmentVariable("QSX_GRAB_DIR"); !folder.isEmpty())
            edit.grab().save(folder + "/TIpLimitedMulticastEditForm-100.png");
        // Three octets are not a full IPv4 address, so the head is refused.
        type(edit, "ED_Head", "239.1.1");
        click(edit, "btnSet");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{"Please input a valid ip"});
        EXPECT_FALSE(edit.isVisible());
    });
    click(*dialog, "btnEdit");
    // The refused head sent nothing, so the count is still 1.
    EXPECT_EQ(sets().size(), 1u);

    // Sent again with an address, the range goes out without the delete state.
    view->SelectRow(rowOf(view, "4"));
    onNextModal<TIpLimitedMulticastEditForm>([&](TIpLimitedMulticastEditForm& edit) {
        type(edit, "ED_Head", "225.1.1.1");
        choose(edit, "CB_Access", "deny");
        click(edit, "btnSet");
        EXPECT_FALSE(edit.isVisible());
    });
    click(*dialog, "btnEdit");
    ASSERT_EQ(sets().size(), 2u);
    // The tail is not typed here, yet it still goes out; "deny" is sent as 2 in column 4.
    EXPECT_EQ(sets()[1], (RecordedSet{{kLimited + ".2.4", "IpAddress", "225.1.1.1"},
                                      {kLimited + ".3.4", "IpAddress", "239.255.255.255"},
                                      {kLimited + ".4.4", "INTEGER", "2"},
                                      {kLimited + ".5.4", "INTEGER", "2"}}));
    EXPECT_EQ(get({kLimited + ".4.4"})[kLimited + ".4.4"], "2");
}

// Entries: multicast 01:00:5E:00:01:01 in FDB 1 and 01:00:5E:7F:00:0A in FDB 100.
TEST_F(MulticastDialogs, StaticMulticastAddsPermanentEntriesAndChangesTheirPortsOnly) {
    auto dialog = opened<TMulticastFilterInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    child<QLineEdit>(*dialog, "ED_Vid")->setText("1");
    child<QLineEdit>(*dialog, "ED_Mac")->setText("01005E000202");
    tick(*dialog, "EgressHost", {3, 66});
    // Only permanent entries are accepted, so this add stops at a message before any request.
    choose(*dialog, "CB_Status", "deleteOnReset");
    click(*dialog, "btnAdd");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Status should be set to permanent"});
    EXPECT_TRUE(sets().empty());

    choose(*dialog, "CB_Status", "permanent");
    click(*dialog, "btnAdd");
    // The index is FDB 1, then the MAC 01:00:5E:00:02:02 in decimal bytes (0x5E is 94), then
    // receive port 0.
    const std::string added = ".1.1.0.94.0.2.2.0";
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kMulticast + ".3" + added, "HEX", portList({3, 66})},
                                      {kMulticast + ".5" + added, "INTEGER", "3"}}));
    EXPECT_EQ(get({kMulticast + ".3" + added})[kMulticast + ".3" + added], portList({3, 66}));

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    view->SelectRow(rowOf(view, "100"));
    // When an existing row is edited, its VID and status are locked, so only the ports can change.
    EXPECT_FALSE(child<QLineEdit>(*dialog, "ED_Vid")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(*dialog, "CB_Status")->isEnabled());
    tick(*dialog, "EgressHost", {10});
    click(*dialog, "btnSet");
    // The index is FDB 100, then the MAC 01:00:5E:7F:00:0A (0x7F is 127, 0x0A is 10), then port 0.
    const std::string changed = ".100.1.0.94.127.0.10.0";
    ASSERT_EQ(sets().size(), 2u);
    // Port 65 was already ticked by the selected row and stays beside the new port 10; no status
    // is sent on a change.
    EXPECT_EQ(sets()[1], (RecordedSet{{kMulticast + ".3" + changed, "HEX", portList({10, 65})}}));

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    view->SelectRow(rowOf(view, "100"));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 3u);
    // Delete sends only status 2 (invalid), and the follow-up read finds no instance, so the row
    // is gone.
    EXPECT_EQ(sets()[2], (RecordedSet{{kMulticast + ".5" + changed, "INTEGER", "2"}}));
    EXPECT_EQ(get({kMulticast + ".5" + changed})[kMulticast + ".5" + changed], "noSuchInstance");
}

TEST_F(MulticastDialogs, StaticUnicastAddsAndDeletesEntries) {
    auto dialog = opened<TUnicastFilterInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // The cases cover an empty VID, an empty MAC, a status that is not permanent, and a MAC of
    // only ten hex digits, each with the message it must raise.
    const struct {
        const char* vid;
        const char* mac;
        const char* status;
        const char* message;
    } cases[] = {
        {"", "001CF0AA0009", "permanent", "Please input VID and MAC Address!"},
        {"1", "", "permanent", "Please input VID and MAC Address!"},
        {"1", "001CF0AA0009", "deleteOnReset", "Status Should be permanent"},
        {"1", "001CF0AA00", "permanent", "Invalid MAC address"},
    };
    for (const auto& c : cases) {
        // Clearing the prompts makes each case's message compared on its own.
        prompts.shown.clear();
        child<QLineEdit>(*dialog, "ED_Vid")->setText(c.vid);
        child<QLineEdit>(*dialog, "ED_Mac")->setText(c.mac);
        choose(*dialog, "CB_Status", c.status);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message}) << c.message;
    }
    // Delete is disabled while no row is selected, and no case sent anything.
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnDelete")->isEnabled());
    EXPECT_TRUE(sets().empty());

    // ED_Vid still holds "1" from the last case, so only the MAC and status are reset here.
    child<QLineEdit>(*dialog, "ED_Mac")->setText("001CF0AA0009");
    choose(*dialog, "CB_Status", "permanent");
    tick(*dialog, "PortHost", {4});
    click(*dialog, "btnAdd");
    // The index is FDB 1, then 00:1C:F0:AA:00:09 as 0.28.240.170.0.9, then receive port 0.
    const std::string added = ".1.0.28.240.170.0.9.0";
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kUnicast + ".3" + added, "HEX", portList({4})},
                                      {kUnicast + ".4" + added, "INTEGER", "3"}}));
    // A successful add clears the MAC field for the next entry.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_Mac")->text().isEmpty());

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    view->SelectRow(rowOf(view, "100"));
    click(*dialog, "btnDelete");
    // The fixture row in FDB 100 has the MAC 00:1C:F0:AA:00:02; deleting it writes only status 2
    // into column 4.
    const std::string removed = ".100.0.28.240.170.0.2.0";
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(sets()[1], (RecordedSet{{kUnicast + ".4" + removed, "INTEGER", "2"}}));
    EXPECT_EQ(get({kUnicast + ".4" + removed})[kUnicast + ".4" + removed], "noSuchInstance");
}

}  // namespace
}  // namespace qsxtest
