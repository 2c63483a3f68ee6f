// The port selector: tabs and boxes of the stack's units, box geometry, the marker file that
// narrows the rows, and unticking boxes on hidden tabs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>

#include "device/port_selector.h"
#include "generic/main_window_state.h"
#include "tests/support/snmpd_agent.h"

using qsx::generic::AppState;

namespace {

// The main window's state as a test sets it, put back afterwards.
struct StackState {
    // Copies the whole main window state before changing any field, so the destructor can restore
    // every field and not only the three set here.
    explicit StackState(const std::string& mode, std::vector<qsx::generic::UnitRow> units = {},
                        float scale = 1.0f) {
        saved = AppState();
        AppState().stackingText = mode;
        AppState().units = std::move(units);
        AppState().scale = scale;
    }
    ~StackState() { AppState() = saved; }
    qsx::generic::MainWindowState saved;
};

// Counts the entries of a comma-separated list as commas plus one, so "0,1,2" gives 3; an empty
// string also gives 1.
int countOf(const std::string& bits) {
    return static_cast<int>(std::count(bits.begin(), bits.end(), ',')) + 1;
}

// With stacking on, twelve tabs of 64 boxes are built, 768 in all. A unit whose model is not known
// keeps its tab, but the tab shows no model and is not visible, and model names match in either
// letter case.
TEST(PortSelectorTest, StackUnitsShowTheirTabsAndPorts) {
    StackState state("enabled", {{1, "QSX-5040"}, {2, "NOT_EXIST"}, {3, "qsx-5020"}});
    TStackingPortUitForm selector(nullptr);
    std::vector<std::string> reports;
    const std::string bits =
        selector.FillFromStack([&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(countOf(bits), 768);
    EXPECT_EQ(bits.substr(0, 6), "0,1,2,");
    ASSERT_EQ(selector.PortCheckBoxes().size(), 768u);
    ASSERT_EQ(selector.Tabs().size(), 12u);

    QTabWidget* pages = selector.UnitPageControl;
    EXPECT_EQ(pages->tabText(0), "Unit1 QSX-5040");
    EXPECT_EQ(pages->tabText(1), "Unit2");
    EXPECT_EQ(pages->tabText(2), "Unit3 qsx-5020");
    for (int tab = 0; tab < 12; ++tab)
        EXPECT_EQ(pages->isTabVisible(tab), tab == 0 || tab == 2) << tab;
    EXPECT_FALSE(pages->tabBar()->isHidden());

    // Unit u's port p is list position (u - 1) * 64 + p - 1: unit 3 starts at 128.
    const auto& boxes = selector.PortCheckBoxes();
    // QSX-5040 shows ports 1 to 50 and qsx-5020 shows ports 1 to 27. Boxes past those ports, and
    // all of hidden unit 2 (positions 64 to 127), stay hidden, yet each box keeps its port number
    // as caption.
    const struct {
        size_t position;
        bool shown;
        const char* caption;
    } cases[] = {{0, true, "1"},    {49, true, "50"},   {50, false, "51"},
                 {63, false, "64"}, {64, false, "1"},   {128, true, "1"},
                 {154, true, "27"}, {155, false, "28"}, {767, false, "64"}};
    for (const auto& c : cases) {
        EXPECT_EQ(!boxes[c.position]->isHidden(), c.shown) << c.position;
        EXPECT_EQ(boxes[c.position]->text(), c.caption) << c.position;
    }
}

// Stand-alone builds a single tab of 64 boxes and names it QSX-5020 whatever model the unit row
// gives, so only ports 1 to 27 show.
TEST(PortSelectorTest, StandAloneShowsOneQsx5020WithoutTabButton) {
    StackState state("disabled", {{1, "QSX-5040"}});
    TStackingPortUitForm selector(nullptr);
    const std::string bits = selector.FillFromStack({});
    EXPECT_EQ(countOf(bits), 64);
    ASSERT_EQ(selector.Tabs().size(), 1u);
    EXPECT_EQ(selector.UnitPageControl->tabText(0), "Unit1 QSX-5020");
    // With a single tab, auto-hide keeps the tab bar out of sight.
    EXPECT_TRUE(selector.UnitPageControl->tabBarAutoHide());
    const auto& boxes = selector.PortCheckBoxes();
    EXPECT_FALSE(boxes[26]->isHidden());
    EXPECT_TRUE(boxes[27]->isHidden());
}

TEST(PortSelectorTest, EmptyUnitListIsReadAgainAndFailuresReported) {
    StackState state("enabled");
    // With no units, the selector calls rereadUnits; here it yields unit 2, whose 48 ports start
    // at position 64.
    AppState().rereadUnits = [] { AppState().units = {{2, "QSX-4040"}}; };
    TStackingPortUitForm selector(nullptr);
    selector.FillFromStack({});
    EXPECT_TRUE(selector.UnitPageControl->isTabVisible(1));
    EXPECT_FALSE(selector.PortCheckBoxes()[64 + 47]->isHidden());  // 48 ports

    AppState().units.clear();
    // A throwing reread reaches the report callback with its message, and all 768 boxes are still
    // built.
    AppState().rereadUnits = [] { throw std::runtime_error("Get Unit Information Failed"); };
    TStackingPortUitForm failing(nullptr);
    std::vector<std::string> reports;
    failing.FillFromStack([&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(reports, std::vector<std::string>{"Get Unit Information Failed"});
    EXPECT_EQ(failing.PortCheckBoxes().size(), 768u);
}

TEST(PortSelectorTest, BoxGeometryAndTheMarkerFile) {
    qsxtest::TempDir dir;
    const QString previous = QDir::currentPath();
    // The marker is written by a relative name, so the working directory moves to a scratch
    // directory and is set back at the end.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    // Box 0 is 32 wide and the others are 40, so box 10 at x 420 and box 11 at x 460 are 40 apart.
    // The next row starts at y 21, one box height below 4. At scale 1.25, the values 20, 21, 40
    // and 17 become 25, 26.25, 50 and 21.25, truncated to 25, 26, 50 and 21.
    const struct {
        bool marker;
        float scale;
        int box;  // 0-based: port box + 1
        QRect geometry;
    } cases[] = {
        // 12 columns: port 12 ends the first row, port 13 starts the second.
        {false, 1.0f, 0, {20, 4, 32, 17}},
        {false, 1.0f, 10, {420, 4, 40, 17}},
        {false, 1.0f, 11, {460, 4, 40, 17}},
        {false, 1.0f, 12, {20, 21, 40, 17}},
        // 10 columns with "DeviceInfo.ini": port 11 starts the second row.
        {true, 1.0f, 9, {380, 4, 40, 17}},
        {true, 1.0f, 10, {20, 21, 40, 17}},
        // Scaled by 1.25, truncated.
        {false, 1.25f, 12, {25, 26, 50, 21}},
    };
    for (const auto& c : cases) {
        // Each case creates or removes the marker before building, so no case depends on the one
        // before it.
        if (c.marker) {
            QFile marker("DeviceInfo.ini");
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        } else {
            QFile::remove("DeviceInfo.ini");
        }
        // The state is set for each case and restored when this object leaves scope at the end of
        // each pass.
        StackState state("disabled", {}, c.scale);
        TStackingPortUitForm selector(nullptr);
        selector.FillFromStack({});
        EXPECT_EQ(selector.PortCheckBoxes()[static_cast<size_t>(c.box)]->geometry(), c.geometry)
            << "box " << c.box << (c.marker ? " with marker" : "") << " at " << c.scale;
    }
    QFile::remove("DeviceInfo.ini");
    QDir::setCurrent(previous);
}

// Only tab 0 is shown. Position 700 lies on tab 10 (positions 640 to 703), which stays hidden, and
// ClearAll still unticks it.
TEST(PortSelectorTest, ClearAllUnticksHiddenTabsToo) {
    StackState state("enabled", {{1, "QSX-5020"}});
    TStackingPortUitForm selector(nullptr);
    selector.FillFromStack({});
    const auto& boxes = selector.PortCheckBoxes();
    for (size_t position : {0u, 26u, 700u})
        boxes[position]->setChecked(true);
    ASSERT_FALSE(selector.UnitPageControl->isTabVisible(10));
    selector.ClearAll();
    for (size_t position : {0u, 26u, 700u})
        EXPECT_FALSE(boxes[position]->isChecked()) << position;
}

}  // namespace
