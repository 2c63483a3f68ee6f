// The authentication and RADIUS dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::aaa {

const std::vector<DialogEntry>& AaaDialogs();

}  // namespace qsx::dialogs::aaa
