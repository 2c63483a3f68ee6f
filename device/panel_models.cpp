// The front panels of the eight models, as designed at 96 dots per inch. Port p's LED is at
// position 3 + 2 × (p − 1) of the unit's LED string (5 + 2 × (p − 1) on the QSX-4020W, whose
// link and PoE LEDs take positions 3 and 4); positions 0, 1 and 2 are power, console and
// redundant power.
#include "device/panel_model.h"

#include <array>

#include "device/models.h"

namespace qsx::device {

namespace {

// The grid of the 24-port front with four SFP slots beside it.
const ButtonGrid kGrid5020{
    {358, 383, 409, 435, 460, 486, 530, 556, 581, 606, 631, 656}, 21, 48, 25, 23, JackKind::Rj45};
// Four SFP slots listed column by column, upper slot then lower, because ButtonPlaces puts every
// even-indexed extra in the upper row. Each slot is 29 by 17. Several records share this table.
const ExtraButtons kSfp5020{{{696, 27}, {696, 53}, {732, 27}, {732, 53}}, 29, 17, JackKind::Sfp};
// With a 24-button grid, buttons 1 to 24 are copper ports 1 to 24. The extras, buttons 25 to 28,
// are the fibre sides (medium 2) of ports 21 to 24.
const std::vector<ButtonPorts> kPorts24{{1, 24, 1, 1}, {25, 28, 21, 2}};
// The same layout for a 48-button grid: extras 49 to 52 are the fibre sides of ports 45 to 48.
const std::vector<ButtonPorts> kPorts48{{1, 48, 1, 1}, {49, 52, 45, 2}};

// The three hosts share one x and take their y values from the arguments. Each 7-pixel host shows
// one of string positions 0, 1 and 2 as a 6-pixel LED at x 1, with its caption to the right.
std::vector<LedHost> systemLeds(int power, int console, int rps, int x = 99) {
    return {{"PowerLedPanel", {x, power, 7, 7}, "0", 1, 10, 6, "Power", CaptionSide::Right},
            {"ConsoleLedPanel", {x, console, 7, 7}, "1", 1, 10, 6, "Console", CaptionSide::Right},
            {"RPSPanel", {x, rps, 7, 7}, "2", 1, 10, 6, "RPS", CaptionSide::Right}};
}

// The 40-port fronts have room for short captions only.
std::vector<LedHost> narrowSystemLeds(int x, int power, int console, int rps) {
    // The same hosts with abbreviated captions; here x comes first and has no default.
    return {{"PowerLedPanel", {x, power, 7, 7}, "0", 1, 10, 6, "PWR", CaptionSide::Right},
            {"ConsoleLedPanel", {x, console, 7, 7}, "1", 1, 10, 6, "CON", CaptionSide::Right},
            {"RPSPanel", {x, rps, 7, 7}, "2", 1, 10, 6, "RPS", CaptionSide::Right}};
}

// A 7-pixel host for a single LED position, with an optional caption on its right.
LedHost single(const char* name, int x, int y, const char* octet, int left,
               const char* caption = nullptr) {
    return {name, {x, y, 7, 7}, octet, left, 10, 6, caption, CaptionSide::Right};
}

// Combo ports with their copper and fibre hosts: names, x and y of each side, left of each.
struct ComboSide {
    std::array<const char*, 4> names;
    std::array<int, 4> x;
    std::array<int, 4> y;
    int left;
};

// Port firstPort + i gets the i-th copper and the i-th fibre host. Both show the same string
// position, so the only difference is which of the two is lit. Example: firstPort 21 with position
// 43 matches 3 + 2 × (21 − 1).
std::vector<ComboLed> combos(int firstPort, std::array<const char*, 4> octets,
                             const ComboSide& copper, const ComboSide& fibre) {
    std::vector<ComboLed> c;
    for (size_t i = 0; i < 4; ++i)
        c.push_back({firstPort + static_cast<int>(i),
                     single(copper.names[i], copper.x[i], copper.y[i], octets[i], copper.left),
                     single(fibre.names[i], fibre.x[i], fibre.y[i], octets[i], fibre.left)});
    return c;
}

constexpr std::array<const char*, 4> kPortPanels21 = {"Port21Panel", "Port22Panel", "Port23Panel",
                                                      "Port24Panel"};
constexpr std::array<const char*, 4> kPortPanels45 = {"Port45Panel", "Port46Panel", "Port47Panel",
                                                      "Port48Panel"};
constexpr std::array<const char*, 4> kPortPanels9 = {"Port9Panel", "Port10Panel", "Port11Panel",
                                                     "Port12Panel"};
constexpr std::array<const char*, 4> kComboPanels = {"Combo1Panel", "Combo2Panel", "Combo3Panel",
                                                     "Combo4Panel"};
// Most records give a side's four hosts one shared y; the last record passes its own array whose
// fourth value differs.
constexpr std::array<int, 4> kY7 = {7, 7, 7, 7};
constexpr std::array<int, 4> kY6 = {6, 6, 6, 6};

const ComboSide kCopper5020{kPortPanels21, {635, 648, 661, 674}, kY7, 1};
const ComboSide kFibre5020{kComboPanels, {702, 714, 737, 750}, kY7, 0};
// Positions 43, 45, 47 and 49 are ports 21 to 24 under 3 + 2 × (p − 1).
constexpr std::array<const char*, 4> kCombo21Octets = {"43", "45", "47", "49"};

// Two strips cover ports 1 to 12 and 13 to 20, at positions 3 to 25 and 27 to 41. Ports 21 to 24
// show their LEDs on the combo hosts instead.
const std::vector<LedHost> kStrips5020{
    {"LedPanel1",
     {360, 7, 150, 7},
     "3,5,7,9,11,13,15,17,19,21,23,25",
     1,
     7,
     6,
     nullptr,
     CaptionSide::Right},
    {"LedPanel2", {531, 7, 99, 7}, "27,29,31,33,35,37,39,41", 1, 7, 6, nullptr, CaptionSide::Right},
};

// The 10-gigabit uplinks 25 to 27 have LEDs beside the system LEDs and no buttons.
std::vector<LedHost> uplinks(int y25, int y26, int y27) {
    // Positions 51, 53 and 55 are ports 25, 26 and 27 under the string's rule, right after the
    // combo ports' 43 to 49. Only y varies between fronts.
    return {single("Port25Panel", 145, y25, "51", 1, "25"),
            single("Port26Panel", 145, y26, "53", 1, "26"),
            single("Port27Panel", 145, y27, "55", 1, "27")};
}

// The first vector is taken by value and extended, so shared tables such as kStrips5020 stay
// untouched.
template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<PanelModel>& models() {
    // The records must stay in kModelNames order, because PanelModelOf picks by position; the
    // table is built once, on the first call. The two records with an SFP grid use RJ45 extras,
    // which are the copper sides (medium 1) of the combo ports, for example buttons 25 to 28 for
    // ports 21 to 24. The single-row record (lowerY 0) numbers its 12 grid buttons one per column.
    // The record with ledBoundary 5 shifts every port LED two positions on, past its link and PoE
    // LEDs.
    static const std::vector<PanelModel> all = {
        {
            .model = "QSX-5020",
            .className = "TPanelQSX5020Form",
            .width = 800,
            .height = 89,
            .grid = kGrid5020,
            .extras = kSfp5020,
            .ports = kPorts24,
            .ledBoundary = 3,
            .systemLeds = systemLeds(30, 41, 51),
            .portLeds = joined(kStrips5020, uplinks(31, 41, 51)),
            .comboLeds = combos(21, kCombo21Octets, kCopper5020, kFibre5020),
            .label = {8, 8, 86, 74},
        },
        {
            .model = "QSX-5020F",
            .className = "TPanelQSX5020FForm",
            .width = 800,
            .height = 90,
            .grid = {{345, 371, 397, 423, 463, 489, 515, 542, 583, 610, 636, 662},
                     28,
                     51,
                     25,
                     21,
                     JackKind::Sfp},
            .extras = {{{705, 23}, {705, 49}, {732, 23}, {733, 48}}, 23, 23, JackKind::Rj45},
            .ports = {{1, 20, 1, 1}, {21, 24, 21, 2}, {25, 28, 21, 1}},
            .ledBoundary = 3,
            .systemLeds = systemLeds(30, 41, 52),
            .portLeds = joined(
                {
                    {"LedPanel1",
                     {347, 7, 98, 7},
                     "3,5,7,9,11,13,15,17",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel2",
                     {465, 7, 100, 7},
                     "19,21,23,25,27,29,31,33",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel3",
                     {587, 7, 46, 7},
                     "35,37,39,41",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                },
                uplinks(32, 42, 52)),
            .comboLeds = combos(21, kCombo21Octets, {kComboPanels, {702, 714, 737, 750}, kY6, 0},
                                {kPortPanels21, {638, 651, 664, 677}, kY7, 1}),
            .label = {8, 8, 86, 74},
        },
        {
            .model = "QSX-5040",
            .className = "TPanelQSX5040Form",
            .width = 792,
            .height = 90,
            .grid = {{43,  68,  94,  120, 140, 165, 190, 216, 256, 282, 307, 332,
                      357, 383, 409, 434, 473, 498, 523, 550, 576, 602, 628, 652},
                     21,
                     49,
                     25,
                     23,
                     JackKind::Rj45},
            .extras = {{{689, 26}, {689, 54}, {724, 26}, {725, 55}}, 29, 17, JackKind::Sfp},
            .ports = kPorts48,
            .ledBoundary = 3,
            .systemLeds = narrowSystemLeds(4, 27, 37, 47),
            .portLeds =
                {
                    {"LedPanel1",
                     {45, 7, 201, 7},
                     "3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel2",
                     {257, 7, 201, 7},
                     "35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel3",
                     {474, 7, 151, 7},
                     "67,69,71,73,75,77,79,81,83,85,87,89",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"Port49Panel", {5, 57, 6, 6}, "99", 1, 10, 5, "49", CaptionSide::Below},
                    {"Port50Panel", {21, 57, 6, 6}, "101", 1, 10, 5, "50", CaptionSide::Below},
                },
            .comboLeds =
                combos(45, {"91", "93", "95", "97"}, {kPortPanels45, {628, 641, 654, 667}, kY7, 1},
                       {kComboPanels, {695, 707, 730, 743}, kY7, 0}),
            .label = {43, 80, 640, 10},
        },
        {
            .model = "QSX-4020",
            .className = "TPanelQSX4020Form",
            .width = 800,
            .height = 90,
            .grid = {{358, 384, 410, 435, 461, 487, 530, 556, 582, 609, 634, 659},
                     21,
                     49,
                     25,
                     23,
                     JackKind::Rj45},
            .extras = kSfp5020,
            .ports = kPorts24,
            .ledBoundary = 3,
            .systemLeds = systemLeds(30, 41, 52),
            .portLeds =
                {
                    {"LedPanel1",
                     {360, 7, 150, 7},
                     "3,5,7,9,11,13,15,17,19,21,23,25",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel2",
                     {533, 7, 100, 7},
                     "27,29,31,33,35,37,39,41",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                },
            .comboLeds = combos(21, kCombo21Octets, {kPortPanels21, {636, 648, 661, 673}, kY7, 1},
                                {kComboPanels, {701, 714, 736, 750}, kY6, 0}),
            .label = {8, 8, 86, 74},
        },
        {
            .model = "QSX-4030",
            .className = "TPanelQSX4030Form",
            .width = 800,
            .height = 89,
            .grid = kGrid5020,
            .extras = kSfp5020,
            .ports = kPorts24,
            .ledBoundary = 3,
            .systemLeds = systemLeds(30, 41, 51),
            .portLeds = kStrips5020,
            .comboLeds = combos(21, kCombo21Octets, kCopper5020, kFibre5020),
            .label = {8, 8, 86, 74},
        },
        {
            .model = "QSX-4040",
            .className = "TPanelQSX4040Form",
            .width = 800,
            .height = 90,
            .grid = {{43,  68,  94,  120, 147, 172, 198, 223, 262, 289, 314, 339,
                      364, 390, 416, 441, 480, 505, 530, 557, 583, 609, 635, 659},
                     21,
                     49,
                     25,
                     23,
                     JackKind::Rj45},
            .extras = {{{696, 26}, {696, 54}, {731, 26}, {732, 55}}, 29, 17, JackKind::Sfp},
            .ports = kPorts48,
            .ledBoundary = 3,
            .systemLeds = narrowSystemLeds(4, 27, 37, 47),
            .portLeds =
                {
                    {"LedPanel1",
                     {46, 7, 201, 7},
                     "3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel2",
                     {264, 7, 201, 7},
                     "35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel3",
                     {481, 7, 151, 7},
                     "67,69,71,73,75,77,79,81,83,85,87,89",
                     0,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                },
            .comboLeds =
                combos(45, {"91", "93", "95", "97"}, {kPortPanels45, {635, 648, 661, 674}, kY7, 1},
                       {kComboPanels, {702, 714, 737, 750}, kY7, 0}),
            .label = {43, 80, 640, 10},
        },
        {
            .model = "QSX-4020W",
            .className = "TPanelQSX4020WForm",
            .width = 800,
            .height = 89,
            .grid = kGrid5020,
            .extras = kSfp5020,
            .ports = kPorts24,
            .ledBoundary = 5,
            .systemLeds =
                joined(systemLeds(30, 41, 51), {single("LinkLedPanel", 226, 30, "3", 1, "Link"),
                                                single("POELedPanel", 226, 50, "4", 1, "PoE")}),
            .portLeds =
                {
                    {"LedPanel1",
                     {360, 7, 150, 7},
                     "5,7,9,11,13,15,17,19,21,23,25,27",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                    {"LedPanel2",
                     {531, 7, 99, 7},
                     "29,31,33,35,37,39,41,43",
                     1,
                     7,
                     6,
                     nullptr,
                     CaptionSide::Right},
                },
            .comboLeds = combos(21, {"45", "47", "49", "51"}, kCopper5020, kFibre5020),
            .label = {8, 8, 86, 74},
        },
        {
            .model = "QSX-5010F",
            .className = "TPanelQSX5010FForm",
            .width = 800,
            .height = 90,
            .grid = {{282, 309, 335, 362, 403, 430, 456, 483, 524, 551, 578, 605},
                     45,
                     0,
                     25,
                     21,
                     JackKind::Sfp},
            .extras = {{{689, 21}, {689, 47}, {715, 21}, {715, 47}}, 23, 26, JackKind::Rj45},
            .ports = {{1, 8, 1, 1}, {9, 12, 9, 2}, {13, 16, 9, 1}},
            .ledBoundary = 3,
            .systemLeds = systemLeds(33, 45, 58, 66),
            .portLeds =
                {
                    single("Port1Panel", 292, 6, "3", 0),
                    single("Port2Panel", 319, 6, "5", 0),
                    single("Port3Panel", 346, 6, "7", 0),
                    single("Port4Panel", 372, 6, "9", 0),
                    single("Port5Panel", 410, 6, "11", 0),
                    single("Port6Panel", 437, 6, "13", 0),
                    single("Port7Panel", 464, 6, "15", 0),
                    single("Port8Panel", 490, 6, "17", 0),
                },
            .comboLeds = combos(9, {"19", "21", "23", "25"},
                                {kComboPanels, {687, 701, 714, 727}, {7, 7, 7, 8}, 0},
                                {kPortPanels9, {532, 559, 586, 612}, kY6, 0}),
            .label = {118, 10, 150, 70},
        },
    };
    // Every call returns the same vector, so references from PanelModelOf stay valid for the
    // program's life.
    return all;
}

}  // namespace

// at() throws std::out_of_range outside 0..7. ModelIndex's −1 becomes a huge size_t here and
// throws instead of reading past the table.
const PanelModel& PanelModelOf(int modelIndex) {
    return models().at(static_cast<size_t>(modelIndex));
}

// Buttons are numbered in the order their places are produced: the grid column by column, then the
// extras.
std::vector<PortButtonPlace> ButtonPlaces(const PanelModel& m) {
    std::vector<PortButtonPlace> places;
    // A lowerY of 0 means a single row.
    const bool twoRows = m.grid.lowerY > 0;
    // With two rows, column c yields buttons 2c+1 (upper) and 2c+2 (lower); with one row it yields
    // button c+1. So 12 columns make 24 buttons, and the extras continue from 25.
    for (size_t c = 0; c < m.grid.columns.size(); ++c) {
        for (int row = 0; row < (twoRows ? 2 : 1); ++row) {
            PortButtonPlace b;
            b.place = {m.grid.columns[c], row ? m.grid.lowerY : m.grid.upperY, m.grid.width,
                       m.grid.height};
            b.jack = m.grid.jack;
            b.upperRow = row == 0;
            places.push_back(b);
        }
    }
    for (size_t i = 0; i < m.extras.places.size(); ++i) {
        PortButtonPlace b;
        // All extras share one size; only the top-left corner comes from the list.
        b.place = {m.extras.places[i].x, m.extras.places[i].y, m.extras.width, m.extras.height};
        b.jack = m.extras.jack;
        // Extras alternate upper, lower, upper, lower, matching the order their places are listed
        // in. With an odd count the last one is upper.
        b.upperRow = i % 2 == 0;
        places.push_back(b);
    }
    // Each button takes the port of the range that contains it. Under {1..24 from port 1} and
    // {25..28 from port 21, medium 2}, button 26 gets port 21 + 26 − 25 = 22 on medium 2. A button
    // in no range keeps port 0 and medium 1. The search does not stop at the first match, so with
    // overlapping ranges the last one wins.
    for (size_t i = 0; i < places.size(); ++i) {
        PortButtonPlace& b = places[i];
        b.button = static_cast<int>(i) + 1;
        for (const ButtonPorts& r : m.ports)
            if (b.button >= r.firstButton && b.button <= r.lastButton) {
                b.port = r.firstPort + b.button - r.firstButton;
                b.medium = r.medium;
            }
    }
    return places;
}

}  // namespace qsx::device
