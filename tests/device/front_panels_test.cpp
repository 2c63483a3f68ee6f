// The stack view against the simulated switch: discovery, the panels built and placed per
// unit, combo ports and LED positions, the shared selection of the port buttons, the port
// popup's editors, and a switch that stops answering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sstream>

#include "binding/led_pacer.h"
#include "binding/list_view.h"
#include "binding/request2leds.h"
#include "catalog/led_color_maps.h"
#include "catalog/port_popup.h"
#include "catalog/stack_tables.h"
#include "device/front_panel.h"
#include "device/front_panels.h"
#include "device/led_host_panel.h"
#include "device/models.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"
#include "snmp/request.h"
#include "snmp/vendor_oid.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/stack_host.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::catalog;
using namespace qsx::device;

namespace {

// Runs the event loop until done() holds, looking every 20 ms, or the time is up.
bool waitFor(const std::function<bool()>& done, int ms) {
    // Checking first returns at once when the condition already holds, without building or
    // spinning an event loop.
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    QElapsedTimer t;
    t.start();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        // Only this timer tick ends the loop, so the deadline is checked here as well; with a 20
        // ms period a wait can overrun ms by up to one tick.
        if (done() || t.elapsed() >= ms)
            loop.quit();
    });
    look.start(20);
    loop.exec();
    // Returns the condition's own state rather than whether time ran out, so a condition met on
    // the last tick still counts as success.
    return done();
}

// The size comparison comes first so that s.size() - tail.size() cannot wrap below zero as an
// unsigned value.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The simulated switch, a host window and the stack view built over it.
class StackViewTest : public ::testing::Test {
protected:
    // AppState is shared by every test, so the scale is reset each time; the positions, heights
    // and widths compared below are given for a scale of 1.0.
    void SetUp() override { AppState().scale = 1.0f; }

    // An ASSERT inside a helper only leaves the helper, so callers wrap Start in
    // ASSERT_NO_FATAL_FAILURE to end the test as well; the simulator's output is shown when it
    // fails to start.
    void Start(const std::string& image, const qsxtest::Args& options = {}) {
        ASSERT_TRUE(sim.start(qsxtest::simImage(image), options)) << sim.output();
        // The agent is pointed at the simulator before Build, because Build's discovery already
        // sends requests.
        qsxtest::UseLoopbackAgent(sim.port());
        Build();
    }
    // DiscoverUnits must run before BuildPanels, which lays out the panels for the units just
    // discovered; with no unit rows it still builds one stand-alone panel.
    void Build() {
        window = std::make_unique<qsxtest::StackHostWindow>();
        window->show();
        view = std::make_unique<FrontPanels>(window->Host());
        view->DiscoverUnits();
        view->BuildPanels();
    }
    // The view is reset before the window it was built on; reset on an already empty pointer does
    // nothing, so a test may call TearDown itself before the fixture calls it again.
    void TearDown() override {
        view.reset();
        window.reset();
    }
    // Waits up to 5 s until each panel has at least one LED result; an empty panel list counts as
    // done at once.
    bool WaitForLeds() {
        return waitFor(
            [&] {
                for (FrontPanel* p : view->Panels())
                    if (p->LedResults() == 0)
                        return false;
                return true;
            },
            5000);
    }
    // Returns the first LED record that reads the given octet of the LED string, or nullptr; the
    // pointer refers into the panel's LED list.
    static const NxLedRecord* LedAt(FrontPanel* panel, int octet) {
        for (const NxLedRecord& led : panel->Leds()->Leds)
            if (led.OctetIndex == octet)
                return &led;
        return nullptr;
    }

    qsxtest::SwitchSim sim;
    std::unique_ptr<qsxtest::StackHostWindow> window;
    std::unique_ptr<FrontPanels> view;
};

// With stacking disabled, one unit row is still read but UnitCount stays 0, and the single panel
// is unit 1 built on the 5020 form even though the row reads QSX-5040.
TEST_F(StackViewTest, StandAloneDeviceShowsOneQsx5020ForUnit1) {
    ASSERT_NO_FATAL_FAILURE(Start("standalone.img", {"--models", "5040"}));
    EXPECT_EQ(AppState().stackingText, "disabled");
    ASSERT_EQ(AppState().units.size(), 1u);
    EXPECT_EQ(AppState().units[0].model, "QSX-5040");
    EXPECT_EQ(view->UnitCount(), 0);
    const auto panels = view->Panels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->objectName(), "TPanelQSX5020Form");
    EXPECT_EQ(panels[0]->Unit(), 1);
    EXPECT_EQ(panels[0]->Buttons().size(), 28u);
    EXPECT_EQ(panels[0]->Buttons()[0]->PortKey(), "1.1");
    // A stand-alone unit's LED string is a scalar, instance .0, not a column of the unit table.
    EXPECT_EQ(panels[0]->Leds()->Request.varList.Item(0).oid,
              ExpandVendorOid("vendorMib.11.70.6.2.1.1.6.0"));
    ASSERT_TRUE(WaitForLeds());
    EXPECT_EQ(LedAt(panels[0], 0)->Colour, 0x00FF00u);  // power
}

