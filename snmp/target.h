// Turning the session settings of a request into an engine target.
#pragma once

#include "snmp/engine.h"
#include "snmp/settings.h"

namespace qsx::snmp {

// Whether the text names an IPv4 agent: a dotted address, or a name that resolves to one.
bool IsValidAgentAddress(const std::string& address);

// The target for one exchange; raises -509 for an address that is neither.
EngineTarget BuildTarget(const NxSNMPDevice& device, const NxSNMPScope& scope,
                         const NxSNMPSecurity& security, unsigned timeout, int retries, bool write);

}  // namespace qsx::snmp
