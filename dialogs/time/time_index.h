// The time management dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::timemgmt {

const std::vector<DialogEntry>& TimeDialogs();

}  // namespace qsx::dialogs::timemgmt
