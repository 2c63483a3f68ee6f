// Text forms of SNMP values: decimal, hexadecimal, TimeTicks and dotted IP address texts.
#pragma once

#include <cstdint>
#include <string>

#include "snmp/errors.h"

namespace qsx::snmp {

// The common catalogue's "Please enter a number between [MIN] and [MAX]!" with the bounds.
NxSNMPException RangeException(const std::string& min, const std::string& max);

// The leading decimal number of a text ("12abc" is 12, "abc" is 0). A number beyond the type's
// range raises RangeException instead of wrapping.
int32_t LeadingSigned32(const std::string& text);
uint32_t LeadingUnsigned32(const std::string& text);
uint64_t LeadingUnsigned64(const std::string& text);

// Two upper-case digits per octet, no separators.
std::string HexText(const std::string& octets);
// Blanks are removed; an odd digit count makes the first digit an octet of its own; any
// character other than a hexadecimal digit counts as 0.
std::string HexOctets(const std::string& text);

constexpr uint32_t kTicksPerDay = 8640000;
// "1:02:03.04", "1 day 1:02:03.04" or "2 days, 1:02:03.04" (hundredths of a second).
std::string TimeTicksText(uint32_t ticks);
// Reads the forms above; a text without any of their marks is 0. A total beyond 32 bits
// raises RangeException.
uint32_t ParseTimeTicks(const std::string& text);

// "a.b.c.d" of the first four octets (missing octets are 0).
std::string IpText(const std::string& octets);
// Four decimal numbers 0..255 joined with "."; false for anything else.
bool ParseIpAddress(const std::string& text, std::string& octets);

}  // namespace qsx::snmp
