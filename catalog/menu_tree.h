// The main menu and the port popup menu as data, in menu order.
#pragma once

#include <vector>

#include "catalog/menu_entry.h"

namespace qsx {

const std::vector<MenuEntry>& MainMenuEntries();
const std::vector<MenuEntry>& PortPopupEntries();

}  // namespace qsx
