// A front panel's data: the window's client size, where the port buttons sit and which port and
// medium each one stands for, the LED hosts and the LED positions of the status string. One
// record per model (device/panel_models.cpp); one panel class shows them all.
#pragma once

#include <cstdint>
#include <vector>

namespace qsx::device {

// The jack a port button is drawn as.
enum class JackKind : uint8_t { Rj45, Sfp };

struct PanelPoint {
    int x = 0, y = 0;
};

struct PanelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The grid of port buttons from button 1 on: odd-numbered buttons in the upper row and
// even-numbered in the lower, one column per pair; with one row (lowerY 0), one button per
// column.
struct ButtonGrid {
    std::vector<int> columns;
    int upperY = 0;
    int lowerY = 0;
    int width = 0, height = 0;
    JackKind jack = JackKind::Rj45;
};

// The buttons after the grid, in order.
struct ExtraButtons {
    std::vector<PanelPoint> places;
    int width = 0, height = 0;
    JackKind jack = JackKind::Sfp;
};

// Buttons first to last (1-based) stand for consecutive ports from firstPort on, on a medium:
// 1 copper (and the plain fibre ports of fibre models), 2 the fibre side of a combo port.
struct ButtonPorts {
    int firstButton = 0, lastButton = 0, firstPort = 0, medium = 1;
};

enum class CaptionSide : uint8_t { Right, Below };

// A small panel that holds LED squares, one per position of the status string it shows.
struct LedHost {
    const char* name = nullptr;
    PanelRect place;
    const char* octets = nullptr;   // positions in the LED string, comma-separated
    int left = 0;                   // the first LED's x inside the host
    int gap = 0;                    // pixels between two LEDs
    int ledSize = 6;                // the LED squares' side
    const char* caption = nullptr;  // printed beside the LED on the front
    CaptionSide captionSide = CaptionSide::Right;
};

// A combo port's LED sits on its fibre host when the fibre side had a link when the panel was
// built, else on its copper host; the other host is painted black.
struct ComboLed {
    int port = 0;
    LedHost copper;
    LedHost fibre;
};

struct PanelModel {
    const char* model = nullptr;      // "QSX-5020"
    const char* className = nullptr;  // "TPanelQSX5020Form"
    int width = 0, height = 0;        // the client size
    ButtonGrid grid;
    ExtraButtons extras;
    std::vector<ButtonPorts> ports;
    int ledBoundary = 3;              // the first position of the two-octet port entries
    std::vector<LedHost> systemLeds;  // the system colour map
    std::vector<LedHost> portLeds;    // the port colour map: strips and single ports
    std::vector<ComboLed> comboLeds;  // the port colour map
    PanelRect label;                  // where the front names the maker, the model and the unit
};

// The panel of a model index of kModelNames (0..7).
const PanelModel& PanelModelOf(int modelIndex);

// A port button as the panel places it.
struct PortButtonPlace {
    int button = 0;  // 1-based, SpeedButton<n>
    PanelRect place;
    int port = 0;
    int medium = 1;
    JackKind jack = JackKind::Rj45;
    bool upperRow = true;  // the jack opens downwards in the upper row, upwards in the lower
};

std::vector<PortButtonPlace> ButtonPlaces(const PanelModel& model);

}  // namespace qsx::device
