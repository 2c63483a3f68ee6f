/*
 * Describes the SNMP variables of the VLAN dialogs: option lists for enumerated values, descriptor
 * rows for each scalar group and table, and the VarTable objects the header exports. Each VarTable
 * names its rows and the kind of list they load as. Rows built with Ordered are written as pairs
 * of an enum item and a descriptor, and the enum value is the item's position in its list. Groups
 * of a single variable are plain arrays ended by an empty entry. Outside this file, only the
 * VarTables, GuestDeleteOptions and the progress step are visible.
 */
#include "dialogs/vlan/vlan_variables.h"

#include "catalog/option_lists.h"
#include "catalog/shared_columns.h"
#include "dialogs/pattern/row_status.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::vlan {

namespace {

// Each option pairs an integer value with the text shown for it, and the empty entry closes the
// table.
const NxOptionDesc kFrameTypesTable[] = {{1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {}};
const NxOptionList FrameTypes(kFrameTypesTable);

// Options for kCurrentStatus, which is read-only, so these texts are only ever displayed.
const NxOptionDesc kCurrentStatusTable[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {}};
const NxOptionList CurrentStatus(kCurrentStatusTable);

// Values jump from 8 to 10, so an option's value is not its position: protocol-sna802dot2 has
// value 10 but sits at position 8.
const NxOptionDesc kProtocolTypeTable[] = {{1, "dot1q-vlan"},
                                           {2, "protocol-ip"},
                                           {3, "protocol-ipx802dot3"},
                                           {4, "protocol-ipx802dot2"},
                                           {5, "protocol-ipxSnap"},
                                           {6, "protocol-ipxEthernet2"},
                                           {7, "protocol-appleTalk"},
                                           {8, "protocol-decLat"},
                                           {10, "protocol-sna802dot2"},
                                           {11, "protocol-snaEthernet2"},
                                           {12, "protocol-netBios"},
                                           {13, "protocol-xns"},
                                           {14, "protocol-vines"},
                                           {15, "protocol-ipV6"},
                                           {16, "protocol-userDefined"},
                                           {17, "protocol-rarp"},
                                           {}};
// The text of the value-16 entry must stay equal to kUserDefinedProtocol in the header, which
// names the same entry by its text.
const NxOptionList ProtocolTypes(kProtocolTypeTable);

// Encapsulation choices for kEncapType, used when the protocol type is the user-defined one.
const NxOptionDesc kEncapTable[] = {{1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {}};
const NxOptionList EncapTypes(kEncapTable);

// The header's kGuestDeleteStart is 1, the position of "start" here, so the order of these two
// entries must not change.
const NxOptionDesc kGuestDeleteTable[] = {{1, "none"}, {2, "start"}, {}};

}  // namespace

// Defined outside the unnamed namespace because the header declares it extern.
const NxOptionList GuestDeleteOptions(kGuestDeleteTable);

namespace {

// dot1qBase
constexpr auto kBaseRows = Ordered<BaseItem>({
    {kVersion, {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", syn_integer, acc_readonly}},
    {kMaxVlanId, {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", syn_integer, acc_readonly}},
    {kMaxSupported, {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", syn_guage, acc_readonly}},
    {kCurrentNum, {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", syn_guage, acc_readonly}},
    {kBaseGvrp,
     {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", syn_integer, acc_readwrite, &catalog::ED}},
});

// dot1qPortVlanTable; the port number is dot1dBasePort, read as the first column.
constexpr auto kPortVlanRows = Ordered<PortVlanItem>({
    {kPortNumber, catalog::WithAccess(catalog::kBridgePortNumber, acc_readonly)},
    {kPvid, {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", syn_guage, acc_readwrite}},
    {kFrameTypes,
     {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", syn_integer, acc_readwrite,
      &FrameTypes}},
    {kIngress,
     {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", syn_integer, acc_readwrite, &catalog::TV}},
    {kPortGvrp,
     {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", syn_integer, acc_readwrite, &catalog::ED}},
    {kFailed,
     {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", syn_counter, acc_readonly}},
    {kLastOrigin,
     {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", syn_macaddress, acc_readonly}},
});

// dot1qVlanStaticTable, keyed by the VLAN index of the current table.
constexpr auto kStaticRows = Ordered<StaticItem>({
    {kStaticId, {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", syn_guage, acc_notaccess}},
    {kStaticName, {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", syn_displaystr, acc_readwrite}},
    {kEgress,
     {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kForbidden,
     {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kUntagged,
     {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kStaticStatus,
     {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", syn_integer, acc_readwrite, &RowStatusFull}},
});

// A single scalar. TVlanStaticForm binds its item 0 to the next-free label and reads it again on
// each refresh that finds it idle.
const NxSNMPVarDesc kNextFreeRows[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", syn_integer, acc_readonly},
    {},
};

// dot1qVlanCurrentTable
constexpr auto kCurrentRows = Ordered<CurrentItem>({
    {kTimeMark, {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", syn_timeticks, acc_notaccess}},
    {kCurrentIndex, {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", syn_guage, acc_notaccess}},
    {kFdbId, {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", syn_guage, acc_readonly}},
    {kCurrentEgress,
     {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", syn_octetstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kCurrentUntagged,
     {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", syn_octetstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kCurrentStatus,
     {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", syn_integer, acc_readonly, &CurrentStatus}},
    {kCreationTime, {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", syn_timeticks, acc_readonly}},
});

// One counter, the number of VLAN deletions, loaded as a scalar list of its own.
const NxSNMPVarDesc kNumDeletesRows[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Num Deletes", syn_counter, acc_readonly},
    {},
};

// Columns under the vendor tree. The status uses catalog::RS, not the RowStatusFull list that the
// static VLAN table uses.
constexpr auto kProtocolRows = Ordered<ProtocolItem>({
    {kProtocolId, {"vendorMib.12.16.1.1.1.1", "VLAN ID", syn_integer, acc_notaccess}},
    {kProtocolName, {"vendorMib.12.16.1.1.1.2", "Name", syn_displaystr, acc_readwrite}},
    {kProtocolType,
     {"vendorMib.12.16.1.1.1.3", "Protocol Type", syn_integer, acc_readwrite, &ProtocolTypes}},
    {kAdvertisement,
     {"vendorMib.12.16.1.1.1.4", "Advertisement", syn_integer, acc_readwrite, &catalog::ED}},
    {kUserProtocol,
     {"vendorMib.12.16.1.1.1.5", "User Defined Protocol", syn_integer, acc_readwrite}},
    {kEncapType,
     {"vendorMib.12.16.1.1.1.6", "Encap Type", syn_integer, acc_readwrite, &EncapTypes}},
    {kProtocolStatus,
     {"vendorMib.12.16.1.1.1.7", "Row Status", syn_integer, acc_readwrite, &catalog::RS}},
});

// Guest VLAN name and ports are loaded as one scalar list. The delete state lives in
// kGuestDeleteRows, so a write of that list carries nothing else.
constexpr auto kGuestRows = Ordered<GuestItem>({
    {kGuestName, {"vendorMib.12.30.1.1", "Guest VLAN Name", syn_displaystr, acc_readwrite}},
    {kGuestPorts,
     {"vendorMib.12.30.1.2", "Guest VLAN Port", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
});

const NxSNMPVarDesc kGuestDeleteRows[] = {
    {"vendorMib.12.30.1.3", "Guest VLAN Delete State", syn_integer, acc_readwrite,
     &GuestDeleteOptions},
    {},
};

// The column numbers skip 7 and 8, but the enum counts positions: kDoubleStatus is position 6
// although its column is 9. kUnknownPorts is the only read-only column.
constexpr auto kDoubleRows = Ordered<DoubleItem>({
    {kDoubleId,
     {"vendorMib.12.28.3.1.1.1", "Double VLAN SP VID Index", syn_integer, acc_notaccess}},
    {kDoubleName, {"vendorMib.12.28.3.1.1.2", "Double VLAN Name", syn_displaystr, acc_readwrite}},
    {kTpid, {"vendorMib.12.28.3.1.1.3", "Double VLAN TP ID", syn_octetstr, acc_readwrite}},
    {kUplinkPorts,
     {"vendorMib.12.28.3.1.1.4", "Double VLAN UplinkPorts", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kAccessPorts,
     {"vendorMib.12.28.3.1.1.5", "Double VLAN AccessPorts", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kUnknownPorts,
     {"vendorMib.12.28.3.1.1.6", "Double VLAN UnknowPorts", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kDoubleStatus,
     {"vendorMib.12.28.3.1.1.9", "Double VLAN Status", syn_integer, acc_readwrite, &catalog::RS}},
});

// One read-write state with catalog::ODE options; DoubleVlanStateProgress holds the texts for
// changing it.
const NxSNMPVarDesc kDoubleStateRows[] = {
    {"vendorMib.12.28.1.1", "Double VLAN Global State", syn_integer, acc_readwrite, &catalog::ODE},
    {},
};

}  // namespace

// Each VarTable takes a caption, the descriptor rows and the kind of list: SVT_SV for the scalar
// groups and an MVT_ kind for each table. Ordered rows are passed through data(), and the plain
// arrays are passed as they are.
const VarTable VlanBase{"802.1Q basic configuration", kBaseRows.data(), SVT_SV, 0};
const VarTable PortVlans{"Port VLAN information", kPortVlanRows.data(), MVT_FMV, 1};
// kStaticId uses the same OID as kCurrentIndex in the current table.
const VarTable StaticVlans{"Static VLANs", kStaticRows.data(), MVT_UMV, 1};
const VarTable NextFreeVlan{"Next free VLAN index", kNextFreeRows, SVT_SV, 0};
const VarTable CurrentVlans{"Current VLANs", kCurrentRows.data(), MVT_UMV, 2};
const VarTable VlanDeletes{"VLAN deletions", kNumDeletesRows, SVT_SV, 0};
const VarTable ProtocolVlans{"Protocol VLANs", kProtocolRows.data(), MVT_UMV, 1};
const VarTable GuestVlan{"Guest VLAN", kGuestRows.data(), SVT_SV, 0};
const VarTable GuestVlanDelete{"Guest VLAN delete state", kGuestDeleteRows, SVT_SV, 0};
const VarTable DoubleVlans{"Double VLANs", kDoubleRows.data(), MVT_UMV, 1};
const VarTable DoubleVlanState{"Double VLAN global state", kDoubleStateRows, SVT_SV, 0};

// Texts for changing DoubleVlanState: a confirmation question, a caption and the text shown while
// the change runs.
const ProgressStep DoubleVlanStateProgress{
    "Config Double VLAN need to reset system config, Are you sure?", "Set Double VLAN State",
    "Change Double VLAN State is doing...", 30, true};

}  // namespace qsx::dialogs::vlan