TEST_F(StackViewTest, PanelsOfTheStackOnePixelApart) {
    struct Case {
        const char* models;  // nullptr: the image's stack
        std::vector<const char*> classes;
        std::vector<int> units, tops;
        int clientHeight;
    };
    // Tops are the heights above plus one pixel each: unit 1's 5020 panel is 89 high, so unit 2
    // starts at 90; unit 2's 5040 panel is 90 high, so unit 4 starts at 90 + 90 + 1 = 181. Unit 3
    // gets no panel.
    const Case cases[] = {
        {nullptr,
         {"TPanelQSX5020Form", "TPanelQSX5040Form", "TPanelQSX4020WForm"},
         {1, 2, 4},
         {0, 90, 181},
         89 + 181 + 20 + 2 + 3},
        {"5020,5020", {"TPanelQSX5020Form", "TPanelQSX5020Form"}, {1, 2}, {0, 90}, 203},
    };
    // Each case starts its own simulator and view, so the loop body ends by tearing down and
    // stopping the simulator before the next Start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.models ? c.models : "stack.img");
        qsxtest::Args options;
        if (c.models)
            options = {"--models", c.models};
        ASSERT_NO_FATAL_FAILURE(Start("stack.img", options));
        EXPECT_EQ(AppState().stackingText, "enabled");
        const auto panels = view->Panels();
        ASSERT_EQ(panels.size(), c.classes.size());
        EXPECT_EQ(view->UnitCount(), static_cast<int>(c.classes.size()));
        for (size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->objectName(), c.classes[i]);
            EXPECT_EQ(panels[i]->Unit(), c.units[i]);
            EXPECT_EQ(panels[i]->pos(), QPoint(0, c.tops[i]));
            // Unit u's LED string is the unit table's column at u - 1.
            EXPECT_EQ(
                panels[i]->Leds()->Request.varList.Item(0).oid,
                ExpandVendorOid("vendorMib.12.11.1.9.4.1.5." + std::to_string(c.units[i] - 1)));
        }
        EXPECT_EQ(window->height(), c.clientHeight);
        EXPECT_EQ(window->width(), 803);
        EXPECT_TRUE(WaitForLeds());
        // The fixture calls TearDown again after the test; by then both pointers are empty.
        TearDown();
        sim.stop();
    }
}

TEST_F(StackViewTest, UnitRowsAndPortKeysOfTheStack) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    const std::vector<std::pair<int, std::string>> rows = {
        {1, "QSX-5020"}, {2, "QSX-5040"}, {3, "NOT_EXIST"}, {4, "QSX-4020W"}};
    // The unit rows include unit 3 with model NOT_EXIST, yet only three panels are built.
    ASSERT_EQ(AppState().units.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(AppState().units[i].unit, rows[i].first);
        EXPECT_EQ(AppState().units[i].model, rows[i].second);
    }
    // Port keys are index.medium with index (unit - 1) * 64 + port: unit 2 port 1 gives 65.1, and
    // unit 4 port 21's fibre side gives 3 * 64 + 21 = 213, medium 2.
    EXPECT_EQ(view->Panels()[1]->Buttons()[0]->PortKey(), "65.1");
    EXPECT_EQ(view->Panels()[2]->Buttons()[24]->PortKey(), "213.2");  // unit 4, port 21 fibre
    // One row of port information per port side: 27, 50 and 26 ports, four combos each.
    auto* portInfo = window->findChild<ListView*>("PortInfoListView");
    ASSERT_NE(portInfo, nullptr);
    // 27 + 4 = 31, 50 + 4 = 54 and 26 + 4 = 30 rows for units 1, 2 and 4.
    EXPECT_EQ(portInfo->RowCount(), 31 + 54 + 30);
    EXPECT_EQ(portInfo->Text(0, 0), "1");
    EXPECT_EQ(portInfo->Text(0, 1), "copper");
}

