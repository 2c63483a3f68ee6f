// What the main window knows that the dialogs, panels and selectors use: set by the shell at
// start-up and after each stack discovery, read everywhere else.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qsx::generic {

// What a report tells: a failure the user must see, the Ok of an exchange, or a notice.
enum class ReportLevel { Failure, Ok, Notice };

// A row of the unit table as the stack discovery read it: the unit number and the model name
// ("NOT_EXIST" for an empty slot).
struct UnitRow {
    int unit = 0;
    std::string model;
};

struct MainWindowState {
    QPointer<QWidget> window;   // the main window: dialogs are centred on it
    std::string deviceAddress;  // the agent address, the suffix of dialog captions
    float scale = 1.0f;         // 1.0 at 96 dots per inch, 1.25 otherwise
    bool largeFonts = false;
    std::string stackingText;    // the equipment mode's option text: "enabled" means stacking
    std::vector<UnitRow> units;  // the unit table's rows, in order
    // Status bar panel 0 of the main window, the report place of the whole program.
    std::function<void(const std::string& text, ReportLevel kind)> report;
    // Reads the unit table again (dialogs that find the unit list empty call it).
    std::function<void()> rereadUnits;
    // The spanning tree version ("stp", "rstp" or "mstp") as the main window shows it, and the
    // same read again from the switch and shown (after a write, so the window shows the
    // version the switch took).
    std::function<std::string()> stpVersion;
    std::function<std::string()> readStpVersion;

    bool stacking() const { return stackingText == "enabled"; }
};

// The one state of the process.
MainWindowState& AppState();

// Reports on the main window's report place, if there is one.
void Report(const std::string& text, ReportLevel kind = ReportLevel::Failure);
// A binding's report place that is the main window's: its failures and its Oks.
std::function<void(const std::string& line, bool failure)> MainWindowReports();

// A designed size in pixels at 96 dots per inch, multiplied by the scale factor and truncated.
int Scaled(int designed);

}  // namespace qsx::generic
