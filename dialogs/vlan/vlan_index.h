// The VLAN dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::vlan {

const std::vector<DialogEntry>& VlanDialogs();

}  // namespace qsx::dialogs::vlan
