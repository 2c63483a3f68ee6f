// The module's own key of the settings file: the default communities and the module's choices.
#pragma once

namespace qsx::snmp {

inline constexpr char kModuleKey[] = "\\SOFTWARE\\Karvel\\Modules\\QSX-5020";

}  // namespace qsx::snmp
