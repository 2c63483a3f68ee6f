// The port dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::ports {

const std::vector<DialogEntry>& PortDialogs();

}  // namespace qsx::dialogs::ports
