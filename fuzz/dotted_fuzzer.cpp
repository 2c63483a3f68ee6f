// Dotted OID and IP address texts: what parses prints back to a text that parses the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "snmp/oid_text.h"
#include "snmp/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<uint32_t> arcs, again;
    if (qsx::snmp::ParseOid(text, arcs) &&
        (!qsx::snmp::ParseOid(qsx::snmp::OidText(arcs), again) || again != arcs))
        abort();
    std::string octets, octetsAgain;
    if (qsx::snmp::ParseIpAddress(text, octets) &&
        (octets.size() != 4 || !qsx::snmp::ParseIpAddress(qsx::snmp::IpText(octets), octetsAgain) ||
         octetsAgain != octets))
        abort();
    return 0;
}