TEST_F(StackViewTest, RefreshReadsAgainAndReplacesThePanels) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    // QPointer becomes null when its panel is deleted, which shows DiscardPanels deletes the old
    // panels rather than only dropping them from the list.
    std::vector<QPointer<FrontPanel>> old;
    for (FrontPanel* p : view->Panels())
        old.emplace_back(p);
    const int height = window->height();
    view->DiscoverUnits();
    view->DiscardPanels();
    EXPECT_TRUE(view->Panels().empty());
    EXPECT_TRUE(view->PortButtons().empty());
    for (const auto& p : old)
        EXPECT_TRUE(p.isNull());
    view->BuildPanels();
    ASSERT_EQ(view->Panels().size(), 3u);
    EXPECT_EQ(view->Panels()[2]->pos(), QPoint(0, 181));
    // The rebuilt layout gives the same window height, so rebuilding does not grow the window.
    EXPECT_EQ(window->height(), height);
    EXPECT_EQ(window->findChild<ListView*>("PortInfoListView")->RowCount(), 31 + 54 + 30);
    // Buttons of the 5020, 5040 and 4020W panels: 28, 52 and 28.
    EXPECT_EQ(view->PortButtons().size(), 28u + 52u + 28u);
    EXPECT_TRUE(WaitForLeds());
}

TEST_F(StackViewTest, DiscoveryThatLosesRequestsTwiceStillReadsEveryUnit) {
    // Four requests and their retries are lost inside the port information walk of twelve
    // units: more than the tries one row has, so each row has its own.
    ASSERT_NO_FATAL_FAILURE(Start(
        "stack.img", {"--models", "5020,5020,5020,5020,5020,5020,5020,5020,5020,5020,5020,5020",
                      "--drop-at", "40,41,100,101,200,201,300,301"}));
    EXPECT_EQ(AppState().stackingText, "enabled");
    EXPECT_EQ(AppState().units.size(), 12u);
    EXPECT_EQ(view->UnitCount(), 12);
    // Twelve 5020 units give 31 rows each, so no row is missing after the drops.
    EXPECT_EQ(window->findChild<ListView*>("PortInfoListView")->RowCount(), 12 * 31);
}

TEST_F(StackViewTest, FiveUnitsAreCountedForTheTallLayout) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img", {"--models", "5020,4030,4020,5010F,5020F"}));
    EXPECT_EQ(view->UnitCount(), 5);
    ASSERT_EQ(view->Panels().size(), 5u);
    // The heights are 89, 89, 90 and 90 for the 5020, 4030, 4020 and 5010F, each followed by one
    // pixel, so unit 5 starts at y = 362.
    EXPECT_EQ(view->Panels()[4]->pos().y(), 89 + 1 + 89 + 1 + 90 + 1 + 90 + 1);
}

TEST_F(StackViewTest, Qsx4020wReadsPort1AtOctet5) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img", {"--models", "4020W", "--link-flaps", "0"}));
    ASSERT_EQ(view->Panels().size(), 1u);
    FrontPanel* panel = view->Panels()[0];
    auto* strip = panel->findChild<LedHostPanel*>("LedPanel1");
    ASSERT_NE(strip, nullptr);
    const NxLedRecord* port1 = nullptr;
    for (const NxLedRecord& led : panel->Leds()->Leds)
        if (led.LedShape && led.LedShape->parent() == strip && led.LedShape->x() < 5)
            port1 = &led;
    ASSERT_NE(port1, nullptr);
    // The QSX-4020W has five system octets, 0 to 4, so its first port starts at octet 5.
    EXPECT_EQ(port1->OctetIndex, 5);
    ASSERT_TRUE(WaitForLeds());
    // The colour the switch's string gives port 1: status at 5, colour at 6.
    auto r = sim.run("snmpget", qsxtest::kV2cRead,
                     {"-Ox", ExpandVendorOid("vendorMib.12.11.1.9.4.1.5.0")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 12 skips the "Hex-STRING: " prefix; each octet then takes three characters, two hex digits
    // and a space, so octet i starts at 3 * i.
    const std::string hex = r.out.substr(r.out.find("Hex-STRING: ") + 12);
    auto octet = [&](int i) {
        return std::stoi(hex.substr(static_cast<size_t>(i) * 3, 2), nullptr, 16);
    };
    // A status octet of 1 expects colour 0; otherwise the low two bits of the following octet
    // select the port colour.
    const uint32_t expected = octet(5) == 1 ? 0u : PortLedColours.ColourOf(octet(6) & 3);
    EXPECT_EQ(port1->Colour, expected);
    // Octet 3 is the link LED, a system LED of one octet.
    const NxLedRecord* link = LedAt(panel, 3);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ColourMap, &SystemLedColours);
    // A system LED uses the low three bits of its single octet.
    EXPECT_EQ(link->Colour, SystemLedColours.ColourOf(octet(3) & 7));
}

