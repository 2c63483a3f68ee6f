// The routing, IP interface and layer-3 dialogs against the simulated stack, driven as a user
// would and judged by the SET requests the switch received and by what it holds afterwards.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "binding/list_view.h"
#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/l3/address_checks.h"
#include "dialogs/l3/arp_ipv6_control_form.h"
#include "dialogs/l3/boot_ctrl_table_form.h"
#include "dialogs/l3/dns_ctrl_form.h"
#include "dialogs/l3/dvmrp_interface_form.h"
#include "dialogs/l3/expand_ip_form.h"
#include "dialogs/l3/host_table_form.h"
#include "dialogs/l3/ip_ctrl_form.h"
#include "dialogs/l3/ip_static_route_form.h"
#include "dialogs/l3/ipv6_static_route_form.h"
#include "dialogs/l3/route_redistribut_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::binding;
using namespace qsx::catalog;
using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace qsxtest {

// Readable varbinds in failure messages.
void PrintTo(const RecordedVarbind& vb, std::ostream* os) {
    *os << vb.oid << " " << vb.type << " " << vb.value;
}

namespace {

using Values = std::map<std::string, std::string>;
using Fields = std::vector<std::pair<const char*, const char*>>;

const std::string kInterfaces = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.2.1.1.1");
const std::string kRoutes = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.2.5.1");
const std::string kV6Routes = qsx::snmp::ExpandVendorOid("vendorMib.12.26.3.1.1");
const std::string kRedist = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.5.1");
const std::string kNeighbors = qsx::snmp::ExpandVendorOid("vendorMib.12.26.4.7.1");
const std::string kDhcp = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.3.1.4.1");
const std::string kDns = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.3.2.6.1");
const std::string kHosts = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.6.1");
const std::string kDvmrp = qsx::snmp::ExpandVendorOid("vendorMib.11.70.6.3.12.1");

// 2001:db8:5::/64 through fe80::9, as the IPv6 dialogs type them and as an index codes them.
const char kV6Dest[] = "20010db8000500000000000000000000";
// The mask is 16 hex "f" then 16 "0": the first 64 bits set. The dialogs take all three addresses
// as 32 hex digits with no colons.
const char kV6Mask[] = "ffffffffffffffff0000000000000000";
const char kV6Hop[] = "fe800000000000000000000000000009";
// Each index writes the 16 octets of the hex text above in decimal, two digits to an octet. "20"
// "01" "0d" "b8" "00" "05" give 32.1.13.184.0.5, then ten zero octets.
const std::string kV6DestIndex = "32.1.13.184.0.5.0.0.0.0.0.0.0.0.0.0";
// Each "ff" pair becomes 255, so the 64-bit prefix mask is eight 255s followed by eight 0s.
const std::string kV6MaskIndex = "255.255.255.255.255.255.255.255.0.0.0.0.0.0.0.0";
// "fe" "80" give 254.128, the thirteen zero octets follow, and the last pair "09" gives 9.
const std::string kV6HopIndex = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.9";
// The default-route SET in the IPv6 test uses this index as both destination and mask, ahead of
// the next hop's index.
const std::string kV6NoneIndex = "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0";

// Renders each recorded SET as one line of "oid type value;" entries. A failed count or comparison
// then prints everything the switch received, in order.
std::string dump(const std::vector<RecordedSet>& sets) {
    std::string text;
    for (const auto& set : sets) {
        for (const auto& vb : set)
            text += vb.oid + " " + vb.type + " " + vb.value + "; ";
        text += "\n";
    }
    return text;
}

// Opened under the window title the main window gives a layer-3 dialog.
template <typename Dialog>
std::unique_ptr<Dialog> openedOnLayer3() {
    auto dialog = std::make_unique<Dialog>(nullptr);
    dialog->setWindowTitle("Layer 3: 127.0.0.1");
    dialog->show();
    // This is EXPECT, not ASSERT: a dialog still busy after the wait records a failure but is
    // still returned, and the test goes on against it.
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    return dialog;
}

// Types the edits and chooses the combo boxes' entries ("" chooses none).
void fill(QWidget& dialog, const Fields& fields) {
    // Each name is looked up first as a line edit and only then as a combo box, so one list can
    // mix both kinds. A name that matches neither records a failure without stopping the test.
    for (const auto& [name, text] : fields) {
        // For a combo box, findText gives -1 for a text that no entry holds. setCurrentIndex(-1)
        // then leaves nothing chosen, which is how the cases leave a combo unset.
        if (auto* edit = dialog.findChild<QLineEdit*>(name))
            edit->setText(text);
        else if (auto* box = dialog.findChild<QComboBox*>(name))
            box->setCurrentIndex(box->findText(text));
        else
            ADD_FAILURE() << "no control " << name;
    }
}

// The labels shown in a grid row where nothing else is shown.
QStringList orphanLabels(QWidget& window) {
    // Walks every grid layout in the window, row by row, to catch a label left on its own when the
    // control beside it is hidden or absent.
    QStringList orphans;
    for (auto* grid : window.findChildren<QGridLayout*>())
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLabel* label = nullptr;
            bool beside = false;
            for (int column = 0; column < grid->columnCount(); ++column) {
                // itemAtPosition gives null for an empty cell. Such a cell is skipped, and so is a
                // hidden widget, so a label whose field is hidden still counts as alone.
                QLayoutItem* item = grid->itemAtPosition(row, column);
                QWidget* w = item ? item->widget() : nullptr;
                if (!w || !w->isVisible())
                    continue;
                // Only the first visible label of a row is kept. Any further visible widget,
                // including a second label, marks the row as having something beside the label.
                if (!label && qobject_cast<QLabel*>(w))
                    label = static_cast<QLabel*>(w);
                else
                    beside = true;
            }
            // A row with a visible label and a hidden edit yields that label's text. A row with
            // two visible labels, or with a label and a visible edit, yields nothing.
            if (label && !beside)
                orphans << label->text();
        }
    return orphans;
}

// Opens the sub-dialog by the list dialog's button, fills it and presses its Set; a sub-dialog
// its checks kept open is closed. Returns the sub-dialog's caption.
QString throughSubDialog(QWidget& list, const char* button, const Fields& fields,
                         const std::function<void(QWidget&)>& more = {}) {
    // The zero-delay timer is queued before the click, and the caption it sets is returned after
    // click() returns. So it fires from the event loop the button's handler runs while the
    // sub-dialog is up, where activeModalWidget finds that sub-dialog.
    QString caption;
    QTimer::singleShot(0, [&] {
        // The button opened nothing if there is no modal window, or if the list dialog is itself
        // the modal one. The failure is recorded and nothing is filled or pressed.
        QWidget* sub = QApplication::activeModalWidget();
        if (sub == nullptr || sub == &list) {
            ADD_FAILURE() << "no sub-dialog";
            return;
        }
        caption = sub->windowTitle();
        // Fields are filled first and the caller's step runs after. The step therefore sees the
        // typed values and can still inspect or change controls before Set.
        fill(*sub, fields);
        if (more)
            more(*sub);
        sub->findChild<QPushButton*>("btnSet")->click();
        // When Set's checks refuse the input, the message goes to the prompts and the sub-dialog
        // stays up. Closing it ends its loop, so click() returns and the next case starts from the
        // list dialog alone.
        if (sub->isVisible())
            sub->close();
    });
    click(list, button);
    return caption;
}

// The simulated switch is started in SetUp. A fatal failure there stops the test before its body
// runs, so no body works against an absent switch.
class L3Dialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Reads the given OIDs with snmpget through the simulator's read community and maps each OID
    // to its value text. The interface test relies on an absent instance reading as
    // "noSuchInstance".
    Values get(const Args& oids) { return valuesOf(sim.run("snmpget", kV2cRead, oids).out); }
    // What the user was shown since the last call.
    std::vector<std::string> takeShown() {
        // Clearing prompts.shown after copying lets each case compare against only the messages
        // its own action produced: one refusal text, a confirmation, or none.
        auto texts = shownTexts();
        prompts.shown.clear();
        return texts;
    }
};

