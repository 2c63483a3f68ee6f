// The access profile dialogs the menu opens: masks and rules.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::acl {

const std::vector<DialogEntry>& AclDialogs();

}  // namespace qsx::dialogs::acl