TEST_F(StackViewTest, AFibreLinkedComboPortShowsItsLedOnTheFibreHost) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    FrontPanel* unit1 = view->Panels()[0];
    const std::vector<bool> fibre = {false, true, false, false};
    // Combos are numbered 0 to 3 here; on the image's unit 1 only combo 1, the second, is linked
    // on fibre.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(unit1->FibreActive(i), fibre[static_cast<size_t>(i)]) << "combo " << i;
    // Port 22 reads octet 3 + 2 * 21 = 45; its LED sits on the second combo's fibre host while its
    // copper host Port22Panel goes black. Port 21, octet 43, stays on copper.
    const NxLedRecord* port22 = LedAt(unit1, 45);
    ASSERT_NE(port22, nullptr);
    EXPECT_EQ(port22->LedShape->parent()->objectName(), "Combo2Panel");
    EXPECT_TRUE(unit1->findChild<LedHostPanel*>("Port22Panel")->Black());
    EXPECT_FALSE(unit1->findChild<LedHostPanel*>("Combo2Panel")->Black());
    EXPECT_EQ(LedAt(unit1, 43)->LedShape->parent()->objectName(), "Port21Panel");
    EXPECT_TRUE(unit1->findChild<LedHostPanel*>("Combo1Panel")->Black());
}

TEST_F(StackViewTest, OnlyTheLastClickedPortButtonIsDown) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    FrontPanel* unit1 = view->Panels()[0];
    FrontPanel* unit2 = view->Panels()[1];
    auto* port3 = unit1->findChild<PortButton*>("SpeedButton3");
    auto* port7 = unit2->findChild<PortButton*>("SpeedButton7");
    QTest::mouseClick(port3, Qt::LeftButton);
    EXPECT_TRUE(port3->isChecked());
    QTest::mouseClick(port7, Qt::LeftButton);
    QTest::mouseClick(port7, Qt::LeftButton);  // a second click keeps it down
    // The count runs over the buttons of every panel, so the selection is shared across panels
    // rather than kept per panel.
    int down = 0;
    for (PortButton* b : view->PortButtons())
        down += b->isChecked();
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(port7->isChecked());
    // Unit 2 port 7 gives 64 + 7 = 71, medium 1.
    EXPECT_EQ(port7->PortKey(), "71.1");
}

// Opens the port popup on a button as a right click does.
void rightClick(PortButton* button) {
    // The event is sent straight to the button rather than simulated as a mouse press, at point
    // (3, 3) inside it together with that point's global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            button->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(button, &event);
}

TEST_F(StackViewTest, PortInformationOnTheFibreSideOfACombo) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img", {"--models", "5040"}));
    auto* button49 = view->Panels()[0]->findChild<PortButton*>("SpeedButton49");
    ASSERT_NE(button49, nullptr);
    // Port 1 is selected first, so the loop below can see PressPopupButton move the selection to
    // button 49.
    QTest::mouseClick(view->Panels()[0]->findChild<PortButton*>("SpeedButton1"), Qt::LeftButton);
    rightClick(button49);
    EXPECT_TRUE(window->portMenu->isVisible());
    window->portMenu->hide();
    // On the 5040, button 49 is the fibre side of port 45, medium 2.
    EXPECT_EQ(view->PopupPort(), 45);
    EXPECT_EQ(view->PopupMedium(), 2);
    view->PressPopupButton();
    for (PortButton* b : view->PortButtons())
        EXPECT_EQ(b->isChecked(), b == button49) << b->objectName().toStdString();

    const GenericDefinition& d = PortInformationDefinition();
    EXPECT_EQ(PortPopupCaption(d, AppState().deviceAddress, view->PopupPort(), view->PopupMedium(),
                               AppState().stacking()),
              "Port Information Table : 127.0.0.1 / Port 1:45");
    NxSNMPRequest request;
    request.varList = NxSNMPVarList(d.pages[0].variables, d.pages[0].itemType, 0);
    request.varList.AppendInstance(PortKey(view->PopupPort(), view->PopupMedium()));
    request.Get(true);
    // The appended instance 45.2 ends each variable's OID.
    EXPECT_TRUE(endsWith(request.varList.Item(0).oid, ".11.70.6.2.3.1.1.3.45.2"));
    EXPECT_EQ(request.varList.Item(0).value, "1");                    // unit
    EXPECT_EQ(request.varList.Item(1).value, "portType-1000Base-X");  // the fibre side
    EXPECT_EQ(request.varList.Item(4).value, "err-none");
}