// Each layer-3 class named here must be the target of a Dialog command in the main menu and must
// also be known to FindDialog. Each such command then has a dialog entry to open.
TEST_F(L3Dialogs, EveryLayer3CommandOfTheMenuOpensItsDialog) {
    for (const char* name :
         {"TIpCtrlForm", "TIpStaticRouteForm", "TIpv6StaticRouteForm", "TRouteRedistributForm",
          "TARPIPV6ControlForm", "TBOOTCtrlTableForm", "TDNSCtrlForm", "THostTableForm",
          "TDvmrpInterfaceForm", "TExpandIPForm"}) {
        const auto& entries = MainMenuEntries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& e) {
            return e.action == MenuAction::Dialog && std::string(e.target) == name;
        });
        ASSERT_NE(entry, entries.end()) << name;
        EXPECT_NE(FindDialog(name), nullptr) << name;
    }
}

// One Add attempt on the static-route sub-dialog: the texts for its four edits and the single
// message the first failing check shows.
struct RouteCase {
    const char *destination, *mask, *nextHop, *metric, *message;
};

// The cases follow the order of the dialog's checks, and each passes all earlier ones, so a
// changed order shows as a different message. Every attempt is refused, so not one SET may reach
// the switch.
TEST_F(L3Dialogs, StaticRouteAddChecksStopAtTheFirstFaultAndSendNothing) {
    auto dialog = openedOnLayer3<TIpStaticRouteForm>();
    const RouteCase cases[] = {
        {"", "255.255.0.0", "10.90.90.1", "", "Destination Ip should be Set!"},
        // Texts beyond the edit's length and metrics beyond its range: the edit's own check.
        {"10.5.0.0.0.0.0.0.0", "255.255.0.0", "10.90.90.1", "",
         "Please enter a string whose length is less than 16!"},
        {"255.255.255.255", "255.255.0.0", "10.90.90.1", "",
         "Destination ip can not be 255.255.255.255"},
        {"10.5.300.0", "255.255.0.0", "10.90.90.1", "", "Please input a valid ip"},
        {"10.5.0.0", "", "10.90.90.1", "", "Mask should be Set"},
        {"10.5.0.0", "255.255.255.128", "10.90.90.1", "", "Please input a valid mask"},
        {"10.5.0.0", "0.0.0.0", "10.90.90.1", "", "Please input a valid mask"},
        {"10.5.0.0", "255.255.0.0", "", "", "Next Hop should be Set"},
        {"10.5.0.0", "255.255.0.0", "10.90.90.1.1.1.1.1", "",
         "Please enter a string whose length is less than 16!"},
        {"10.5.0.0", "255.255.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {"10.5.0.0", "255.255.0.0", "127.0.0.1", "", "Next Hop can not be itself"},
        {"10.5.0.0", "255.255.0.0", "10.90.90.1", "0",
         "Please enter a number between 1 and 65535!"},
    };
    // Each case opens a fresh Add sub-dialog. ED_Metric is left empty except in the last case,
    // where 0 falls below the range of 1 to 65535.
    for (const RouteCase& c : cases) {
        throughSubDialog(*dialog, "btnAdd",
                         {{"ED_Destination", c.destination},
                          {"ED_Mask", c.mask},
                          {"ED_NextHop", c.nextHop},
                          {"ED_Metric", c.metric}});
        EXPECT_EQ(takeShown(), std::vector<std::string>{c.message})
            << c.destination << " " << c.mask << " " << c.nextHop;
    }
    EXPECT_TRUE(sets().empty()) << dump(sets());
}

// The image starts with three routes, and a successful Add makes four. The second Add of the same
// route is still sent and the switch refuses it, so the SET count grows while the row count does
// not.
TEST_F(L3Dialogs, StaticRouteAddedOnceWithoutMetricAndRefusedTwice) {
    auto dialog = openedOnLayer3<TIpStaticRouteForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count")->text(), "3");
    const Fields route = {{"ED_Destination", "10.5.0.0"},
                          {"ED_Mask", "255.255.0.0"},
                          {"ED_NextHop", "10.90.90.1"},
                          {"ED_Metric", ""}};
    EXPECT_EQ(throughSubDialog(*dialog, "btnAdd", route), "Layer 3: 127.0.0.1 (Add)");
    EXPECT_TRUE(takeShown().empty());
    const std::string key = ".10.5.0.0.255.255.0.0.1";
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // Without a metric the switch keeps its own.
    EXPECT_EQ(sets()[0], (RecordedSet{{kRoutes + ".4" + key, "IpAddress", "10.90.90.1"},
                                      {kRoutes + ".6" + key, "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 4);
    // Column 5 is read back from the switch itself, not from the list, and holds 1 for the new
    // route even though no metric was typed.
    EXPECT_EQ(get({kRoutes + ".5" + key})[kRoutes + ".5" + key], "1");

    // The same route again: the switch refuses it, the memo says so, the list is unchanged.
    throughSubDialog(*dialog, "btnAdd", route);
    // The count of two shows the refused Add went out. The switch's answer appears in the memo,
    // not as a prompt.
    EXPECT_EQ(sets().size(), 2u);
    EXPECT_FALSE(child<QPlainTextEdit>(*dialog, "Memo1")->toPlainText().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 4);

    // A destination of 0.0.0.0 asks about the default route; yes leaves without sending.
    prompts.answer = true;
    throughSubDialog(
        *dialog, "btnAdd",
        {{"ED_Destination", "0.0.0.0"}, {"ED_Mask", "0.0.0.0"}, {"ED_NextHop", "10.90.90.1"}});
    ASSERT_EQ(takeShown().size(), 1u);
    EXPECT_EQ(sets().size(), 2u);
}

// The image holds a default route, so Add Default Route starts disabled. The button follows the
// table as re-read: it is enabled after the delete and disabled again after the re-add.
TEST_F(L3Dialogs, DefaultRouteButtonFollowsTheReadTable) {
    auto dialog = openedOnLayer3<TIpStaticRouteForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* addDefault = child<QPushButton>(*dialog, "btnAddDefaultRoute");
    EXPECT_FALSE(addDefault->isEnabled());  // the image has a default route

    view->SelectRow(rowOf(view, "0.0.0.0"));
    click(*dialog, "btnDelete");
    const std::string key = ".0.0.0.0.0.0.0.0.1";
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // Delete sends a single varbind, the value 2 in column 6 of that row. The next hop and the
    // other columns are not sent.
    EXPECT_EQ(sets()[0], (RecordedSet{{kRoutes + ".6" + key, "INTEGER", "2"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_TRUE(addDefault->isEnabled());

    // Its destination and mask are fixed; only the next hop is checked.
    QString caption;
    bool fixed = false;
    // The extra step only observes. Before Set is pressed, it records that the destination edit is
    // disabled and that the mask edit already reads 0.0.0.0.
    caption = throughSubDialog(*dialog, "btnAddDefaultRoute", {{"ED_NextHop", "10.90.90.254"}},
                               [&](QWidget& sub) {
                                   fixed = !child<QLineEdit>(sub, "ED_Destination")->isEnabled() &&
                                           child<QLineEdit>(sub, "ED_Mask")->text() == "0.0.0.0";
                               });
    EXPECT_EQ(caption, "Layer 3: 127.0.0.1 (Add Default Route)");
    EXPECT_TRUE(fixed);
    ASSERT_EQ(sets().size(), 2u) << dump(sets());
    EXPECT_EQ(sets()[1], (RecordedSet{{kRoutes + ".4" + key, "IpAddress", "10.90.90.254"},
                                      {kRoutes + ".6" + key, "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_FALSE(addDefault->isEnabled());
}

// A mask is 32 hex digits: f's, at most one digit whose bits are leading ones (8, c, e), then
// zeros. fffe, FFFC and ff80 pass in either letter case. fff7 fails (7 is 0111), ffe8 fails (8
// follows the partial e), a trailing 1 fails, and 31 or 33 digits fail on length.
TEST(Ipv6PrefixMask, OnesThenOneDigitThenZeros) {
    const std::pair<std::string, bool> cases[] = {
        {std::string(32, 'f'), true},
        {std::string(16, 'f') + std::string(16, '0'), true},
        {"fffe" + std::string(28, '0'), true},
        {"FFFC" + std::string(28, '0'), true},
        {"ff80" + std::string(28, '0'), true},
        {std::string(32, '0'), true},
        {"fff7" + std::string(28, '0'), false},
        {"ffe8" + std::string(28, '0'), false},
        {"fff0" + std::string(27, '0') + "1", false},
        {std::string(31, 'f'), false},
        {std::string(33, 'f'), false},
    };
    for (const auto& [mask, valid] : cases)
        EXPECT_EQ(IsIpv6PrefixMask(mask), valid) << mask;
}

// Each refused case gives one message and sends nothing. The compressed "2001:db8::" is refused,
// while the 32-digit form is taken. A next hop equal to the destination is caught even when typed
// in upper case.
TEST_F(L3Dialogs, Ipv6RouteAddChecksAndSends) {
    auto dialog = openedOnLayer3<TIpv6StaticRouteForm>();
    struct {
        const char *destination, *mask, *nextHop, *message;
    } const cases[] = {
        {"", kV6Mask, kV6Hop, "Please Set Destination Address"},
        {"2001:db8::", kV6Mask, kV6Hop, "Please input a valid IPv6 address"},
        {kV6Dest, "", kV6Hop, "Please Set Mask"},
        {kV6Dest, "fff70000000000000000000000000000", kV6Hop, "Please input a valid Mask"},
        {kV6Dest, kV6Mask, "", "Please Set Next Hop Address"},
        {kV6Dest, kV6Mask, "20010DB8000500000000000000000000",
         "Duplicate IP address, Please input a valid Next Hop"},
    };
    for (const auto& c : cases) {
        throughSubDialog(*dialog, "btnAdd",
                         {{"ED_Destination", c.destination},
                          {"ED_Mask", c.mask},
                          {"ED_NextHop", c.nextHop},
                          {"ED_Metric", ""}});
        EXPECT_EQ(takeShown(), std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_TRUE(sets().empty()) << dump(sets());

    const QString caption = throughSubDialog(*dialog, "btnAdd",
                                             {{"ED_Destination", kV6Dest},
                                              {"ED_Mask", kV6Mask},
                                              {"ED_NextHop", kV6Hop},
                                              {"ED_Metric", "20"}});
    EXPECT_EQ(caption, "IPV6 Static Route(Add): 127.0.0.1");
    EXPECT_TRUE(takeShown().empty());
    // The index joins destination, mask and next hop, 16 octets each, 48 components after the
    // column.
    const std::string key = "." + kV6DestIndex + "." + kV6MaskIndex + "." + kV6HopIndex;
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // Column 4 carries the typed metric 20 and column 5 the value 3. No other column is sent for
    // this Add.
    EXPECT_EQ(sets()[0], (RecordedSet{{kV6Routes + ".4" + key, "INTEGER", "20"},
                                      {kV6Routes + ".5" + key, "INTEGER", "3"}}));

    // A default route: destination and mask all zeros, the metric left to the switch.
    EXPECT_EQ(throughSubDialog(*dialog, "btnAddDefault", {{"ED_NextHop", kV6Hop}}),
              "IPV6 Static Route(Add default): 127.0.0.1");
    ASSERT_EQ(sets().size(), 2u) << dump(sets());
    // The default route goes under all-zero destination and mask indexes. With no metric typed, it
    // sends column 5 alone, and the count label then reads 4.
    const std::string none = "." + kV6NoneIndex + "." + kV6NoneIndex + "." + kV6HopIndex;
    EXPECT_EQ(sets()[1], (RecordedSet{{kV6Routes + ".5" + none, "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(child<QLabel>(*dialog, "ST_Count")->text(), "4");
}

TEST_F(L3Dialogs, RedistributionTypeRuleAndMetricBounds) {
    auto dialog = openedOnLayer3<TRouteRedistributForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* memo = child<QPlainTextEdit>(*dialog, "Memo1");
    // Lists the texts of the enabled radio buttons whose names start with "rb". They are sorted so
    // the comparison does not depend on the order findChildren returns.
    auto enabledTypes = [&] {
        std::vector<std::string> names;
        for (auto* b : dialog->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith("rb") && b->isEnabled())
                names.push_back(b->text().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    };

    // rip to ospf: only the two OSPF external types.
    view->SelectRow(rowOf(view, "rip"));
    EXPECT_EQ(enabledTypes(), (std::vector<std::string>{"type-1", "type-2"}));
    // The metric range label follows the selected row's protocols: [0..16777214] into ospf,
    // [0..16] into rip.
    EXPECT_EQ(child<QLabel>(*dialog, "LB_MetricRange")->text(), "[0..16777214]");

    // ospf to rip: metric 17 refused, a metric that is no number named in the memo.
    view->SelectRow(rowOf(view, "ospf"));
    EXPECT_EQ(child<QLabel>(*dialog, "LB_MetricRange")->text(), "[0..16]");
    // From ospf into rip, all eight type buttons are enabled, unlike the two offered into ospf.
    EXPECT_EQ(enabledTypes().size(), 8u);
    child<QLineEdit>(*dialog, "ED_Metric")->setText("17");
    click(*dialog, "btnSet");
    // 17 is one past the shown bound. The dialog's own check refuses it and names the bound in its
    // message.
    EXPECT_EQ(takeShown(), std::vector<std::string>{"Metric out of Bound [0..16]"});
    child<QLineEdit>(*dialog, "ED_Metric")->setText("-");  // no number: the edit's own check
    click(*dialog, "btnSet");
    EXPECT_EQ(takeShown().size(), 1u);
    EXPECT_TRUE(sets().empty()) << dump(sets());
    child<QLineEdit>(*dialog, "ED_Metric")->setText("16");
    child<QAbstractButton>(*dialog, "rbExternal")->click();
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // The edit writes to the selected row's index, .3.2, in columns 3, 4 and 5. The metric 16, the
    // bound itself, is accepted.
    EXPECT_EQ(sets()[0], (RecordedSet{{kRedist + ".3.3.2", "INTEGER", "6"},
                                      {kRedist + ".4.3.2", "INTEGER", "16"},
                                      {kRedist + ".5.3.2", "INTEGER", "1"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));

    // static to rip, new: only "all", created with createAndGo.
    view->SelectRow(-1);
    fill(*dialog, {{"CB_SourceProtocol", "static"}, {"CB_DestinationProtocol", "rip"}});
    EXPECT_EQ(enabledTypes(), (std::vector<std::string>{"all"}));
    child<QAbstractButton>(*dialog, "rbAll")->click();
    child<QLineEdit>(*dialog, "ED_Metric")->setText("3");
    click(*dialog, "btnAdd");
    ASSERT_EQ(sets().size(), 2u) << dump(sets());
    // The new row has index .4.2. Its type goes in column 3, the metric 3 in column 4 and the
    // value 4 in column 5, and the list grows to four rows.
    EXPECT_EQ(sets()[1], (RecordedSet{{kRedist + ".3.4.2", "INTEGER", "2"},
                                      {kRedist + ".4.4.2", "INTEGER", "3"},
                                      {kRedist + ".5.4.2", "INTEGER", "4"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 4);

    // Between other protocols the dialog sets no bound; the switch refuses a metric beyond its
    // own, and the memo says so.
    memo->clear();
    view->SelectRow(-1);
    fill(*dialog, {{"CB_SourceProtocol", "other"}, {"CB_DestinationProtocol", "other"}});
    child<QLineEdit>(*dialog, "ED_Metric")->setText("20000000");
    click(*dialog, "btnAdd");
    // Between other protocols no bound is checked, so 20000000 goes out as the third SET. The
    // switch refuses it: the memo shows the refusal, no prompt appears, and the list stays at four
    // rows.
    EXPECT_EQ(sets().size(), 3u) << dump(sets());
    EXPECT_FALSE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(takeShown().empty());
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 4);
}

// One Add attempt on the IP interface sub-dialog: the text for each edit and combo, and the one
// message expected.
struct InterfaceCase {
    const char *address, *mask, *ifIndex, *name, *vlan, *secondary, *mode, *oper, *message;
};

TEST_F(L3Dialogs, InterfaceAddChecksInTheirOrder) {
    auto dialog = openedOnLayer3<TIpCtrlForm>();
    // These two messages are shared by the VLAN cases. They are compared word for word, line break
    // included.
    const char* twoOnLab = "A VLAN can just create two interface.";
    const char* primaryUsed =
        "This vlan has been used to create primary interface.\nPlease choose true in Secondary";
    const InterfaceCase cases[] = {
        {"224.1.1.1", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid IP Address."},
        {"127.0.0.1", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid IP Address."},
        {"240.1.1.1", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid IP Address."},
        {"0.0.0.0", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid IP Address."},
        {"10.1.1.256", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid IP Address."},
        {"10.1.2.1", "255.255.255.128", "9", "wan", "wan", "false", "manual", "up",
         "Please input valid Subnet Mask."},
        {"10.1.1.1", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "There is an same interface, please modify IP or Subnet Mask!"},
        {"10.1.1.9", "255.255.255.0", "9", "wan", "wan", "false", "manual", "up",
         "There is an same interface, please modify IP or Subnet Mask!"},
        {"10.1.2.1", "255.255.255.0", "", "wan", "wan", "false", "manual", "up",
         "Please input If Index."},
        {"10.1.2.1", "255.255.255.0", "5", "wan", "wan", "false", "manual", "up",
         "Please input different If Index."},
        {"10.1.2.1", "255.255.255.0", "9", "", "wan", "false", "manual", "up",
         "Please input Interface Name."},
        {"10.1.2.1", "255.255.255.0", "9", "voice", "wan", "false", "manual", "up",
         "Please input different Interface Name."},
        {"10.1.2.1", "255.255.255.0", "9", "wan", "wan", "", "manual", "up",
         "Please choose Secondary."},
        {"10.1.2.1", "255.255.255.0", "9", "wan", "lab", "true", "manual", "up", twoOnLab},
        {"10.1.2.1", "255.255.255.0", "9", "wan", "voice", "false", "manual", "up", primaryUsed},
        {"10.1.2.1", "255.255.255.0", "9", "wan", "wan", "true", "manual", "up",
         "You should create primary interface at first."},
        {"10.1.2.1", "255.255.255.0", "9", "wan", "wan", "false", "", "", "Please choose Mode"},
    };
    // All eight controls are set on each attempt, so only the field under test is wrong. "" leaves
    // a combo with nothing chosen, as in the Secondary and Mode cases.
    for (const InterfaceCase& c : cases) {
        throughSubDialog(*dialog, "btnAdd",
                         {{"ED_IPAddress", c.address},
                          {"ED_SubnetMask", c.mask},
                          {"ED_IfIndex", c.ifIndex},
                          {"ED_InterfaceName", c.name},
                          {"ED_VlanName", c.vlan},
                          {"CB_Secondary", c.secondary},
                          {"CB_Mode", c.mode},
                          {"CB_OperState", c.oper}});
        EXPECT_EQ(takeShown(), std::vector<std::string>{c.message}) << c.address << " " << c.vlan;
    }
    EXPECT_TRUE(sets().empty()) << dump(sets());
}

// The add, edit, refused delete, confirmed delete and out-of-band conflict run in this order, each
// on the table as the step before left it.
TEST_F(L3Dialogs, InterfacesAddedEditedAndDeletedWithTheSwitchsOwnRule) {
    auto dialog = openedOnLayer3<TIpCtrlForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    // A secondary interface beside voice's primary one: 10.1.2.1/24 is no conflict with
    // 10.1.1.254/24. The index is checked but read-only; the link state is the switch's, never
    // offered.
    const QString caption = throughSubDialog(*dialog, "btnAdd",
                                             {{"ED_IPAddress", "10.1.2.1"},
                                              {"ED_SubnetMask", "255.255.255.0"},
                                              {"ED_IfIndex", "9"},
                                              {"ED_InterfaceName", "voice-2"},
                                              {"ED_VlanName", "voice"},
                                              {"CB_Secondary", "true"},
                                              {"CB_Mode", "manual"}},
                                             [](QWidget& sub) {
                                                 // In the Add sub-dialog the link-state combo is
                                                 // disabled with nothing chosen. The test's
                                                 // CB_OperState entry is therefore never sent.
                                                 auto* oper = child<QComboBox>(sub, "CB_OperState");
                                                 EXPECT_FALSE(oper->isEnabled());
                                                 EXPECT_EQ(oper->currentIndex(), -1);
                                                 EXPECT_EQ(orphanLabels(sub), QStringList{});
                                             });
    EXPECT_EQ(caption, "IP Control Table(Add): 127.0.0.1");
    EXPECT_TRUE(takeShown().empty());
    const std::string key = ".10.1.2.1";
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // Names are sent as HEX of their octets: hexOf("voice") is 766F696365. Column 4 carries the
    // mask, and columns 6 to 8 carry 2, 1 and 4.
    EXPECT_EQ(sets()[0], (RecordedSet{{kInterfaces + ".3" + key, "HEX", hexOf("voice-2")},
                                      {kInterfaces + ".4" + key, "IpAddress", "255.255.255.0"},
                                      {kInterfaces + ".5" + key, "HEX", hexOf("voice")},
                                      {kInterfaces + ".6" + key, "INTEGER", "2"},
                                      {kInterfaces + ".7" + key, "INTEGER", "1"},
                                      {kInterfaces + ".8" + key, "INTEGER", "4"}}))
        << dump(sets());
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // Six rows after the add, which the later delete brings back to five.
    ASSERT_EQ(view->RowCount(), 6);

    // Edit changes the mode only; the name, mask and VLAN stay out.
    view->SelectRow(rowOf(view, "10.1.2.1"));
    // While a row is selected, Add is disabled, so only Edit and Delete act on it.
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
    EXPECT_EQ(throughSubDialog(*dialog, "btnEdit", {{"CB_Mode", "dhcp"}}),
              "IP Control Table(Edit): 127.0.0.1");
    // The SETs are copied once so the loop can check each varbind of the second one: it must lie
    // in column 6, 7 or 8 and no other.
    const auto edited = sets();
    ASSERT_EQ(edited.size(), 2u) << dump(edited);
    for (const auto& vb : edited[1])
        EXPECT_TRUE(vb.oid.starts_with(kInterfaces + ".6") ||
                    vb.oid.starts_with(kInterfaces + ".7") ||
                    vb.oid.starts_with(kInterfaces + ".8"))
            << vb.oid;
    // Choosing dhcp is confirmed on the switch: column 6 reads back as 4.
    EXPECT_EQ(get({kInterfaces + ".6" + key})[kInterfaces + ".6" + key], "4");
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));

    // The primary interface goes after its secondary one; the System one never.
    view->SelectRow(rowOf(view, "10.1.1.254"));
    click(*dialog, "btnDelete");
    EXPECT_EQ(takeShown(),
              std::vector<std::string>{"The secondary interface must be deleted first!"});
    view->SelectRow(rowOf(view, "10.90.90.90"));
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnDelete")->isEnabled());
    view->SelectRow(rowOf(view, "10.1.2.1"));
    click(*dialog, "btnDelete");
    // Deleting the secondary first shows a confirmation naming its address. It then sends a single
    // varbind, 6 in column 8, and the list drops to five rows.
    EXPECT_EQ(takeShown(),
              std::vector<std::string>{"Are you sure to delete it?\n\nIP Address: 10.1.2.1"});
    ASSERT_EQ(sets().size(), 3u) << dump(sets());
    EXPECT_EQ(sets()[2], (RecordedSet{{kInterfaces + ".8" + key, "INTEGER", "6"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 5);

    // Another manager made wan's primary interface since the read: the switch refuses a second
    // one, and the status bar says so.
    ASSERT_EQ(sim.run("snmpset", kV2cWrite,
                      {kInterfaces + ".3.10.7.7.1", "s", "wan", kInterfaces + ".4.10.7.7.1", "a",
                       "255.255.255.0", kInterfaces + ".5.10.7.7.1", "s", "wan",
                       kInterfaces + ".8.10.7.7.1", "i", "4"})
                  .exitCode,
              0);
    throughSubDialog(*dialog, "btnAdd",
                     {{"ED_IPAddress", "10.8.8.1"},
                      {"ED_SubnetMask", "255.255.255.0"},
                      {"ED_IfIndex", "11"},
                      {"ED_InterfaceName", "wan-b"},
                      {"ED_VlanName", "wan"},
                      {"CB_Secondary", "false"},
                      {"CB_Mode", "manual"},
                      {"CB_OperState", "up"}});
    EXPECT_TRUE(takeShown().empty());
    EXPECT_FALSE(child<QStatusBar>(*dialog, "StatusBar1")->findChild<QLabel*>()->text().isEmpty());
    EXPECT_EQ(get({kInterfaces + ".8.10.8.8.1"})[kInterfaces + ".8.10.8.8.1"], "noSuchInstance");
}

// After the invalid cases, the test checks what the Add sub-dialog fixes on its own and the one
// SET it sends.
TEST_F(L3Dialogs, Ipv6StaticArpAlwaysOnTheSystemInterfaceAndStatic) {
    auto dialog = openedOnLayer3<TARPIPV6ControlForm>();
    // The MAC is typed as 12 hex digits with no separators and sent as HEX unchanged in column 3.
    const char* mac = "0011AA0000FF";
    struct {
        const char *address, *mac, *message;
    } const cases[] = {
        {"", mac, "Please Set IPV6Address"},
        {"fe80::9", mac, "Please input a valid IPv6 address"},
        {kV6Hop, "", "Please Set MAC Address"},
        {kV6Hop, "0011AA0000FG", "Invalid MAC address"},
    };
    // "fe80::9" is refused in its compressed form, and a G among the MAC digits makes it invalid.
    // Each case sends nothing.
    for (const auto& c : cases) {
        throughSubDialog(*dialog, "btnAdd",
                         {{"ED_IPAddress", c.address}, {"ED_MacAddress", c.mac}});
        EXPECT_EQ(takeShown(), std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_TRUE(sets().empty()) << dump(sets());

    bool fixed = false;
    // Before Set, the extra step records that the interface index reads 5121 and the type reads
    // static, with both controls disabled.
    const QString caption = throughSubDialog(
        *dialog, "btnAdd", {{"ED_IPAddress", kV6Hop}, {"ED_MacAddress", mac}}, [&](QWidget& sub) {
            // Even a typed index and type go back to the fixed ones.
            fixed = child<QLineEdit>(sub, "ED_IfIndex")->text() == "5121" &&
                    !child<QLineEdit>(sub, "ED_IfIndex")->isEnabled() &&
                    child<QComboBox>(sub, "CB_Type")->currentText() == "static" &&
                    !child<QComboBox>(sub, "CB_Type")->isEnabled();
        });
    EXPECT_EQ(caption, "ARP IPV6 Control(Add): 127.0.0.1");
    EXPECT_TRUE(fixed);
    // The neighbor index is the interface index 5121 followed by the 16 octets of the address.
    const std::string key = ".5121." + kV6HopIndex;
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    EXPECT_EQ(sets()[0], (RecordedSet{{kNeighbors + ".3" + key, "HEX", mac},
                                      {kNeighbors + ".4" + key, "INTEGER", "4"}}));
}

TEST_F(L3Dialogs, DhcpServersFourPerInterfaceAtMost) {
    auto dialog = openedOnLayer3<TBOOTCtrlTableForm>();
    // System has four already: the warning, nothing sent.
    EXPECT_EQ(throughSubDialog(*dialog, "btnAdd",
                               {{"ED_InterfaceName", "System"}, {"ED_Server", "10.90.90.5"}},
                               [](QWidget& sub) { EXPECT_EQ(orphanLabels(sub), QStringList{}); }),
              "New DHCP Ctrl: 127.0.0.1");
    // The sub-dialog opened and its caption matched, but System already holds four servers, so Set
    // shows the limit and sends nothing.
    EXPECT_EQ(takeShown(),
              std::vector<std::string>{"One interface can support four bootp servers at most."});
    EXPECT_TRUE(sets().empty()) << dump(sets());

    throughSubDialog(*dialog, "btnAdd",
                     {{"ED_InterfaceName", "lab"}, {"ED_Server", "172.16.4.68"}});
    EXPECT_TRUE(takeShown().empty());
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // After column 3, the key holds the interface name's length, 3, then "lab" as 108.97.98, then
    // the server 172.16.4.68.
    EXPECT_EQ(sets()[0], (RecordedSet{{kDhcp + ".3.3.108.97.98.172.16.4.68", "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    EXPECT_EQ(view->RowCount(), 6);

    // The server address is in column 1 of the list, so the row is found there. Delete sends 2 to
    // the same OID the Add set to 3.
    view->SelectRow(rowOf(view, "172.16.4.68", 1));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 2u) << dump(sets());
    EXPECT_EQ(sets()[1], (RecordedSet{{kDhcp + ".3.3.108.97.98.172.16.4.68", "INTEGER", "2"}}));
}

TEST_F(L3Dialogs, DnsEntryAddedValidAndDeletedInvalid) {
    auto dialog = openedOnLayer3<TDNSCtrlForm>();
    EXPECT_EQ(throughSubDialog(*dialog, "btnAdd",
                               {{"ED_DomainName", "ab.c"}, {"ED_IPAddress", "10.90.90.54"}},
                               [](QWidget& sub) { EXPECT_EQ(orphanLabels(sub), QStringList{}); }),
              "DNS Control Add: 127.0.0.1");
    const std::string key = ".4.97.98.46.99.10.90.90.54";
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    EXPECT_EQ(sets()[0], (RecordedSet{{kDns + ".3" + key, "INTEGER", "3"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    view->SelectRow(rowOf(view, "ab.c"));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 2u) << dump(sets());
    EXPECT_EQ(sets()[1], (RecordedSet{{kDns + ".3" + key, "INTEGER", "2"}}));
}

// Each case fills the address, TOS, metric and area; an empty metric or area is refused while its
// include box stays ticked.
TEST_F(L3Dialogs, OspfHostIncludeBoxesAndMessages) {
    auto dialog = openedOnLayer3<THostTableForm>();
    struct {
        const char *address, *metric, *area, *message;
    } const cases[] = {
        {"", "5", "0.0.0.1", "IP Address can't be empty"},
        {"127.0.0.9", "5", "0.0.0.1", "you can't input ip address like 127.*.*.*"},
        {"10.90.90.11", "", "0.0.0.1", "you have choosed the Metric,it can't be empty"},
        {"10.90.90.11", "5", "", "you have choosed the AreaID,it can't be empty"},
    };
    for (const auto& c : cases) {
        throughSubDialog(*dialog, "btnAdd",
                         {{"ED_IPAddress", c.address},
                          {"ED_Tos", "0"},
                          {"ED_Metric", c.metric},
                          {"ED_AreaID", c.area}});
        EXPECT_EQ(takeShown(), std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_TRUE(sets().empty()) << dump(sets());

    // Without the area included the switch takes its own.
    throughSubDialog(*dialog, "btnAdd",
                     {{"ED_IPAddress", "10.90.90.11"}, {"ED_Tos", "0"}, {"ED_Metric", "7"}},
                     [](QWidget& sub) { child<QAbstractButton>(sub, "CK_AreaID")->click(); });
    // Clicking CK_AreaID in the extra step leaves the area out. The SET holds column 3 with the
    // metric 7 and column 5 with 4, and no column 4.
    EXPECT_TRUE(takeShown().empty());
    // The host index is the address followed by the TOS, 0 here.
    const std::string key = ".10.90.90.11.0";
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    EXPECT_EQ(sets()[0], (RecordedSet{{kHosts + ".3" + key, "INTEGER", "7"},
                                      {kHosts + ".5" + key, "INTEGER", "4"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));

    // Edit mode words its metric message with a blank.
    auto* view = child<ListView>(*dialog, "ListView1");
    view->SelectRow(rowOf(view, "10.90.90.11"));
    throughSubDialog(*dialog, "btnEdit", {{"ED_Metric", ""}});
    EXPECT_EQ(takeShown(),
              std::vector<std::string>{"you have choosed the Metric, it can't be empty"});
    // The refused edit sends nothing, so the count stays at the single SET from the add.
    EXPECT_EQ(sets().size(), 1u);
}

TEST_F(L3Dialogs, DvmrpInterfaceEditedOnly) {
    auto dialog = openedOnLayer3<TDvmrpInterfaceForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    // The image has three DVMRP interfaces. The test edits the row whose first column reads "2"
    // and adds or deletes nothing.
    EXPECT_EQ(view->RowCount(), 3);
    view->SelectRow(rowOf(view, "2"));
    EXPECT_EQ(throughSubDialog(*dialog, "btnEdit", {{"ED_Metric", ""}}),
              "DVRMP Interface Edit: 127.0.0.1");
    EXPECT_EQ(takeShown(), std::vector<std::string>{"Metric can not be null"});
    EXPECT_TRUE(sets().empty()) << dump(sets());

    view->SelectRow(rowOf(view, "2"));
    throughSubDialog(*dialog, "btnEdit", {{"ED_Metric", "4"}});
    ASSERT_EQ(sets().size(), 1u) << dump(sets());
    // A single SET goes out, and reading column 3 of row 2 back from the switch shows the metric
    // 4.
    EXPECT_EQ(get({kDvmrp + ".3.2"})[kDvmrp + ".3.2"], "4");
}

TEST_F(L3Dialogs, CidrRoutesShownWithTheSelectedRouteInEdits) {
    // This dialog only reads. Selecting row 1 copies its columns 0 and 3 into the destination and
    // next-hop edits, clearing the selection empties them, and no SET is ever sent.
    auto dialog = openedOnLayer3<TExpandIPForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    ASSERT_GT(view->RowCount(), 1);
    EXPECT_EQ(child<ListView>(*dialog, "ListView2")->RowCount(), 5);  // the IP interfaces
    view->SelectRow(1);
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_Destination")->text(), view->Text(1, 0));
    EXPECT_EQ(child<QLineEdit>(*dialog, "ED_NextHop")->text(), view->Text(1, 3));
    view->SelectRow(-1);
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_Destination")->text().isEmpty());
    EXPECT_TRUE(sets().empty());
}

}  // namespace
}  // namespace qsxtest
