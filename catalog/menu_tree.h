// The main menu and the port popup menu as data, in menu order.
#pragma once

#include <string>
#include <vector>

#include "catalog/menu_entry.h"

namespace qsx::catalog {

const std::vector<MenuEntry>& MainMenuEntries();
const std::vector<MenuEntry>& PortPopupEntries();

// The sibling module a command's tag names: from its third character up to the first "_"
// ("MIB" for "/TMIB_IFTable").
std::string ModuleOfTag(const std::string& tag);

}  // namespace qsx::catalog
