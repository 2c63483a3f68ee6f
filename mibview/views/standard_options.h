// Option lists of the standard MIBs the views show (MIB-II, IF-MIB, EtherLike-MIB, RMON,
// BRIDGE-MIB, OSPF, multicast routing).
#pragma once

#include "snmp/option_list.h"

namespace qsx::mibview {

extern const NxOptionList IfTypeOptions;              // IANAifType, the common values
extern const NxOptionList IfAdminStatusOptions;       // up, down, testing
extern const NxOptionList IfOperStatusOptions;        // up ... lowerLayerDown
extern const NxOptionList IpForwardingOptions;        // forwarding, notForwarding
extern const NxOptionList IpRouteTypeOptions;         // other, invalid, direct, indirect
extern const NxOptionList IpRouteProtoOptions;        // how a route was learned
extern const NxOptionList IpCidrRouteTypeOptions;     // other, reject, local, remote
extern const NxOptionList NetToMediaTypeOptions;      // other, invalid, dynamic, static
extern const NxOptionList SnmpAuthenTrapsOptions;     // enabled, disabled
extern const NxOptionList DuplexStatusOptions;        // unknown, halfDuplex, fullDuplex
extern const NxOptionList EntryStatusOptions;         // RMON: valid ... invalid
extern const NxOptionList SampleTypeOptions;          // absoluteValue, deltaValue
extern const NxOptionList StartupAlarmOptions;        // rising, falling, both
extern const NxOptionList EventTypeOptions;           // none, log, snmp-trap, log-and-trap
extern const NxOptionList FdbStatusOptions;           // other, invalid, learned, self, mgmt
extern const NxOptionList StaticStatusOptions;        // other, invalid, permanent, ...
extern const NxOptionList OspfAdminStatusOptions;     // enabled, disabled
extern const NxOptionList OspfNbrStateOptions;        // down ... full
extern const NxOptionList OspfPermanenceOptions;      // dynamic, permanent
extern const NxOptionList MRouteProtocolOptions;      // IANAipMRouteProtocol
extern const NxOptionList DvmrpNeighborStateOptions;  // oneway, active, ignoring, down
extern const NxOptionList PimModeOptions;             // dense, sparse, sparseDense
extern const NxOptionList PimRPStateOptions;          // up, down
extern const NxOptionList TruthOptions;               // true, false

}  // namespace qsx::mibview