// By keyboard: Tab reaches one port of each panel, the arrow keys move to the neighbouring
// port, across panels too, and Shift+F10 or the Menu key opens the popup on the focused port
// with its first entry chosen.
TEST_F(StackViewTest, PortsAreReachedAndTheirPopupOpenedByKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    window->activateWindow();
    // Focus and key events need an active window; the test stops if the window never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int stops = 0;
    for (PortButton* b : view->PortButtons())
        stops += (b->focusPolicy() & Qt::TabFocus) != 0;
    EXPECT_EQ(stops, static_cast<int>(view->Panels().size()));

    QTest::keyClick(window.get(), Qt::Key_Tab);
    auto focused = [] { return qobject_cast<PortButton*>(QApplication::focusWidget()); };
    PortButton* first = focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), view->Panels()[0]);
    auto centre = [&](PortButton* b) { return b->mapTo(window.get(), b->rect().center()); };
    QTest::keyClick(first, Qt::Key_Right);
    PortButton* right = focused();
    ASSERT_NE(right, first);
    EXPECT_EQ(centre(right).y(), centre(first).y());  // along the row
    EXPECT_GT(centre(right).x(), centre(first).x());
    PortButton* down = right;
    // Down is pressed until focus leaves unit 1's panel; the assert inside stops the loop if a
    // press leaves focus where it was.
    while (down && down->parentWidget() == view->Panels()[0]) {
        QTest::keyClick(down, Qt::Key_Down);
        ASSERT_NE(focused(), down) << "stuck at " << down->objectName().toStdString();
        down = focused();
    }
    ASSERT_EQ(down->parentWidget(), view->Panels()[1]);  // on into the next unit's panel
    EXPECT_TRUE(down->focusPolicy() & Qt::TabFocus);     // now its panel's Tab stop

    // The popup is opened twice on the same port, once by Shift+F10 and once by the Menu key.
    for (bool menuKey : {false, true}) {
        SCOPED_TRACE(menuKey);
        if (menuKey) {
            // The window system's form of the Menu key: a context menu event from the keyboard.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(),
                                  down->mapToGlobal(QPoint()));
            QApplication::sendEvent(down, &key);
        } else {
            QTest::keyClick(down, Qt::Key_F10, Qt::ShiftModifier);
        }
        ASSERT_TRUE(window->portMenu->isVisible());
        EXPECT_EQ(window->portMenu->activeAction(), window->portMenu->actions().front());
        // The menu is expected at or below the button's bottom edge, one pixel allowed.
        EXPECT_GE(window->portMenu->y(), down->mapToGlobal(QPoint(0, down->height())).y() - 1);
        window->portMenu->hide();
        // The popup port is the port index of the focused button, not its button number.
        EXPECT_EQ(view->PopupPort(), down->PortIndex());
    }
}

TEST_F(StackViewTest, PortConfigurationWritesTheAdminState) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    auto* button5 = view->Panels()[0]->findChild<PortButton*>("SpeedButton5");
    rightClick(button5);
    window->portMenu->hide();
    const GenericDefinition& d = PortConfigurationDefinition();
    // Here the address is given as a string rather than read from AppState; unit 1 port 5 gives
    // "1:5".
    EXPECT_EQ(PortPopupCaption(d, "127.0.0.1", view->PopupPort(), view->PopupMedium(),
                               AppState().stacking()),
              "Port Configuration : 127.0.0.1 / Port 1:5");
    NxSNMPRequest request;
    request.varList = NxSNMPVarList(d.pages[0].variables, d.pages[0].itemType, 0);
    request.varList.AppendInstance(PortKey(view->PopupPort(), view->PopupMedium()));
    // The second variable of the first page is the admin state, read before it is changed.
    request.Get(true);
    ASSERT_EQ(request.varList.Item(1).label, "Admin State");
    EXPECT_EQ(request.varList.Item(1).value, "enabled");
    request.varList.Item(1).value = "disabled";
    request.Set();
    auto r =
        sim.run("snmpget", qsxtest::kV2cRead, {ExpandVendorOid("vendorMib.11.70.6.2.3.2.1.4.5.1")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("INTEGER: 2"), std::string::npos) << r.out;
}

