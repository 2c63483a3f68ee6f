// The basic configuration dialogs the menu opens.
#pragma once

#include <vector>

#include "dialogs/pattern/dialog_entry.h"

namespace qsx::dialogs::basic {

const std::vector<DialogEntry>& BasicDialogs();

}  // namespace qsx::dialogs::basic
