// Input checks that many dialogs share. Each returns nullptr when the text passes, or the
// message the dialog shows in a message box (a dialog with a text of its own shows that one).
#pragma once

#include <string_view>

namespace qsx::dialogs {

using CheckResult = const char*;

inline constexpr char kInvalidMac[] = "Invalid MAC address";
inline constexpr char kInvalidIpv6[] = "Please input a valid IPv6 address";
inline constexpr char kInvalidIp[] = "Please input a valid ip";
inline constexpr char kForbiddenHost[] = "you can't input this ip address";
inline constexpr char kLoopbackHost[] = "you can't input ip address like 127.*.*.*";
inline constexpr char kIndexMissing[] = "Please input an index first";
inline constexpr char kIndexRange[] = "Index should between 1-65535";
inline constexpr char kMetricRange[] = "Metric should between 1-65535";

// Exactly 12 hexadecimal digits, no separators.
CheckResult CheckMacAddress(std::string_view text);
// An IPv6 address typed as exactly 32 hexadecimal digits, no colons.
CheckResult CheckHexIpv6(std::string_view text);
// Four dotted decimal octets of at most 15 characters: no empty octet, no octet above 255,
// no zero written "00"; octets other than the last have at most three digits.
CheckResult CheckDottedIpv4(std::string_view text);
// An address a host entry may have: not 0.0.0.0 or 255.255.255.255, not 127.x.x.x.
CheckResult CheckHostAddress(std::string_view text);
// An integer in 1..65535; an empty text is asked for first.
CheckResult CheckIndex(std::string_view text);
// Empty, or an integer in 1..65535.
CheckResult CheckMetric(std::string_view text);

}  // namespace qsx::dialogs
