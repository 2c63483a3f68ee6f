// Hexadecimal input: any text gives octets whose printed form reads back as the same octets.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "snmp/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string octets = qsx::snmp::HexOctets(text);
    if (octets.size() > (size + 1) / 2)
        abort();
    if (qsx::snmp::HexOctets(qsx::snmp::HexText(octets)) != octets)
        abort();
    return 0;
}
