// The scalars behind the main window's hidden status texts: RMON state, STP version and the
// 802.1X system authentication control. Their option texts decide menu rules.
#pragma once

#include "snmp/option_list.h"
#include "snmp/variable.h"

namespace qsx::catalog {

extern const NxOptionList StpVersionOptions;  // 0 stp, 1 rstp, 2 mstp

extern const NxSNMPVarDesc kRmonStateVars[];
extern const NxSNMPVarDesc kStpVersionVars[];
extern const NxSNMPVarDesc k8021xStatusVars[];

}  // namespace qsx::catalog
