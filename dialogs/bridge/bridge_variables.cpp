/*
 * Describes the SNMP variables of the bridge dialogs and groups them into VarTables. Plain row
 * arrays end in an empty descriptor. The Ordered arrays pair each descriptor with its enum item
 * from the header, so the dialogs address columns through those enums. The two scalar groups use
 * SVT_SV and 0, while the tables use MVT kinds.
 */
#include "dialogs/bridge/bridge_variables.h"

#include "catalog/option_lists.h"
#include "catalog/shared_columns.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::bridge {

namespace {

// dot1qVlanIndex, the VLAN of the Q-BRIDGE-MIB's per-VLAN tables.
constexpr NxSNMPVarDesc kVlanId{"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", syn_guage, acc_notaccess};

// One variable per group, closed by the empty descriptor.
const NxSNMPVarDesc kDeviceCapabilityRows[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", syn_bitstr, acc_readonly},
    {},
};

const NxSNMPVarDesc kTrafficClassRows[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", syn_integer, acc_readwrite, &catalog::TV},
    {},
};

// The first column is the shared bridge port number, which is the key of the table's rows.
const NxSNMPVarDesc kPortCapabilityRows[] = {
    catalog::kBridgePortNumber,
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", syn_bitstr, acc_readonly},
    {},
};

// Each pair sets a descriptor at its GarpItem slot, so kJoinTime and the other items pick the same
// columns that the GARP dialog binds its edits to.
constexpr auto kGarpRows = Ordered<GarpItem>({
    {kGarpPort, catalog::kBridgePortNumber},
    {kJoinTime, {"1.3.6.1.2.1.17.6.1.3.1.1.1", "GARP Join Time", syn_integer, acc_readwrite}},
    {kLeaveTime, {"1.3.6.1.2.1.17.6.1.3.1.1.2", "GARP Leave Time", syn_integer, acc_readwrite}},
    {kLeaveAllTime,
     {"1.3.6.1.2.1.17.6.1.3.1.1.3", "GARP Leave All Time", syn_integer, acc_readwrite}},
});

// The VLAN and the group address are both not-accessible, so together they identify a row.
// TpGroups is the only table here declared with 2 rather than 1.
constexpr auto kTpGroupRows = Ordered<TpGroupItem>({
    {kTpGroupVlan, kVlanId},
    {kTpGroupAddress,
     {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", syn_macaddress, acc_notaccess}},
    {kTpGroupEgress,
     {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kTpGroupLearnt,
     {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
});

// Forwarded ports are read-only, while static and forbidden ports are read-write. This matches the
// shared form, which leaves only the forwarded port selector read-only.
constexpr auto kForwardAllRows = Ordered<PortSetItem>({
    {kPortSetVlan, kVlanId},
    {kPortSetForwarded,
     {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Forwarded Ports", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kPortSetStatic,
     {"1.3.6.1.2.1.17.7.1.2.4.1.2", "All Static Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kPortSetForbidden,
     {"1.3.6.1.2.1.17.7.1.2.4.1.3", "All Forbiden Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
});

// Same columns under PortSetItem as the forward-all table, which lets VlanPortSetsForm serve both
// tables unchanged.
constexpr auto kForwardUnregisteredRows = Ordered<PortSetItem>({
    {kPortSetVlan, kVlanId},
    {kPortSetForwarded,
     {"1.3.6.1.2.1.17.7.1.2.5.1.1", "Unregistered Ports", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kPortSetStatic,
     {"1.3.6.1.2.1.17.7.1.2.5.1.2", "Unregisteried Static Ports", syn_bitstr, acc_readwrite,
      nullptr, kPortListConvention}},
    {kPortSetForbidden,
     {"1.3.6.1.2.1.17.7.1.2.5.1.3", "Unregistered Forbidden Ports", syn_bitstr, acc_readwrite,
      nullptr, kPortListConvention}},
});

}  // namespace

// Kept as two separate groups, so the 802.1p dialog can read each one on its own binding.
const VarTable DeviceCapabilities{"Device capabilities", kDeviceCapabilityRows, SVT_SV, 0};
const VarTable TrafficClasses{"Traffic classes enabled", kTrafficClassRows, SVT_SV, 0};
const VarTable PortCapabilities{"Port capabilities", kPortCapabilityRows, MVT_FMV, 1};
const VarTable GarpTimes{"GARP times", kGarpRows.data(), MVT_FMV, 1};
const VarTable TpGroups{"Tp group destinations", kTpGroupRows.data(), MVT_UMV, 2};
const VarTable ForwardAll{"Multicast forwarding", kForwardAllRows.data(), MVT_UMV, 1};
const VarTable ForwardUnregistered{"Forward unregistered", kForwardUnregisteredRows.data(), MVT_UMV,
                                   1};

}  // namespace qsx::dialogs::bridge
