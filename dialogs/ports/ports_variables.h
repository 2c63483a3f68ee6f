// The variables of the port dialogs: their descriptor tables with the kind of list each is
// loaded as, the position of each item in its list, and the option lists the dialogs choose
// entries of.
#pragma once

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::ports {

// The layer-2 device switches, and the web and telnet TCP ports in lists of their own.
extern const VarTable Layer2Switches;
enum Layer2Item {
    kIgmpSnooping,
    kMulticastRouterOnly,
    kRmonState,
    kCleanCounters,
    kFdbVlan,
    kManagementVlan,
    kMacNotifyState,
    kMacNotifyHistory,
    kMacNotifyInterval,
    kWebState,
    kTelnetState,
    kIpAutoConfig
};
extern const VarTable WebPort;
extern const VarTable TelnetPort;

// The port mirror group.
extern const VarTable PortMirror;
enum MirrorItem { kMirrorTarget, kMirrorIngress, kMirrorEgress, kMirrorState };

// The port trunk table, and its state column's list: enable, disable, createAndGo, ...
extern const VarTable PortTrunks;
enum TrunkItem {
    kTrunkIndex,
    kTrunkName,
    kTrunkMaster,
    kTrunkMembers,
    kTrunkFlooding,
    kTrunkType,
    kTrunkState,
    kTrunkActive
};
extern const NxOptionList TrunkStates;

// Traffic segmentation: the ports each port may forward to.
extern const VarTable TrafficSegmentation;
enum SegmentationItem { kSegmentPort, kSegmentForward };

// The port security delete command.
extern const VarTable PortSecurityDelete;
enum SecurityDeleteItem { kDeleteVlan, kDeletePort, kDeleteMac, kDeleteActivity };
inline constexpr int kDeleteStart = 1;  // the position of "start" in the activity list

// Packet storm recovery and its traps.
extern const VarTable PacketStorm;
enum StormItem { kStormRecover, kStormTrap };

// The safeguard engine's thresholds and states.
extern const VarTable Safeguard;
enum SafeguardItem { kRising, kFalling, kSafeguardMode, kAlarmState, kCurrentStatus };

// The 802.3ad port table (LACP), keyed by port index.
extern const VarTable AggregatorPorts;
enum AggregatorPortItem {
    kAggPortIndex,
    kActorSystemPriority,
    kActorSystemId,
    kActorAdminKey,
    kActorOperKey,
    kPartnerAdminSystemPriority,
    kPartnerOperSystemPriority,
    kPartnerAdminSystemId,
    kPartnerOperSystemId,
    kPartnerAdminKey,
    kPartnerOperKey,
    kSelectedAggId,
    kAttachedAggId,
    kActorPort,
    kActorPortPriority,
    kPartnerAdminPort,
    kPartnerOperPort,
    kPartnerAdminPortPriority,
    kPartnerOperPortPriority,
    kActorAdminState,
    kActorOperState,
    kPartnerAdminState,
    kPartnerOperState,
    kAggregateOrIndividual
};

}  // namespace qsx::dialogs::ports
