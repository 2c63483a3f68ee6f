// The generic dialog definitions of the menu commands, one source file per top-level menu,
// and their index.
#pragma once

#include <string>
#include <vector>

#include "generic/definition.h"

namespace qsx::catalog {

std::vector<generic::GenericDefinition> BasicConfigurationDefinitions();
std::vector<generic::GenericDefinition> RmonDefinitions();
std::vector<generic::GenericDefinition> BridgeDefinitions();
std::vector<generic::GenericDefinition> VlanDefinitions();
std::vector<generic::GenericDefinition> SnmpV3Definitions();
std::vector<generic::GenericDefinition> SecurityDefinitions();
std::vector<generic::GenericDefinition> Layer2Definitions();
std::vector<generic::GenericDefinition> Layer3Definitions();
std::vector<generic::GenericDefinition> SingleIpDefinitions();

// Every definition above, in menu order, built on first use.
const std::vector<generic::GenericDefinition>& GenericDefinitions();
// The definition of a menu item's name, or null; the port popup's editors included.
const generic::GenericDefinition* FindGenericDefinition(const std::string& name);

}  // namespace qsx::catalog
