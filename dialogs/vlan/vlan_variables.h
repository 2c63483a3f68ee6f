// The variables of the VLAN dialogs: their descriptor tables with the kind of list each is
// loaded as, the position of each item in its list, and the option lists the dialogs choose
// entries of.
#pragma once

#include "dialogs/pattern/progress.h"
#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::vlan {

// dot1qBase, a scalar group.
extern const VarTable VlanBase;
enum BaseItem { kVersion, kMaxVlanId, kMaxSupported, kCurrentNum, kBaseGvrp };

// dot1qPortVlanTable by port number.
extern const VarTable PortVlans;
enum PortVlanItem { kPortNumber, kPvid, kFrameTypes, kIngress, kPortGvrp, kFailed, kLastOrigin };

// dot1qVlanStaticTable and the next free local VLAN index.
extern const VarTable StaticVlans;
enum StaticItem { kStaticId, kStaticName, kEgress, kForbidden, kUntagged, kStaticStatus };
extern const VarTable NextFreeVlan;

// dot1qVlanCurrentTable and the VLAN deletions counter.
extern const VarTable CurrentVlans;
enum CurrentItem {
    kTimeMark,
    kCurrentIndex,
    kFdbId,
    kCurrentEgress,
    kCurrentUntagged,
    kCurrentStatus,
    kCreationTime
};
extern const VarTable VlanDeletes;

// Protocol VLANs.
extern const VarTable ProtocolVlans;
enum ProtocolItem {
    kProtocolId,
    kProtocolName,
    kProtocolType,
    kAdvertisement,
    kUserProtocol,
    kEncapType,
    kProtocolStatus
};
// The protocol type that takes a protocol number and an encapsulation of the user's.
inline constexpr char kUserDefinedProtocol[] = "protocol-userDefined";

// The guest VLAN: name and ports; the delete state in a list of its own.
extern const VarTable GuestVlan;
enum GuestItem { kGuestName, kGuestPorts };
extern const VarTable GuestVlanDelete;
extern const NxOptionList GuestDeleteOptions;  // 1 none, 2 start
inline constexpr int kGuestDeleteStart = 1;    // the position of "start"

// Double VLANs and their global state, which takes the switch a while to change.
extern const VarTable DoubleVlans;
enum DoubleItem {
    kDoubleId,
    kDoubleName,
    kTpid,
    kUplinkPorts,
    kAccessPorts,
    kUnknownPorts,
    kDoubleStatus
};
extern const VarTable DoubleVlanState;
extern const ProgressStep DoubleVlanStateProgress;

}  // namespace qsx::dialogs::vlan
