/*
 * Describes every SNMP variable the port dialogs read and write. Small option tables pair each
 * number used by a variable with the name the dialogs show. Row tables give each variable its
 * object identifier, label, syntax and access, plus an option list and a port-list convention
 * where needed. The exported VarTable objects at the end each bundle a row table with a name, a
 * kind and a number for the dialogs to bind: scalar groups use SVT_SV with 0, while the trunk,
 * segmentation and aggregator tables use MVT_UMV or MVT_FMV with 1. Only TrunkStates and the
 * VarTables leave the file; everything else is reached through them.
 */
#include "dialogs/ports/ports_variables.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::ports {

namespace {

using catalog::DE;

// Each option table ends with an empty entry. The number in each pair is the variable's value and
// not a position, so a table may start above 1 or skip a value, as the trunk types and states do.
const NxOptionDesc kCleanTable[] = {{1, "normal"}, {2, "active"}, {}};
const NxOptionList CleanOptions(kCleanTable);

const NxOptionDesc kTrunkTypeTable[] = {{2, "static"}, {3, "lacp"}, {}};
const NxOptionList TrunkTypes(kTrunkTypeTable);

// Order matters here: the trunk form takes position 0 as enable and 1 as disable for this list and
// its Status combo box alike, and no entry has the value 3.
const NxOptionDesc kTrunkStateTable[] = {{1, "enable"},        {2, "disable"}, {4, "createAndGo"},
                                         {5, "createAndWait"}, {6, "destroy"}, {}};

const NxOptionDesc kActivityTable[] = {{1, "none"}, {2, "start"}, {}};
const NxOptionList ActivityOptions(kActivityTable);

const NxOptionDesc kStormTrapTable[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {}};
const NxOptionList StormTrapOptions(kStormTrapTable);

const NxOptionDesc kSafeguardModeTable[] = {{1, "strict"}, {2, "fuzzy"}, {}};
const NxOptionList SafeguardModes(kSafeguardModeTable);

const NxOptionDesc kSafeguardStatusTable[] = {{1, "normal"}, {2, "exhausted"}, {}};
const NxOptionList SafeguardStatus(kSafeguardStatusTable);

// Ordered pairs each row with its item constant, the name the dialogs use when binding it.
constexpr auto kLayer2Rows = Ordered<Layer2Item>({
    {kIgmpSnooping,
     {"vendorMib.11.70.6.2.1.2.2", "IGMP Snooping", syn_integer, acc_readwrite, &DE}},
    {kMulticastRouterOnly,
     {"vendorMib.11.70.6.2.1.2.3", "IGMP Snooping McstRTOnly", syn_integer, acc_readwrite, &DE}},
    {kRmonState, {"vendorMib.11.70.6.2.1.2.4", "RMON State", syn_integer, acc_readwrite, &DE}},
    {kCleanCounters,
     {"vendorMib.11.70.6.2.1.2.5", "Clean All Statistic Counter", syn_integer, acc_readwrite,
      &CleanOptions}},
    {kFdbVlan, {"vendorMib.11.70.6.2.1.2.6", "VLAN ID Of FDB TBL", syn_integer, acc_readwrite}},
    {kManagementVlan,
     {"vendorMib.11.70.6.2.1.2.7", "Management VLAN ID", syn_integer, acc_readwrite}},
    {kMacNotifyState,
     {"vendorMib.11.70.6.2.1.2.8", "MAC Notify State", syn_integer, acc_readwrite, &DE}},
    {kMacNotifyHistory,
     {"vendorMib.11.70.6.2.1.2.9", "MAC Notify History Size", syn_integer, acc_readwrite}},
    {kMacNotifyInterval,
     {"vendorMib.11.70.6.2.1.2.10", "MAC Notify Interval", syn_integer, acc_readwrite}},
    {kWebState, {"vendorMib.11.70.6.2.1.2.13.1", "Web State", syn_integer, acc_readwrite, &DE}},
    {kTelnetState,
     {"vendorMib.11.70.6.2.1.2.14.1", "Telnet State", syn_integer, acc_readwrite, &DE}},
    {kIpAutoConfig,
     {"vendorMib.11.70.6.2.1.2.15", "IP Auto Config", syn_integer, acc_readwrite, &catalog::ED}},
});

// The web and telnet TCP ports are single-row tables of their own, bound by the layer 2 dialog
// next to Layer2Switches, whose web and telnet state rows share their branch.
const NxSNMPVarDesc kWebPortRows[] = {
    {"vendorMib.11.70.6.2.1.2.13.2", "Web TCP Port", syn_integer, acc_readwrite},
    {},
};

const NxSNMPVarDesc kTelnetPortRows[] = {
    {"vendorMib.11.70.6.2.1.2.14.2", "Telnet TCP Port", syn_integer, acc_readwrite},
    {},
};

// The target is an integer port index, while ingress and egress are bit strings read with
// kPortListConvention, the form the mirror dialog's port selectors show.
constexpr auto kMirrorRows = Ordered<MirrorItem>({
    {kMirrorTarget, {"vendorMib.11.70.6.2.10.1", "Logic Target Port", syn_integer, acc_readwrite}},
    {kMirrorIngress,
     {"vendorMib.11.70.6.2.10.2", "Port Source Ingress", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kMirrorEgress,
     {"vendorMib.11.70.6.2.10.3", "Port Source Egress", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kMirrorState, {"vendorMib.11.70.6.2.10.4", "Port State", syn_integer, acc_readwrite, &DE}},
});

// The index is a column of its own that the switch serves, and the key of the rows.
constexpr auto kTrunkRows = Ordered<TrunkItem>({
    {kTrunkIndex, {"vendorMib.11.70.6.2.9.3.1.1", "Index", syn_integer, acc_readonly}},
    {kTrunkName, {"vendorMib.11.70.6.2.9.3.1.2", "Name", syn_displaystr, acc_readwrite}},
    {kTrunkMaster, {"vendorMib.11.70.6.2.9.3.1.3", "Master Port", syn_integer, acc_readwrite}},
    {kTrunkMembers,
     {"vendorMib.11.70.6.2.9.3.1.4", "Member Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kTrunkFlooding, {"vendorMib.11.70.6.2.9.3.1.5", "Flooding Port", syn_integer, acc_readonly}},
    {kTrunkType,
     {"vendorMib.11.70.6.2.9.3.1.6", "Trunk Type", syn_integer, acc_readwrite, &TrunkTypes}},
    {kTrunkState,
     {"vendorMib.11.70.6.2.9.3.1.7", "Trunk State", syn_integer, acc_readwrite, &TrunkStates}},
    {kTrunkActive,
     {"vendorMib.11.70.6.2.9.3.1.8", "Active Ports", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
});

// Each row is one traffic port, read-only as the table's key, with the bit string of the ports it
// may forward to.
constexpr auto kSegmentationRows = Ordered<SegmentationItem>({
    {kSegmentPort, {"vendorMib.11.70.6.2.14.1.1.1", "Traffic Port", syn_integer, acc_readonly}},
    {kSegmentForward,
     {"vendorMib.11.70.6.2.14.1.1.2", "Traffic Forward Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
});

// The port is the joined unit and port index the delete form writes, and the delete form sets the
// activity to start on each write.
constexpr auto kSecurityDeleteRows = Ordered<SecurityDeleteItem>({
    {kDeleteVlan, {"vendorMib.11.70.6.2.7.2.1", "Delete VLAN Name", syn_displaystr, acc_readwrite}},
    {kDeletePort, {"vendorMib.11.70.6.2.7.2.2", "Delete Port", syn_integer, acc_readwrite}},
    {kDeleteMac,
     {"vendorMib.11.70.6.2.7.2.3", "Delete MAC Address", syn_macaddress, acc_readwrite}},
    {kDeleteActivity,
     {"vendorMib.11.70.6.2.7.2.4", "Delete Activity", syn_integer, acc_readwrite,
      &ActivityOptions}},
});

// The storm form binds the first row to a port selector and the second to a radio group.
constexpr auto kStormRows = Ordered<StormItem>({
    {kStormRecover, {"vendorMib.12.25.1.1", "Storm Recover", syn_bitstr, acc_readwrite}},
    {kStormTrap,
     {"vendorMib.12.25.1.2", "Storm Trap Control", syn_integer, acc_readwrite, &StormTrapOptions}},
});

// The thresholds, mode and alarm state are writable; the current status is read-only and shown
// through SafeguardStatus.
constexpr auto kSafeguardRows = Ordered<SafeguardItem>({
    {kRising, {"vendorMib.12.19.2.1", "Safeguard Rising Threshold", syn_integer, acc_readwrite}},
    {kFalling, {"vendorMib.12.19.2.2", "Safeguard Falling Threshold", syn_integer, acc_readwrite}},
    {kSafeguardMode,
     {"vendorMib.12.19.2.3", "Safeguard mode", syn_integer, acc_readwrite, &SafeguardModes}},
    {kAlarmState,
     {"vendorMib.12.19.2.4", "Safeguard Alarm Admin State", syn_integer, acc_readwrite,
      &catalog::ODE}},
    {kCurrentStatus,
     {"vendorMib.12.19.2.5", "Safeguard Current Status", syn_integer, acc_readonly,
      &SafeguardStatus}},
});

// One row per aggregator port. The port index row is not accessible, and the actor and partner
// values come largely in admin and oper pairs, the admin values writable and their oper
// counterparts read-only.
constexpr auto kAggregatorPortRows = Ordered<AggregatorPortItem>({
    {kAggPortIndex, {"vendorMib.12.4.1.2.1.1.1", "Port Index", syn_integer, acc_notaccess}},
    {kActorSystemPriority,
     {"vendorMib.12.4.1.2.1.1.2", "Actor System Priority", syn_integer, acc_readwrite}},
    {kActorSystemId, {"vendorMib.12.4.1.2.1.1.3", "Actor System ID", syn_macaddress, acc_readonly}},
    {kActorAdminKey, {"vendorMib.12.4.1.2.1.1.4", "Actor Admin Key", syn_integer, acc_readwrite}},
    {kActorOperKey, {"vendorMib.12.4.1.2.1.1.5", "Actor Oper Key", syn_integer, acc_readonly}},
    {kPartnerAdminSystemPriority,
     {"vendorMib.12.4.1.2.1.1.6", "Partner Admin System Priority", syn_integer, acc_readwrite}},
    {kPartnerOperSystemPriority,
     {"vendorMib.12.4.1.2.1.1.7", "Partner Oper System Priority", syn_integer, acc_readonly}},
    {kPartnerAdminSystemId,
     {"vendorMib.12.4.1.2.1.1.8", "Partner Admin System ID", syn_macaddress, acc_readwrite}},
    {kPartnerOperSystemId,
     {"vendorMib.12.4.1.2.1.1.9", "Partner Oper System ID", syn_macaddress, acc_readonly}},
    {kPartnerAdminKey,
     {"vendorMib.12.4.1.2.1.1.10", "Partner Admin Key", syn_integer, acc_readwrite}},
    {kPartnerOperKey, {"vendorMib.12.4.1.2.1.1.11", "Partner Oper Key", syn_integer, acc_readonly}},
    {kSelectedAggId, {"vendorMib.12.4.1.2.1.1.12", "Selected Agg ID", syn_integer, acc_readonly}},
    {kAttachedAggId, {"vendorMib.12.4.1.2.1.1.13", "Attached Agg ID", syn_integer, acc_readonly}},
    {kActorPort, {"vendorMib.12.4.1.2.1.1.14", "Actor Port", syn_integer, acc_readonly}},
    {kActorPortPriority,
     {"vendorMib.12.4.1.2.1.1.15", "Actor Port Priority", syn_integer, acc_readwrite}},
    {kPartnerAdminPort,
     {"vendorMib.12.4.1.2.1.1.16", "Partner Admin Port", syn_integer, acc_readwrite}},
    {kPartnerOperPort,
     {"vendorMib.12.4.1.2.1.1.17", "Partner Oper Port", syn_integer, acc_readonly}},
    {kPartnerAdminPortPriority,
     {"vendorMib.12.4.1.2.1.1.18", "Partner Admin Port Priority", syn_integer, acc_readwrite}},
    {kPartnerOperPortPriority,
     {"vendorMib.12.4.1.2.1.1.19", "Partner Oper Port Priority", syn_integer, acc_readonly}},
    {kActorAdminState,
     {"vendorMib.12.4.1.2.1.1.20", "Actor Admin State", syn_bitstr, acc_readwrite}},
    {kActorOperState, {"vendorMib.12.4.1.2.1.1.21", "Actor Oper State", syn_bitstr, acc_readonly}},
    {kPartnerAdminState,
     {"vendorMib.12.4.1.2.1.1.22", "Partner Admin State", syn_bitstr, acc_readwrite}},
    {kPartnerOperState,
     {"vendorMib.12.4.1.2.1.1.23", "Partner Oper State", syn_bitstr, acc_readonly}},
    {kAggregateOrIndividual,
     {"vendorMib.12.4.1.2.1.1.24", "Aggregate Or Individual", syn_integer, acc_readonly,
      &catalog::TV}},
});

}  // namespace

// TrunkStates is defined outside the unnamed namespace because the trunk form uses it for its
// status list and for the create and remove selections.
const NxOptionList TrunkStates(kTrunkStateTable);

const VarTable Layer2Switches{"Layer 2 device switches", kLayer2Rows.data(), SVT_SV, 0};
const VarTable WebPort{"Web TCP port", kWebPortRows, SVT_SV, 0};
const VarTable TelnetPort{"Telnet TCP port", kTelnetPortRows, SVT_SV, 0};
const VarTable PortMirror{"Port mirror", kMirrorRows.data(), SVT_SV, 0};
// PortTrunks is shared by the trunk form and the mirror form; the mirror form reads it only to
// check its target.
const VarTable PortTrunks{"Port trunks", kTrunkRows.data(), MVT_UMV, 1};
const VarTable TrafficSegmentation{"Traffic segmentation", kSegmentationRows.data(), MVT_UMV, 1};
const VarTable PortSecurityDelete{"Port security delete", kSecurityDeleteRows.data(), SVT_SV, 0};
const VarTable PacketStorm{"Packet storm control", kStormRows.data(), SVT_SV, 0};
const VarTable Safeguard{"Safeguard engine", kSafeguardRows.data(), SVT_SV, 0};
const VarTable AggregatorPorts{"Aggregator ports", kAggregatorPortRows.data(), MVT_FMV, 1};

}  // namespace qsx::dialogs::ports
