// The variables of the security dialogs: MAC based authentication diagnostics and statistics,
// IP-MAC bindings and the addresses they blocked, and SSL.
#pragma once

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::security {

// The state machine and backend counters, and the EAPOL frame counters, of each authenticated
// MAC address on its port.
extern const VarTable MacDiagnostics;
extern const VarTable MacStatistics;

// The IP-MAC bindings by IP address, and the addresses they blocked by VLAN and MAC address.
extern const VarTable IpMacBindings;
enum BindingItem { kBindingIp, kBindingMac, kBindingPorts, kBindingStatus, kBindingMode };
extern const VarTable BlockedAddresses;
enum BlockedItem { kBlockedVid, kBlockedMac, kBlockedVlanName, kBlockedPort, kBlockedType };
extern const NxOptionList BlockedTypes;
inline constexpr char kBlockedDelete[] = "delete";

// SSL: its state, the cipher suites (the first octet, one bit each) and the cache timeout.
extern const VarTable Ssl;
enum SslItem { kSslStatus, kCipherSuites, kCacheTimeout };

}  // namespace qsx::dialogs::security
