// The generic dialog definitions of the menu commands, one source file per top-level menu,
// and their index.
#pragma once

#include <string>
#include <vector>

#include "generic/definition.h"

namespace qsx {

std::vector<GenericDefinition> BasicConfigurationDefinitions();
std::vector<GenericDefinition> RmonDefinitions();
std::vector<GenericDefinition> BridgeDefinitions();
std::vector<GenericDefinition> VlanDefinitions();
std::vector<GenericDefinition> SnmpV3Definitions();
std::vector<GenericDefinition> SecurityDefinitions();
std::vector<GenericDefinition> Layer2Definitions();
std::vector<GenericDefinition> Layer3Definitions();
std::vector<GenericDefinition> SingleIpDefinitions();

// Every definition above, in menu order, built on first use.
const std::vector<GenericDefinition>& GenericDefinitions();
// The definition of a menu item's name, or null; the port popup's editors included.
const GenericDefinition* FindGenericDefinition(const std::string& name);

}  // namespace qsx
