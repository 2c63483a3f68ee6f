// The bridge dialogs the menu opens: 802.1p, GARP and the Q-BRIDGE-MIB multicast tables.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::bridge {

const std::vector<DialogEntry>& BridgeDialogs();

}  // namespace qsx::dialogs::bridge
