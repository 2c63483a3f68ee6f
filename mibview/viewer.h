// The sibling module program: the launcher's command line (the console's switches through the
// module's own start-up code, and a view tag) turned into the window of one view.
#pragma once

#include <string>
#include <vector>

namespace qsx::mibview {

// Exit statuses of the viewer.
constexpr int kViewerClosed = 0;      // the view was shown and closed
constexpr int kViewerBadCommand = 2;  // no arguments, a bad switch, a missing or unknown tag

// Applies the arguments (without the program name) to the session settings, tells the user in
// a message box what is wrong with them, or shows the tag's view until it is closed. The SNMP
// library must have been started.
int RunViewer(const std::vector<std::string>& args);

}  // namespace qsx::mibview
