// The variables of the multicast and static filtering dialogs: their descriptor tables with the
// kind of list each is loaded as, and the position of each item in its list.
#pragma once

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::multicast {

// The router ports of each VLAN, IGMP and MLD snooping alike.
extern const VarTable IgmpRouterPorts;
extern const VarTable MldRouterPorts;
enum RouterPortItem { kRouterVlan, kRouterStatic, kRouterDynamic, kRouterForbidden };

// MLD snooping groups by VLAN and IPv6 group address.
extern const VarTable MldGroups;
enum MldGroupItem { kGroupVlan, kGroupAddress, kGroupMac, kGroupPorts, kGroupReports };

// The multicast range each port is limited to.
extern const VarTable LimitedMulticast;
enum LimitedItem {
    kLimitedPort,
    kLimitedHead,
    kLimitedTail,
    kLimitedAccess,
    kLimitedState,
    kLimitedDelete
};

// The Q-BRIDGE static filtering entries of unicast and multicast addresses.
extern const VarTable StaticUnicast;
extern const VarTable StaticMulticast;
enum StaticFilterItem {
    kFilterFdb,
    kFilterAddress,
    kFilterReceivePort,
    kFilterPorts,
    kFilterStatus
};
// other, invalid, permanent, deleteOnReset, deleteOnTimeout
extern const NxOptionList FilterStatus;
inline constexpr char kPermanent[] = "permanent";

}  // namespace qsx::dialogs::multicast
