// Option lists that many dialogs share, built once at program start.
#pragma once

#include "snmp/option_list.h"

namespace qsx {

extern const NxOptionList DE;   // 2 disabled, 3 enabled
extern const NxOptionList ODE;  // 1 other, 2 disabled, 3 enabled
extern const NxOptionList ED;   // 1 enabled, 2 disabled
extern const NxOptionList TV;   // 1 true, 2 false
extern const NxOptionList RS;   // the six RowStatus values
extern const NxOptionList ST;   // StorageType
extern const NxOptionList AM;   // authentication methods

}  // namespace qsx
