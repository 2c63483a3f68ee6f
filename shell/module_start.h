// The start of the module's process: the SNMP library, the start-up parameters, the main window
// and the message loop.
#pragma once

#include <string>
#include <vector>

#include "device/stack_view.h"

namespace qsx::shell {

struct ModuleStart {
    std::vector<std::string> args;  // the command line without the program name
    std::string bootDirectory;  // where the boots counter lives; the working directory when empty
    device::StackViewFactory frontPanels;
    // Set by QSX_SCREENSHOT: the main window is saved to this PNG file once the panels are
    // built, and the module ends. QSX_SCREENSHOT_COUNT asks for several pictures, taken
    // QSX_SCREENSHOT_INTERVAL_MS apart (4000 by default), saved as FILE-1.png, FILE-2.png ...
    std::string screenshot;
    int screenshotCount = 1;
    int screenshotIntervalMs = 4000;
};

// The command line and the environment of the process, as main() receives them.
ModuleStart ModuleStartFrom(int argc, char** argv);

// Runs the module in the application object that exists, until its main window closes. Without
// arguments it says "No parameter input" and ends at once (0); a failure at start is shown with
// its text and ends the module (1).
int RunModule(const ModuleStart& start);

}  // namespace qsx::shell