// The octets of an LED string as the switch serves it.
std::vector<uint8_t> ledOctets(qsxtest::SwitchSim& sim, const std::string& vendorOid) {
    // With -Ox the value is printed as hex pairs separated by spaces, which the stream below reads
    // one octet at a time.
    auto r = sim.run("snmpget", qsxtest::kV2cRead, {"-Ox", ExpandVendorOid(vendorOid)});
    std::vector<uint8_t> octets;
    const size_t at = r.out.find("Hex-STRING: ");
    // An empty result on a failed read or a missing hex string lets the caller's
    // ASSERT_FALSE(o.empty()) catch it.
    if (r.exitCode != 0 || at == std::string::npos)
        return octets;
    std::istringstream hex(r.out.substr(at + 12));
    for (std::string octet; hex >> octet;)
        octets.push_back(static_cast<uint8_t>(std::stoi(octet, nullptr, 16)));
    return octets;
}

// A dark port's colour octet is 0 on a real switch: the ports after it show their own colours.
TEST_F(StackViewTest, LedStringsAreReadAsOctetsPastTheirZeroOctets) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img", {"--led-zero-octets", "--link-flaps", "0"}));
    ASSERT_TRUE(WaitForLeds());
    bool litAfterZero = false;
    for (FrontPanel* panel : view->Panels()) {
        SCOPED_TRACE(panel->Unit());
        const std::vector<uint8_t> o =
            ledOctets(sim, "vendorMib.12.11.1.9.4.1.5." + std::to_string(panel->Unit() - 1));
        ASSERT_FALSE(o.empty());
        const int boundary = panel->Leds()->Boundary;
        bool zeroSeen = false;
        // Port octets come in pairs from the boundary, status at i and colour at i + 1; zeroSeen
        // marks a zero colour octet and litAfterZero a later port with nonzero low colour bits.
        for (size_t i = static_cast<size_t>(boundary); i + 1 < o.size(); i += 2) {
            zeroSeen = zeroSeen || o[i + 1] == 0;
            litAfterZero = litAfterZero || (zeroSeen && (o[i + 1] & 3) != 0);
        }
        for (const NxLedRecord& led : panel->Leds()->Leds) {
            const auto i = static_cast<size_t>(led.OctetIndex);
            // A port LED also reads octet i + 1, so that index must lie inside the string; a
            // system LED needs only i.
            ASSERT_LT(i + (led.OctetIndex >= boundary ? 1 : 0), o.size());
            // Below the boundary: a system colour from the low three bits; at or above it: a
            // status of 1 gives the absent colour, else the low two bits of the next octet pick
            // the port colour.
            const uint32_t expected = led.OctetIndex < boundary
                                          ? SystemLedColours.ColourOf(o[i] & 7)
                                      : o[i] == 1 ? PortLedColours.AbsentColour
                                                  : PortLedColours.ColourOf(o[i + 1] & 3);
            EXPECT_EQ(led.Colour, expected) << "octet " << led.OctetIndex;
        }
    }
    EXPECT_TRUE(litAfterZero);  // the stack has a lit port behind a dark one
}

// An asynchronous failure of the unit table read does not end the discovery: the equipment
// mode is read after it.
TEST_F(StackViewTest, TheEquipmentModeIsReadAfterAFailedUnitTableRead) {
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"))) << sim.output();
    qsxtest::UseLoopbackAgent(sim.port());
    window = std::make_unique<qsxtest::StackHostWindow>();
    // The view is made without Build, so only DiscoverUnits runs and no panels are built.
    view = std::make_unique<FrontPanels>(window->Host());
    // The unit table read times out; the switch answers again once that failure is reported.
    const auto shown = AppState().report;
    // The hook wraps the previous reporter: each line is still shown, and each failure resumes the
    // stopped simulator so the reads after the failed one are answered.
    AppState().report = [this, shown](const std::string& line, ReportLevel kind) {
        shown(line, kind);
        if (kind == ReportLevel::Failure)
            kill(sim.pid(), SIGCONT);
    };
    // SIGSTOP freezes the simulator, so the unit table read gets no answer and times out.
    ASSERT_EQ(kill(sim.pid(), SIGSTOP), 0);
    view->DiscoverUnits();
    // Resumes the simulator in case no failure was reported, so it is not left stopped.
    kill(sim.pid(), SIGCONT);
    ASSERT_GE(window->reports.size(), 2u);
    EXPECT_NE(window->reports.front().find("timed out"), std::string::npos)
        << window->reports.front();
    EXPECT_EQ(window->reports.back(), "Get Unit Information Failed");
    EXPECT_TRUE(AppState().units.empty());
    // Units stay empty after the failed table read, while stackingText is still set, which shows
    // the mode read ran afterwards.
    EXPECT_EQ(AppState().stackingText, "enabled");
}

