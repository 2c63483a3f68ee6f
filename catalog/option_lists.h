// Option lists that many dialogs share, built once at program start.
#pragma once

#include "snmp/option_list.h"

namespace qsx::catalog {

extern const NxOptionList DE;   // 2 disabled, 3 enabled
extern const NxOptionList ODE;  // 1 other, 2 disabled, 3 enabled
extern const NxOptionList ED;   // 1 enabled, 2 disabled
extern const NxOptionList TV;   // 1 true, 2 false
extern const NxOptionList RS;   // the six RowStatus values
extern const NxOptionList ST;   // StorageType
extern const NxOptionList AM;   // authentication methods

extern const NxOptionList PaeStateOptions;                // 802.1X authenticator PAE states
extern const NxOptionList BackendStateOptions;            // 802.1X backend authentication states
extern const NxOptionList AuthPortStatusOptions;          // 1 authorized, 2 unauthorized
extern const NxOptionList SessionAuthenticMethodOptions;  // 1 remoteAuthServer, 2 localAuthServer
extern const NxOptionList SessionTerminateCauseOptions;   // why an 802.1X session ended
extern const NxOptionList EnableDisableOptions;           // 2 enable, 3 disable
extern const NxOptionList MediumTypeOptions;              // 1 copper, 2 fiber
extern const NxOptionList PermitOptions;                  // 1 deny, 2 permit
extern const NxOptionList AclProtocolOptions;             // protocols of an IP access rule
// The port information and port control tables.
extern const NxOptionList PortInfoTypeOptions;        // 0 portType-none ... 10 portType-user-last
extern const NxOptionList LinkStatusOptions;          // 1 other, 2 link-pass, 3 link-fail
extern const NxOptionList NwayStatusOptions;          // 0 link-down ... 18 err-disabled
extern const NxOptionList ErrorDisableReasonOptions;  // 1 err-none, 2 storm-control, 3 lbd-control
extern const NxOptionList NwayStateOptions;           // 1 other, 2 nway-enabled, 3.. speeds

}  // namespace qsx::catalog
