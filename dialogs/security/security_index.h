// The security dialogs the menu opens: MAC based authentication, IP-MAC binding and SSL.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::security {

const std::vector<DialogEntry>& SecurityDialogs();

}  // namespace qsx::dialogs::security
