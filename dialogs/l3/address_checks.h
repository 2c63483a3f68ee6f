// Address checks of the routing and IP interface dialogs, beyond the shared ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qsx::dialogs::l3 {

// The four octets of a dotted address of digits and dots only, each 0 to 255; none otherwise.
std::optional<uint32_t> ParseDottedAddress(std::string_view text);
// An address an interface may have: 1 to 16 characters, four octets, and neither 0.0.0.0,
// broadcast, loopback (127), multicast (224 to 239) nor reserved (240 and above).
bool IsInterfaceAddress(std::string_view text);
// The network an address lies in under its mask ("10.1.2.3", "255.255.0.0": "10.1.0.0");
// empty when either is no address.
std::string NetworkOf(std::string_view address, std::string_view mask);
// An IPv6 prefix mask of 32 hexadecimal digits: ones, at most one digit of 8, c or e, then
// zeros.
bool IsIpv6PrefixMask(std::string_view text);

}  // namespace qsx::dialogs::l3
