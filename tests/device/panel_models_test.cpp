// The front panels' data: every model's buttons stand for the ports and media of its front,
// its LEDs read the positions of its ports in the LED string, and everything lies inside the
// window and its host.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "catalog/port_popup.h"
#include "device/models.h"
#include "device/panel_model.h"

using namespace qsx::catalog;
using namespace qsx::device;

namespace {

// Splits a host's comma-separated octet list into numbers; std::stoi throws on an empty or
// non-numeric entry, which fails the test.
std::vector<int> octetsOf(const LedHost& h) {
    std::vector<int> v;
    std::istringstream list(h.octets);
    for (std::string n; std::getline(list, n, ',');)
        v.push_back(std::stoi(n));
    return v;
}

struct ModelCase {
    const char* model;
    int width, height;
    int buttons;
    int ledPorts;  // ports 1..n have LEDs
    // Matches the model's ledBoundary: octets below it are system LEDs, ports start here.
    int firstPortOctet;
};

// Rows are in model index order, which the test checks against kModelNames for each index 0 to 7.
const ModelCase kModels[] = {
    {"QSX-5020", 800, 89, 28, 27, 3},  {"QSX-5020F", 800, 90, 28, 27, 3},
    {"QSX-5040", 792, 90, 52, 50, 3},  {"QSX-4020", 800, 90, 28, 24, 3},
    {"QSX-4030", 800, 89, 28, 24, 3},  {"QSX-4040", 800, 90, 52, 48, 3},
    {"QSX-4020W", 800, 89, 28, 24, 5}, {"QSX-5010F", 800, 90, 16, 12, 3},
};

TEST(PanelModels, SizesButtonsAndLedPositions) {
    for (int i = 0; i < 8; ++i) {
        const ModelCase& c = kModels[i];
        const PanelModel& m = PanelModelOf(i);
        SCOPED_TRACE(c.model);
        EXPECT_STREQ(m.model, kModelNames[static_cast<size_t>(i)]);
        EXPECT_STREQ(m.model, c.model);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.ledBoundary, c.firstPortOctet);
        EXPECT_EQ(static_cast<int>(ButtonPlaces(m).size()), c.buttons);

        // Port p's LED reads position boundary + 2 (p - 1), every port once.
        std::multiset<int> octets;
        for (const LedHost& h : m.portLeds)
            for (int o : octetsOf(h))
                octets.insert(o);
        for (const ComboLed& combo : m.comboLeds) {
            // A combo's copper and fibre hosts read the same octet, so only the copper one is
            // counted.
            EXPECT_EQ(combo.copper.octets, std::string(combo.fibre.octets));
            const int o = octetsOf(combo.copper).at(0);
            EXPECT_EQ(o, c.firstPortOctet + 2 * (combo.port - 1)) << "combo " << combo.port;
            octets.insert(o);
        }
        std::multiset<int> expected;
        // For the QSX-4020W, ports 1 to 24 expect octets 5, 7, ..., 5 + 2 * 23 = 51, each once.
        for (int p = 1; p <= c.ledPorts; ++p)
            expected.insert(c.firstPortOctet + 2 * (p - 1));
        EXPECT_EQ(octets, expected);
        std::multiset<int> system;
        for (const LedHost& h : m.systemLeds)
            for (int o : octetsOf(h))
                system.insert(o);
        std::multiset<int> systemExpected;
        // System LEDs cover every octet below the boundary once: 0 to 4 on the QSX-4020W, 0 to 2
        // elsewhere.
        for (int o = 0; o < c.firstPortOctet; ++o)
            systemExpected.insert(o);
        EXPECT_EQ(system, systemExpected);
    }
}