TEST_F(StackViewTest, ASwitchThatStopsAnsweringKeepsThePanelsAndReportsEachFailedPollOnce) {
    ASSERT_NO_FATAL_FAILURE(Start("stack.img"));
    ASSERT_TRUE(WaitForLeds());
    const auto panels = view->Panels();
    const size_t before = window->reports.size();
    // The simulator is frozen after the first LED results, so every following poll fails.
    ASSERT_EQ(kill(sim.pid(), SIGSTOP), 0);
    const bool failed = waitFor(
        [&] {
            for (FrontPanel* p : panels)
                if (p->LedFailures() == 0)
                    return false;
            return true;
        },
        15000);
    int failures = 0;
    for (FrontPanel* p : panels)
        failures += p->LedFailures();
    std::vector<std::string> errors;
    // Lines with "Ok!" are success reports; every other line since the stop counts as an error,
    // and their number must equal the sum of the panels' failure counters, so each failed poll
    // gives one report.
    for (size_t i = before; i < window->reports.size(); ++i)
        if (window->reports[i].find("Ok!") == std::string::npos)
            errors.push_back(window->reports[i]);
    // The simulator resumes before the assertions, so a failed ASSERT does not leave it stopped
    // for the checks below.
    kill(sim.pid(), SIGCONT);
    ASSERT_TRUE(failed);
    EXPECT_EQ(static_cast<int>(errors.size()), failures);
    EXPECT_NE(errors.front().find("Led Status"), std::string::npos) << errors.front();
    // The failures leave the same panel objects in place; nothing is discarded or rebuilt.
    EXPECT_EQ(view->Panels(), panels);
    // Each panel shows that the switch does not answer: grey LEDs, since when, and that a wrong
    // community looks the same.
    for (FrontPanel* p : panels) {
        EXPECT_TRUE(p->isVisible());
        for (const NxLedRecord& led : p->Leds()->Leds)
            EXPECT_EQ(led.Colour, 0x808080u);
        EXPECT_TRUE(p->NoAnswer());
        const QString text = p->NoAnswerText()->text();
        EXPECT_TRUE(text.startsWith("No answer from the switch since ")) << text.toStdString();
        EXPECT_TRUE(text.contains("wrong community")) << text.toStdString();
    }
    // Polling goes on, and the panels come back with the switch by themselves.
    for (FrontPanel* p : panels) {
        const int results = p->LedResults();
        EXPECT_TRUE(waitFor([&] { return p->LedResults() > results; }, 8000));
        EXPECT_FALSE(p->NoAnswer());
        EXPECT_EQ(LedAt(p, 0)->Colour, 0x00FF00u);  // power
    }
}

