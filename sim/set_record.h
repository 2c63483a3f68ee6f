// The line --record-sets writes for one SET request.
#pragma once

#include <string>

#include "sim/oid.h"

namespace qsxsim {

// Each varbind as three tab-separated fields, OID, type and value, the varbinds in PDU order
// and also separated by tabs; no newline. Types and values: INTEGER, Counter32, Gauge32,
// TimeTicks and Counter64 in decimal, HEX for every OCTET STRING (two hex digits an octet,
// none for an empty one), OID dotted, IpAddress as a dotted quad, Opaque in hex, NULL and any
// other type with an empty value.
std::string recordLine(const netsnmp_pdu& pdu);

}  // namespace qsxsim
