// The variables of the VLAN dialogs: descriptor tables (each ended by an empty record), their
// option lists, and the position of each item in its list.
#pragma once

#include "snmp/option_list.h"
#include "snmp/variable.h"

namespace qsx::dialogs::vlan {

// dot1qBase, a scalar group.
extern const NxSNMPVarDesc kBase[];
enum BaseItem { kVersion, kMaxVlanId, kMaxSupported, kCurrentNum, kBaseGvrp };

// dot1qPortVlanTable by port number (MVT_FMV, one key).
extern const NxSNMPVarDesc kPortVlan[];
enum PortVlanItem { kPortNumber, kPvid, kFrameTypes, kIngress, kPortGvrp, kFailed, kLastOrigin };

// dot1qVlanStaticTable (MVT_UMV, one key) and the next free local VLAN index.
extern const NxSNMPVarDesc kStatic[];
enum StaticItem { kStaticId, kStaticName, kEgress, kForbidden, kUntagged, kStaticStatus };
extern const NxSNMPVarDesc kNextFree[];

// dot1qVlanCurrentTable (MVT_UMV, two keys) and the VLAN deletions counter.
extern const NxSNMPVarDesc kCurrent[];
enum CurrentItem {
    kTimeMark,
    kCurrentIndex,
    kFdbId,
    kCurrentEgress,
    kCurrentUntagged,
    kCurrentStatus,
    kCreationTime
};
extern const NxSNMPVarDesc kNumDeletes[];

// Protocol VLANs (MVT_UMV, one key).
extern const NxSNMPVarDesc kProtocol[];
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
extern const NxSNMPVarDesc kGuest[];
enum GuestItem { kGuestName, kGuestPorts };
extern const NxSNMPVarDesc kGuestDelete[];
extern const NxOptionList GuestDeleteOptions;  // 1 none, 2 start
inline constexpr int kGuestDeleteStart = 1;    // the position of "start"

// Double VLANs (MVT_UMV, one key) and their global state.
extern const NxSNMPVarDesc kDouble[];
enum DoubleItem {
    kDoubleId,
    kDoubleName,
    kTpid,
    kUplinkPorts,
    kAccessPorts,
    kUnknownPorts,
    kDoubleStatus
};
extern const NxSNMPVarDesc kDoubleState[];

}  // namespace qsx::dialogs::vlan