// Twelve panels polling every 3 s would take 3.6 s of a switch that answers in 300 ms: the
// polls stretch so that a dialog's table read still gets through, and every panel keeps
// showing its LEDs at the stretched interval; the interval in use is told.
TEST_F(StackViewTest, PollsOfASlowSwitchMakeRoomForADialogsRead) {
    // Start is called without ASSERT_NO_FATAL_FAILURE here; the panel count check below stops the
    // test if it did not build.
    Start("stack.img", {"--models", "5020,5020,5020,5020,5020,5020,5020,5020,5020,5020,5020,5020",
                        "--link-flaps", "0"});
    ASSERT_EQ(view->Panels().size(), 12u);
    ASSERT_TRUE(WaitForLeds());
    std::vector<std::pair<int, bool>> notices;
    LedPacer::instance().SetNotice(
        [&](int ms, bool stretched) { notices.emplace_back(ms, stretched); });
    // Restarting with a 300 ms answer delay makes the pacer stretch the interval; each notice
    // records the interval in use and whether it is stretched.
    ASSERT_TRUE(sim.restart({"--delay-ms", "300"})) << sim.output();
    // At most half the switch's time: 12 polls of 300 ms every 7.2 s or so.
    ASSERT_TRUE(waitFor([] { return LedPacer::instance().IntervalMs() >= 6000; }, 30000));
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices.back().second);

    // The unit table, as a dialog reads it: a row a request.
    NxSNMPRequest read;
    read.varList = NxSNMPVarList(UnitTable, MVT_FMV, 1);
    int rows = 0;
    bool done = false;
    NxSNMPError outcome;
    // On each answered row that is not the end, the completion counts it and asks for the next;
    // the first call passes true, the chained ones false. Any error or the end stores the outcome
    // and stops.
    NxSNMPCompletion next = [&](const NxSNMPError& e, NxSNMPVarList&) {
        if (e.code == 0 && !e.finished) {
            ++rows;
            read.GetAsync(next, false);
            return;
        }
        outcome = e;
        done = true;
    };
    read.GetAsync(next, true);
    EXPECT_TRUE(waitFor([&] { return done; }, 90000));
    EXPECT_EQ(outcome.code, 0) << outcome.message;
    EXPECT_EQ(rows, 12);

    // The panels go on: each shows new LEDs within two stretched intervals, and none more often
    // than the interval lets it.
    const int interval = LedPacer::instance().IntervalMs();
    std::vector<int> before;
    for (FrontPanel* p : view->Panels())
        before.push_back(p->LedResults());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(waitFor(
        [&] {
            for (size_t i = 0; i < before.size(); ++i)
                if (view->Panels()[i]->LedResults() == before[i])
                    return false;
            return true;
        },
        2 * interval + 5000));
    // Polls allowed per panel: whole intervals elapsed plus two; for example 15 s at a 7200 ms
    // interval gives 15000 / 7200 = 2, so at most 4.
    const int most = static_cast<int>(clock.elapsed() / interval) + 2;
    for (size_t i = 0; i < before.size(); ++i) {
        FrontPanel* p = view->Panels()[i];
        EXPECT_LE(p->LedResults() - before[i], most) << "unit " << i + 1;
        EXPECT_FALSE(p->NoAnswer()) << "unit " << i + 1;
    }
    // The notice captures locals by reference, so it is cleared before they go out of scope.
    LedPacer::instance().SetNotice(nullptr);
}

TEST(StackViewWithoutSwitch, DiscoveryFailureIsReportedAndAStandAlonePanelShown) {
    AppState().scale = 1.0f;
    // Nothing listens on a free UDP port, so each discovery request goes unanswered.
    qsxtest::UseLoopbackAgent(qsxtest::freeUdpPort());
    qsxtest::StackHostWindow window;
    FrontPanels view(window.Host());
    view.DiscoverUnits();
    ASSERT_FALSE(window.reports.empty());
    EXPECT_EQ(window.reports.back(), "Get Unit Information Failed");
    EXPECT_TRUE(AppState().units.empty());
    // BuildPanels still gives the one stand-alone 5020 form when no unit row was read.
    view.BuildPanels();
    ASSERT_EQ(view.Panels().size(), 1u);
    EXPECT_EQ(view.Panels()[0]->objectName(), "TPanelQSX5020Form");
    EXPECT_EQ(view.UnitCount(), 0);
}

// An agent without the LED string answers its poll with noSuchObject: a failure that names
// the object, never an Ok.
TEST(StackViewWithoutStackObjects, AnLedPollThatFindsNoObjectIsAFailure) {
    AppState().scale = 1.0f;
    qsxtest::SnmpdAgent agent;
    ASSERT_TRUE(agent.start()) << agent.output();
    qsxtest::UseLoopbackAgent(agent.port(), qsxtest::SnmpdAgent::kReadCommunity,
                              qsxtest::SnmpdAgent::kWriteCommunity);
    qsxtest::StackHostWindow window;
    FrontPanels view(window.Host());
    // DiscoverUnits returns false on an agent without the stack objects, yet one panel is still
    // built and polled.
    EXPECT_FALSE(view.DiscoverUnits());
    view.BuildPanels();
    ASSERT_EQ(view.Panels().size(), 1u);
    ASSERT_TRUE(waitFor(
        [&] {
            for (const std::string& line : window.reports)
                if (line.find("Led Status") != std::string::npos)
                    return true;
            return false;
        },
        5000));
    // Each Led Status line must be a failure naming the stand-alone LED OID; none may report Ok!.
    for (const std::string& line : window.reports) {
        if (line.find("Led Status") == std::string::npos)
            continue;
        EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
        EXPECT_NE(line.find("No Such Object available on this agent at this OID (" +
                            ExpandVendorOid("vendorMib.11.70.6.2.1.1.6.0") + ")"),
                  std::string::npos)
            << line;
    }
}

}  // namespace
