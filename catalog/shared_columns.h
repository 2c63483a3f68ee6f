// Columns that several tables of the module carry, each written once: a table lists them by
// name, with another access where it reads a column its own way.
#pragma once

#include <cstdint>

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/variable.h"

namespace qsx::catalog {

// The descriptor is taken by value, so the shared constant keeps its own access and only the
// returned copy has the new one. Being constexpr, the result can initialise another constant
// descriptor, for example a table that writes a column the shared one marks read-only.
constexpr NxSNMPVarDesc WithAccess(NxSNMPVarDesc column, uint32_t access) {
    column.access = access;
    return column;
}

// dot1dBasePort, the key of the bridge's per-port tables.
inline constexpr NxSNMPVarDesc kBridgePortNumber{"1.3.6.1.2.1.17.1.4.1.1", "Port Number",
                                                 syn_integer, acc_notaccess};

// The port information table, vendorMib.11.70.6.2.3.1.1, keyed by port index and medium.
inline constexpr NxSNMPVarDesc kPortInfoIndex{"vendorMib.11.70.6.2.3.1.1.1", "Port Index",
                                              syn_integer, acc_notaccess};
// The medium is the second part of every row's key and is not read as a value; its option list
// gives 1 copper and 2 fiber, the same numbers PortKey puts after the dot.
inline constexpr NxSNMPVarDesc kPortInfoMedium{"vendorMib.11.70.6.2.3.1.1.2",
                                               "Port Info Medium Type", syn_integer, acc_notaccess,
                                               &MediumTypeOptions};
// The unit, type, link status, nway status and error-disable columns are read-only, so an editor
// built from them can show a row but not write it.
inline constexpr NxSNMPVarDesc kPortInfoUnit{"vendorMib.11.70.6.2.3.1.1.3", "Port Info Unit ID",
                                             syn_integer, acc_readonly};
inline constexpr NxSNMPVarDesc kPortInfoType{"vendorMib.11.70.6.2.3.1.1.4", "Port Info Type",
                                             syn_integer, acc_readonly, &PortInfoTypeOptions};
// This column is also read alone, through PortLinkStatus, when a front panel probes its combo
// ports; the probe compares the text this option list gives with "link-pass", so renaming that
// option changes which side a combo port shows.
inline constexpr NxSNMPVarDesc kPortInfoLinkStatus{"vendorMib.11.70.6.2.3.1.1.5",
                                                   "Port Info Link Status", syn_integer,
                                                   acc_readonly, &LinkStatusOptions};
inline constexpr NxSNMPVarDesc kPortInfoNwayStatus{"vendorMib.11.70.6.2.3.1.1.6",
                                                   "Port Info Nway Status", syn_integer,
                                                   acc_readonly, &NwayStatusOptions};
inline constexpr NxSNMPVarDesc kPortInfoErrorDisable{"vendorMib.11.70.6.2.3.1.1.7",
                                                     "Port Info Error Disable Reason", syn_integer,
                                                     acc_readonly, &ErrorDisableReasonOptions};

// The port control table, vendorMib.11.70.6.2.3.2.1, keyed by port index and medium.
inline constexpr NxSNMPVarDesc kPortControlUnit{"vendorMib.11.70.6.2.3.2.1.3", "Unit Index",
                                                syn_integer, acc_readonly};
// Only columns 3 to 8 of the control table are listed; an editor addresses its row through the
// port key instance, not through key columns.
inline constexpr NxSNMPVarDesc kPortControlAdmin{"vendorMib.11.70.6.2.3.2.1.4", "Admin State",
                                                 syn_integer, acc_readwrite, &ODE};
// The nway state has its own option list because its values above 3 name speeds, while the other
// writable columns share ODE: 1 other, 2 disabled, 3 enabled.
inline constexpr NxSNMPVarDesc kPortControlNway{"vendorMib.11.70.6.2.3.2.1.5", "Nway State",
                                                syn_integer, acc_readwrite, &NwayStateOptions};
inline constexpr NxSNMPVarDesc kPortControlFlow{"vendorMib.11.70.6.2.3.2.1.6", "Flow Control State",
                                                syn_integer, acc_readwrite, &ODE};
inline constexpr NxSNMPVarDesc kPortControlLock{"vendorMib.11.70.6.2.3.2.1.7", "Lock State",
                                                syn_integer, acc_readwrite, &ODE};
inline constexpr NxSNMPVarDesc kPortControlMacNotify{
    "vendorMib.11.70.6.2.3.2.1.8", "MAC Notify State", syn_integer, acc_readwrite, &ODE};

}  // namespace qsx::catalog
