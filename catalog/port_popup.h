// The two editors of the port popup menu, "Port Information" and "Port Configuration": one
// row of the port information or port control table, read at the port key of the button the
// popup was opened on.
#pragma once

#include <string>
#include <vector>

#include "generic/definition.h"

namespace qsx::catalog {

// PortInformation2 and PortConfiguration1, in menu order.
const std::vector<generic::GenericDefinition>& PortPopupDefinitions();
const generic::GenericDefinition& PortInformationDefinition();
const generic::GenericDefinition& PortConfigurationDefinition();

// A port button's key: the port index, a dot and the medium (1 copper, 2 the fibre side of a
// combo port), "45.2". The editors read their row at this instance.
std::string PortKey(int portIndex, int medium);

// The editor's caption: "Port Information Table : 10.0.0.1 / Port 45" for a key whose medium
// is 1 or 2; the definition's caption alone otherwise. On a stack the port is named with its
// unit as the port lists write it: "Port 3:5" for port 5 of unit 3.
std::string PortPopupCaption(const generic::GenericDefinition& definition,
                             const std::string& address, int portIndex, int medium, bool stacking);

}  // namespace qsx::catalog
