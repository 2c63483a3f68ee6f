// The variables of the bridge dialogs: the 802.1p device and port capabilities, the GARP
// timers, and the Q-BRIDGE-MIB multicast forwarding tables by VLAN.
#pragma once

#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs::bridge {

// The device's capabilities and whether it has traffic classes enabled: a group each.
extern const VarTable DeviceCapabilities;
extern const VarTable TrafficClasses;

// dot1dPortCapabilitiesTable by bridge port.
extern const VarTable PortCapabilities;

// dot1dPortGarpTable by bridge port.
extern const VarTable GarpTimes;
enum GarpItem { kGarpPort, kJoinTime, kLeaveTime, kLeaveAllTime };

// dot1qTpGroupTable: the ports each group address of a VLAN goes out of.
extern const VarTable TpGroups;
enum TpGroupItem { kTpGroupVlan, kTpGroupAddress, kTpGroupEgress, kTpGroupLearnt };

// dot1qForwardAllTable and dot1qForwardUnregisteredTable: per VLAN, the ports that forward all
// (or unregistered) multicast, the ports configured so, and the forbidden ones.
extern const VarTable ForwardAll;
extern const VarTable ForwardUnregistered;
enum PortSetItem { kPortSetVlan, kPortSetForwarded, kPortSetStatic, kPortSetForbidden };

}  // namespace qsx::dialogs::bridge
