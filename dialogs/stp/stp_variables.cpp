/*
 * Defines the variable tables that the spanning tree dialogs bind to, and the two progress steps.
 * Each row gives an OID under vendorMib, a label, a syntax, an access and, for choices, an option
 * list. The parameter and port tables pair each row with its item enum through Ordered, so each
 * row's position follows the enum in the header. The MSTP group repeats the parameter OIDs without
 * .4, the hello time.
 */
#include "dialogs/stp/stp_variables.h"

#include "catalog/option_lists.h"
#include "catalog/status_texts.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::stp {

namespace {

using catalog::DE;
using catalog::ED;
using catalog::ODE;
using catalog::StpVersionOptions;
using catalog::TV;

// The empty entry ends the list: 0 is shown as "true", 1 as "false" and 2 as "auto".
const NxOptionDesc kP2PTable[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {}};
const NxOptionList P2P(kP2PTable);

// The empty entry ends the table after its single variable.
const NxSNMPVarDesc kStateRows[] = {
    {"vendorMib.11.70.6.2.1.2.1", "Spanning Tree Algorithm", syn_integer, acc_readwrite, &DE},
    {},
};

// The ranges in the labels match the ranges the info dialog gives these edits.
constexpr auto kParameterRows = Ordered<ParameterItem>({
    {kVersion,
     {"vendorMib.12.15.1.2", "STP Version", syn_integer, acc_readwrite, &StpVersionOptions}},
    {kMaxAge, {"vendorMib.12.15.1.3", "Max Age[600-4000]", syn_integer, acc_readwrite}},
    {kHelloTime, {"vendorMib.12.15.1.4", "Hello Time[100-1000]", syn_integer, acc_readwrite}},
    {kForwardDelay, {"vendorMib.12.15.1.5", "Forward Delay[400-3000]", syn_integer, acc_readwrite}},
    {kMaxHops, {"vendorMib.12.15.1.6", "Max Hops[1-20]", syn_integer, acc_readwrite}},
    {kTxHoldCount, {"vendorMib.12.15.1.7", "TX Hold Count[1-10]", syn_integer, acc_readwrite}},
    {kForwardBpdu, {"vendorMib.12.15.1.8", "Forwarding BPDU", syn_integer, acc_readwrite, &DE}},
    {kLbd, {"vendorMib.12.15.1.9", "STP LBD", syn_integer, acc_readwrite, &DE}},
    {kLbdRecover, {"vendorMib.12.15.1.10", "STP LBD Recover Time", syn_integer, acc_readwrite}},
});

// These are the same OIDs as above without vendorMib.12.15.1.4. The hello time is never written
// under mstp.
constexpr auto kMstpParameterRows = Ordered<MstpParameterItem>({
    {kMstpVersion,
     {"vendorMib.12.15.1.2", "STP Version", syn_integer, acc_readwrite, &StpVersionOptions}},
    {kMstpMaxAge, {"vendorMib.12.15.1.3", "STP Max Age", syn_integer, acc_readwrite}},
    {kMstpForwardDelay, {"vendorMib.12.15.1.5", "STP Forward Delay", syn_integer, acc_readwrite}},
    {kMstpMaxHops, {"vendorMib.12.15.1.6", "STP Max Hops", syn_integer, acc_readwrite}},
    {kMstpTxHoldCount, {"vendorMib.12.15.1.7", "STP TX Hold Count", syn_integer, acc_readwrite}},
    {kMstpForwardBpdu,
     {"vendorMib.12.15.1.8", "STP Forward BPDU", syn_integer, acc_readwrite, &DE}},
    {kMstpLbd, {"vendorMib.12.15.1.9", "STP LBD", syn_integer, acc_readwrite, &DE}},
    {kMstpLbdRecover, {"vendorMib.12.15.1.10", "STP LBD Recover Time", syn_integer, acc_readwrite}},
});

// The port index column is not accessible, and the three operating columns are read-only; the edit
// sub-dialog shows them disabled.
constexpr auto kMstpPortRows = Ordered<MstpPortItem>({
    {kPortIndex, {"vendorMib.12.15.2.4.1.1", "MSTP Port", syn_integer, acc_notaccess}},
    {kOperHelloTime,
     {"vendorMib.12.15.2.4.1.2", "MSTP Port Oper HelloTime", syn_integer, acc_readonly}},
    {kAdminHelloTime,
     {"vendorMib.12.15.2.4.1.3", "MSTP Port Admin HelloTime", syn_integer, acc_readwrite}},
    {kPortEnable,
     {"vendorMib.12.15.2.4.1.4", "MSTP STP Port Enable", syn_integer, acc_readwrite, &ED}},
    {kExternalPathCost,
     {"vendorMib.12.15.2.4.1.5", "MSTP Port External Path Cost", syn_integer, acc_readwrite}},
    {kMigration,
     {"vendorMib.12.15.2.4.1.6", "MSTP Port Migration", syn_integer, acc_readwrite, &TV}},
    {kAdminEdgePort,
     {"vendorMib.12.15.2.4.1.7", "MSTP Port Admin Edge Port", syn_integer, acc_readwrite, &TV}},
    {kOperEdgePort,
     {"vendorMib.12.15.2.4.1.8", "MSTP Port Oper Edge Port", syn_integer, acc_readonly, &TV}},
    {kAdminP2P,
     {"vendorMib.12.15.2.4.1.9", "MSTP Port Admin P2P", syn_integer, acc_readwrite, &P2P}},
    {kOperP2P, {"vendorMib.12.15.2.4.1.10", "MSTP Port Oper P2P", syn_integer, acc_readonly, &P2P}},
    {kPortLbd, {"vendorMib.12.15.2.4.1.11", "MSTP Port LBD", syn_integer, acc_readwrite, &DE}},
    {kBpduFiltering,
     {"vendorMib.12.15.2.4.1.12", "MSTP Port BPDU Filtering", syn_integer, acc_readwrite, &ODE}},
});

}  // namespace

const VarTable StpState{"Spanning tree state", kStateRows, SVT_SV, 0};
const VarTable StpParameters{"STP parameters", kParameterRows.data(), SVT_SV, 0};
const VarTable MstpParameters{"MSTP parameters", kMstpParameterRows.data(), SVT_SV, 0};
// Only the port table differs in the last two arguments, as the one multi-row table.
const VarTable MstpPorts{"MSTP port states", kMstpPortRows.data(), MVT_UMV, 1};
// The version alone reuses the catalog's variables, the ones the main window's version read also
// draws on.
const VarTable StpVersion{"STP version", catalog::kStpVersionVars, SVT_SV, 0};

// The first text is the question asked before the wait. StpVersionProgress has none, and its wait
// is shown without asking.
const ProgressStep EnableStpProgress{"To enable STP may take a long time. Do you want to go on?",
                                     "Enable STP Progress", "Enable STP is doing...", 30};
const ProgressStep StpVersionProgress{nullptr, "Set STP Progress", "Change STP Version is doing...",
                                      30};

}  // namespace qsx::dialogs::stp
