// Object identifiers as arc vectors, and their text form in images and state files.
#pragma once

#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <string>
#include <vector>

namespace qsxsim {

using Oid = std::vector<oid>;

// 1.3.6.1.4.1 followed by the build-time enterprise number.
const Oid& vendorMib();

// Dotted arcs, optionally led by "vendorMib." or a dot; throws std::invalid_argument.
Oid parseOid(const std::string& text);
std::string formatOid(const Oid& name);

inline bool startsWith(const Oid& name, const Oid& prefix) {
    return name.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), name.begin());
}

}  // namespace qsxsim
