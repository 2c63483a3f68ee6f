// The spanning tree dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::stp {

const std::vector<DialogEntry>& StpDialogs();

}  // namespace qsx::dialogs::stp
