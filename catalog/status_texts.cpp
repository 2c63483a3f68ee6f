/*
 * Defines three one-scalar descriptor lists, each ended by an empty descriptor, whose option lists
 * turn the read integers into the texts the main window compares.
 */
#include "catalog/status_texts.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"

namespace qsx::catalog {

namespace {

const NxOptionDesc kStpVersion[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {}};

}  // namespace

// Exported, unlike the array it wraps; its values start at 0, not 1.
const NxOptionList StpVersionOptions(kStpVersion);

const NxSNMPVarDesc kRmonStateVars[] = {
    {"vendorMib.11.70.6.2.1.2.4", "RMON State", syn_integer, acc_readwrite, &DE},
    {},
};

const NxSNMPVarDesc kStpVersionVars[] = {
    {"vendorMib.12.15.1.2", "STP Version", syn_integer, acc_readwrite, &StpVersionOptions},
    {},
};

const NxSNMPVarDesc k8021xStatusVars[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", syn_integer, acc_readwrite, &ED},
    {},
};

}  // namespace qsx::catalog