TEST(PanelModels, EverythingInsideTheWindowAndItsHost) {
    for (int i = 0; i < 8; ++i) {
        const PanelModel& m = PanelModelOf(i);
        SCOPED_TRACE(m.model);
        // A rectangle must start at or after the origin and end within the model's width and
        // height.
        auto inside = [&](const PanelRect& r, const char* what) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= m.width &&
                        r.y + r.height <= m.height)
                << what << " at " << r.x << "," << r.y;
        };
        for (const PortButtonPlace& b : ButtonPlaces(m))
            inside(b.place, "button");
        std::vector<LedHost> hosts = m.systemLeds;
        hosts.insert(hosts.end(), m.portLeds.begin(), m.portLeds.end());
        for (const ComboLed& c : m.comboLeds) {
            hosts.push_back(c.copper);
            hosts.push_back(c.fibre);
        }
        std::set<std::string> names;
        for (const LedHost& h : hosts) {
            SCOPED_TRACE(h.name);
            // set::insert returns false for a name already present, so each host name is unique
            // within a model.
            EXPECT_TRUE(names.insert(h.name).second) << "named twice";
            inside(h.place, h.name);
            const int leds = static_cast<int>(octetsOf(h).size());
            // The last LED's right edge, left + (n - 1) * (gap + size) + size, must fit the host:
            // three LEDs of size 4 with gap 2 from left 1 end at 1 + 2 * 6 + 4 = 17.
            EXPECT_LE(h.left + (leds - 1) * (h.gap + h.ledSize) + h.ledSize, h.place.width);
            EXPECT_LE(1 + h.ledSize, h.place.height);
        }
        inside(m.label, "label");
        // Every model has exactly four combo LED pairs.
        EXPECT_EQ(m.comboLeds.size(), 4u);
    }
}

TEST(PanelModels, ButtonsStandForPortsAndMedia) {
    struct Case {
        const char* model;
        int button, port, medium;
        JackKind jack;
        int x, y;
    };
    // Past the port count, button number and port differ: QSX-5020 button 25 is port 21's SFP
    // side, medium 2, while on the F models the later buttons are the RJ45 side, medium 1.
    const Case cases[] = {
        {"QSX-5020", 1, 1, 1, JackKind::Rj45, 358, 21},
        {"QSX-5020", 2, 2, 1, JackKind::Rj45, 358, 48},
        {"QSX-5020", 24, 24, 1, JackKind::Rj45, 656, 48},
        {"QSX-5020", 25, 21, 2, JackKind::Sfp, 696, 27},
        {"QSX-5020", 28, 24, 2, JackKind::Sfp, 732, 53},
        {"QSX-5020F", 20, 20, 1, JackKind::Sfp, 610, 51},
        {"QSX-5020F", 21, 21, 2, JackKind::Sfp, 636, 28},
        {"QSX-5020F", 28, 24, 1, JackKind::Rj45, 733, 48},
        {"QSX-5040", 48, 48, 1, JackKind::Rj45, 652, 49},
        {"QSX-5040", 49, 45, 2, JackKind::Sfp, 689, 26},
        {"QSX-5040", 52, 48, 2, JackKind::Sfp, 725, 55},
        {"QSX-4040", 49, 45, 2, JackKind::Sfp, 696, 26},
        {"QSX-4020", 2, 2, 1, JackKind::Rj45, 358, 49},
        {"QSX-5010F", 8, 8, 1, JackKind::Sfp, 483, 45},
        {"QSX-5010F", 9, 9, 2, JackKind::Sfp, 524, 45},
        {"QSX-5010F", 13, 9, 1, JackKind::Rj45, 689, 21},
        {"QSX-5010F", 16, 12, 1, JackKind::Rj45, 715, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " button " + std::to_string(c.button));
        const auto places = ButtonPlaces(PanelModelOf(ModelIndex(c.model)));
        // Buttons are numbered from 1, so button b is at index b - 1 and must carry that number.
        const PortButtonPlace& b = places.at(static_cast<size_t>(c.button - 1));
        EXPECT_EQ(b.button, c.button);
        EXPECT_EQ(b.port, c.port);
        EXPECT_EQ(b.medium, c.medium);
        EXPECT_EQ(b.jack, c.jack);
        EXPECT_EQ(b.place.x, c.x);
        EXPECT_EQ(b.place.y, c.y);
    }
}

TEST(PanelModels, PortKeysAndPortCounts) {
    // PortIndex(u, p) is (u - 1) * 64 + p: unit 2 port 1 gives 65, unit 3 port 5 gives 133.
    EXPECT_EQ(PortKey(PortIndex(2, 1), 1), "65.1");
    EXPECT_EQ(PortIndex(3, 5), 133);
    EXPECT_EQ(PortIndex(1, 1), 1);
    EXPECT_EQ(PortKey(PortIndex(1, 45), 2), "45.2");
    // PortsOfModel matches the model name in any case and gives 0 for an unknown name, while
    // ModelIndex rejects the lower-case name with -1.
    EXPECT_EQ(PortsOfModel("qsx-5040"), 50);
    EXPECT_EQ(PortsOfModel("QSX-4020W"), 26);
    EXPECT_EQ(PortsOfModel("QSX-9999"), 0);
    EXPECT_EQ(ModelIndex("qsx-5040"), -1);  // the panel build compares exactly
}

}  // namespace
