// The rules that hide, show, enable and disable menu entries, from the start-up parameters and
// from the state texts read from the switch.
#pragma once

#include <string>

#include "snmp/settings.h"

namespace qsx::shell {

class MenuFromData;

// At window creation: "PoE" and the multiple image and config management entries are hidden
// when the help-path key of the settings could be opened; "SNMP V3" is usable at version 3 only.
void ApplyCreationRules(MenuFromData& menu, bool helpPathOpened, NxVersion version);

// After every panel build. Each rule acts on "enabled" and "disabled"; any other text (a read
// that failed, an unknown value) leaves the entries as they are.
void ApplyRmonRule(MenuFromData& menu, const std::string& rmonState);
void ApplyAuthenticationRule(MenuFromData& menu, const std::string& authenticationControl);
void ApplyUnitInformationRule(MenuFromData& menu, const std::string& equipmentMode);

}  // namespace qsx::shell
