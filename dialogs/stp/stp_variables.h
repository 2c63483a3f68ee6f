// The variables of the spanning tree dialogs: the spanning tree state, the bridge parameters
// (with and without the hello time), the MSTP port table and the version alone, the position of
// each item in its list, and the waits after the writes that keep the switch busy.
#pragma once

#include "dialogs/pattern/progress.h"
#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs::stp {

// Whether the switch runs the spanning tree at all: 2 disabled, 3 enabled.
extern const VarTable StpState;
inline constexpr char kStpEnabled[] = "enabled";
inline constexpr char kStpDisabled[] = "disabled";
extern const ProgressStep EnableStpProgress;

// The bridge parameters; times in hundredths of a second.
extern const VarTable StpParameters;
enum ParameterItem {
    kVersion,
    kMaxAge,
    kHelloTime,
    kForwardDelay,
    kMaxHops,
    kTxHoldCount,
    kForwardBpdu,
    kLbd,
    kLbdRecover
};
// The same group without the hello time, which MSTP does not take: the values of an MSTP
// write, in this order.
extern const VarTable MstpParameters;
enum MstpParameterItem {
    kMstpVersion,
    kMstpMaxAge,
    kMstpForwardDelay,
    kMstpMaxHops,
    kMstpTxHoldCount,
    kMstpForwardBpdu,
    kMstpLbd,
    kMstpLbdRecover
};
inline constexpr char kMstp[] = "mstp";
// A new version takes the switch a while when the spanning tree runs.
extern const ProgressStep StpVersionProgress;

// The MSTP parameters of each port.
extern const VarTable MstpPorts;
enum MstpPortItem {
    kPortIndex,
    kOperHelloTime,
    kAdminHelloTime,
    kPortEnable,
    kExternalPathCost,
    kMigration,
    kAdminEdgePort,
    kOperEdgePort,
    kAdminP2P,
    kOperP2P,
    kPortLbd,
    kBpduFiltering
};
// The version alone, which decides what a port write carries.
extern const VarTable StpVersion;

}  // namespace qsx::dialogs::stp
