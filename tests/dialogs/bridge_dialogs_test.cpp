// The bridge dialogs against the simulated stack: the multicast forwarding tables write the
// configured and forbidden ports of the chosen VLAN and never the ports the switch forwards
// to; the read-only tables show the chosen row.
#include <QCheckBox>
#include <QLineEdit>
#include <memory>
#include <string>

#include "device/port_selector.h"
#include "dialogs/bridge/garp_form.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/dedicated_dialog.h"
#include "tests/dialogs/dialog_driving.h"

using namespace qsx::binding;

namespace qsxtest {
namespace {

class BridgeDialogs : public DialogTest {
protected:
    // The base SetUp fills the main window's state before the simulator starts.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
};

TEST_F(BridgeDialogs, ForwardingPortsOfTheChosenVlan) {
    const struct {
        const char* dialog;
        std::string table;
        // statics and forbidden are zero-based? No: they are port numbers (box index + 1) in the
        // order the port list is built.
        std::vector<int> statics, forbidden;  // VLAN 100 in the switch's image
    } cases[] = {{"TMulticastForwardingInformationForm", "1.3.6.1.2.1.17.7.1.2.4.1", {3, 4}, {6}},
                 {"TForwardUnregisteredInformationForm", "1.3.6.1.2.1.17.7.1.2.5.1", {3}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The dialog is made from its class name; the unique_ptr owns it for the round.
        std::unique_ptr<QDialog> dialog(qsx::dialogs::CreateDialog(c.dialog, nullptr));
        auto* pattern = static_cast<qsx::dialogs::DedicatedDialog*>(dialog.get());
        dialog->show();
        // The round waits until the first reads are over, so the VLAN rows are listed.
        ASSERT_TRUE(waitUntil([&] { return !pattern->anyBusy(); }));
        const size_t before = sets().size();
        auto* view = child<ListView>(*dialog, "ListView1");
        view->SelectRow(rowOf(view, "100"));
        // Port boxes are zero-based, so box 2 is port 3.
        EXPECT_TRUE(portBoxes(*dialog, "StaticHost")[2]->isChecked());  // port 3
        // The forwarded ports are display-only: they ignore mouse clicks and are never written.
        EXPECT_TRUE(portBoxes(*dialog, "ForwardedHost")[2]->testAttribute(
            Qt::WA_TransparentForMouseEvents));                     // shown only
        portBoxes(*dialog, "StaticHost")[6]->setChecked(true);      // port 7
        // Box 66 is port 67. In portList, 67 lands in octet (67-1)/8 = 8 with bit 0x80>>2 = 0x20.
        portBoxes(*dialog, "ForbiddenHost")[66]->setChecked(true);  // unit 2, port 3
        click(*dialog, "btnSet");
        ASSERT_EQ(sets().size(), before + 1);
        std::vector<int> statics = c.statics, forbidden = c.forbidden;
        statics.push_back(7);
        forbidden.push_back(67);
        // Only the static (.2) and forbidden (.3) columns of VLAN 100 are written, each as the
        // whole 96-octet list.
        EXPECT_EQ(sets().back(), (RecordedSet{{c.table + ".2.100", "HEX", portList(statics)},
                                              {c.table + ".3.100", "HEX", portList(forbidden)}}));
        EXPECT_TRUE(waitUntil([&] { return !pattern->anyBusy(); }));
        // The reread after Set leaves no VLAN chosen, so the boxes are cleared.
        EXPECT_FALSE(portBoxes(*dialog, "StaticHost")[6]->isChecked());  // no VLAN chosen
    }
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(BridgeDialogs, GarpTimesOfTheChosenPort) {
    auto dialog = opened<TGARPForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    view->SelectRow(rowOf(view, "65"));
    for (auto [edit, time] : {std::pair{"ED_JoinTime", "20"}, std::pair{"ED_LeaveTime", "60"},
                              std::pair{"ED_LeaveAllTime", "1000"}}) {
        EXPECT_EQ(child<QLineEdit>(*dialog, edit)->text(), time) << edit;
        // The GARP times are shown read-only.
        EXPECT_TRUE(child<QLineEdit>(*dialog, edit)->isReadOnly()) << edit;
    }
    // Choosing no row empties the fields.
    view->SelectRow(-1);
    EXPECT_TRUE(child<QLineEdit>(*dialog, "ED_JoinTime")->text().isEmpty());
}

}  // namespace
}  // namespace qsxtest
