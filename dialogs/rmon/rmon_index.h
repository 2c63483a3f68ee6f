// The RMON dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::rmon {

const std::vector<DialogEntry>& RmonDialogs();

}  // namespace qsx::dialogs::rmon
