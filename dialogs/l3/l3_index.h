// The routing, IP interface and layer-3 dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::l3 {

const std::vector<DialogEntry>& L3Dialogs();

}  // namespace qsx::dialogs::l3
