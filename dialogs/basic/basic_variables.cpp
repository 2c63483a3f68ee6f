/*
 * Defines the SNMP variables of the basic dialogs. Option lists map integer values to the names
 * the combo boxes show, row sets give each item its object, label, syntax, access and option list,
 * and the VarTable objects at the end pair each row set with a table kind and a trailing number.
 * The dialogs reach items by the enum values declared in the header.
 */
#include "dialogs/basic/basic_variables.h"

#include "catalog/option_lists.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::basic {

namespace {

// Every option table here closes with an empty entry, as the unknown opcode rows do too.
const NxOptionDesc kEquipmentModeTable[] = {{1, "enabled"}, {2, "disabled"}, {3, "other"}, {}};
const NxOptionList EquipmentModes(kEquipmentModeTable);

const NxOptionDesc kLogIndexTable[] = {{1, "swSysLogServerIndex-1"},
                                       {2, "swSysLogServerIndex-2"},
                                       {3, "swSysLogServerIndex-3"},
                                       {4, "swSysLogServerIndex-4"},
                                       {}};
const NxOptionList LogIndexes(kLogIndexTable);

// Facilities start at 0, unlike the other lists, which start at 1.
const NxOptionDesc kFacilityTable[] = {{0, "local0"}, {1, "local1"}, {2, "local2"},
                                       {3, "local3"}, {4, "local4"}, {5, "local5"},
                                       {6, "local6"}, {7, "local7"}, {}};
const NxOptionList Facilities(kFacilityTable);

const NxOptionDesc kSeverityTable[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {}};
const NxOptionList Severities(kSeverityTable);

const NxOptionDesc kConfigIdTable[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {}};
const NxOptionList ConfigIds(kConfigIdTable);

const NxOptionDesc kConfigActionTable[] = {
    {1, "active"}, {2, "delete"}, {3, "bootup"}, {4, "none"}, {}};
const NxOptionList ConfigActions(kConfigActionTable);

const NxOptionDesc kPauseModeTable[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {}};
const NxOptionList PauseModes(kPauseModeTable);

// Rows are keyed by EquipmentItem values, the same values the dialogs hand to their Bind calls,
// such as basic::kMode.
constexpr auto kEquipmentRows = Ordered<EquipmentItem>({
    {kCapacity, {"vendorMib.12.11.1.1", "Equipment Capacity", syn_displaystr, acc_readonly}},
    {kMode, {"vendorMib.12.11.1.2", "Equipment Mode", syn_integer, acc_readwrite, &EquipmentModes}},
});

// The index item is not accessible and carries its option list; it is the only LogServers item
// that is not read-only or read-write.
constexpr auto kLogServerRows = Ordered<LogServerItem>({
    {kLogIndex, {"vendorMib.12.12.2.1.1", "Index", syn_integer, acc_notaccess, &LogIndexes}},
    {kLogAddress, {"vendorMib.12.12.2.1.2", "IP Address", syn_ipaddress, acc_readwrite}},
    {kLogFacility, {"vendorMib.12.12.2.1.3", "Facility", syn_integer, acc_readwrite, &Facilities}},
    {kLogSeverity, {"vendorMib.12.12.2.1.4", "Severity", syn_integer, acc_readwrite, &Severities}},
    {kLogPort, {"vendorMib.12.12.2.1.5", "UDP Port", syn_integer, acc_readwrite}},
    {kLogState, {"vendorMib.12.12.2.1.6", "State", syn_integer, acc_readwrite, &catalog::ODE}},
    {kLogStatus, {"vendorMib.12.12.2.1.7", "RowS tatus", syn_integer, acc_readwrite, &catalog::RS}},
});

constexpr auto kConfigControlRows = Ordered<ConfigControlItem>({
    {kConfigId,
     {"vendorMib.12.1.2.8.4.1.1", "Config Control ID", syn_integer, acc_notaccess, &ConfigIds}},
    {kConfigAction,
     {"vendorMib.12.1.2.8.4.1.2", "Config Action", syn_integer, acc_readwrite, &ConfigActions}},
});

// The ports are dot3StatsIndex, the key of every EtherLike-MIB table.
constexpr NxSNMPVarDesc kDot3Index{"1.3.6.1.2.1.10.7.2.1.1", "Index", syn_integer, acc_notaccess};

// Both dot3 tables reuse kDot3Index as their first row, so the index column reads the same object
// in each.
constexpr auto kDot3ControlRows = Ordered<Dot3ControlItem>({
    {kControlIndex, kDot3Index},
    {kFunctions, {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", syn_bitstr, acc_readonly}},
});

// A plain array with one item and an empty closing entry, not Ordered; the control form binds that
// item as 0.
const NxSNMPVarDesc kUnknownOpcodeRows[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", syn_counter, acc_readonly},
    {},
};

constexpr auto kDot3PauseRows = Ordered<Dot3PauseItem>({
    {kPauseIndex, kDot3Index},
    {kPauseAdmin,
     {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", syn_integer, acc_readwrite, &PauseModes}},
    {kPauseOper, {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", syn_integer, acc_readonly, &PauseModes}},
});

constexpr auto kPauseFrameRows = Ordered<Dot3PauseFrameItem>({
    {kInPauseFrames, {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", syn_counter, acc_readonly}},
    {kOutPauseFrames, {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", syn_counter, acc_readonly}},
});

}  // namespace

// The equipment is SVT_SV with 0; the tables listed by port or index end in 1, and the per-port
// detail tables Dot3UnknownOpcodes and Dot3PauseFrames are MVT_SV with 0.
const VarTable Equipment{"Equipment", kEquipmentRows.data(), SVT_SV, 0};
const VarTable LogServers{"System log servers", kLogServerRows.data(), MVT_UMV, 1};
const VarTable ConfigControls{"Multiple config control", kConfigControlRows.data(), MVT_UMV, 1};
const VarTable Dot3Controls{"dot3 control", kDot3ControlRows.data(), MVT_FMV, 1};
const VarTable Dot3UnknownOpcodes{"dot3 unknown opcodes", kUnknownOpcodeRows, MVT_SV, 0};
const VarTable Dot3Pauses{"dot3 pause", kDot3PauseRows.data(), MVT_FMV, 1};
const VarTable Dot3PauseFrames{"dot3 pause frames", kPauseFrameRows.data(), MVT_SV, 0};

// Used only by the multiple config control entry in BasicDialogs.
const ProgressStep ActiveConfigProgress{nullptr, "Set Config", "Active Config is doing...", 15};

}  // namespace qsx::dialogs::basic
