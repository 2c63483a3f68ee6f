// The multicast and static filtering dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::multicast {

const std::vector<DialogEntry>& MulticastDialogs();

}  // namespace qsx::dialogs::multicast
