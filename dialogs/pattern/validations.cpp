/*
 * Pure text checks on std::string_view that return nullptr on success or one of the header's
 * message constants. Parsing goes character by character, so any space or letter fails, and
 * digitsValue caps long runs so no value overflows.
 */
#include "dialogs/pattern/validations.h"

#include <algorithm>
#include <cstdint>

namespace qsx::dialogs {

namespace {

constexpr size_t kDottedLength = 15;  // "255.255.255.255"

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allHex(std::string_view text, size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}

// The value of a run of digits, held at a ceiling far above any range checked here.
int64_t digitsValue(std::string_view digits) {
    int64_t v = 0;
    // Example: twenty nines stop at 2^40 = 1099511627776, still above 65535 and 255, so the range
    // checks still refuse them.
    for (char c : digits)
        v = std::min<int64_t>(v * 10 + (c - '0'), int64_t{1} << 40);
    return v;
}

// A decimal integer with an optional sign, nothing else; false for any other text.
bool parseInteger(std::string_view text, int64_t& value) {
    bool negative = false;
    // Example: "-7" gives -7, "+7" gives 7, and "+" alone leaves an empty text and fails.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    value = negative ? -digitsValue(text) : digitsValue(text);
    return true;
}

bool inPortRange(std::string_view text) {
    int64_t v = 0;
    return parseInteger(text, v) && v >= 1 && v <= 65535;
}

// An octet before a dot: at most three digits, 1 to 255, or 0 not written "00".
bool innerOctetValid(std::string_view octet) {
    const int64_t v = digitsValue(octet);
    if (octet.size() > 3)
        return false;
    // Example: "010" is 10 and passes, "0" passes, "00" and "000" fail.
    return (v >= 1 && v <= 255) || (v == 0 && octet.find("00") == std::string_view::npos);
}

}  // namespace

CheckResult CheckMacAddress(std::string_view text) {
    return allHex(text, 12) ? nullptr : kInvalidMac;
}

CheckResult CheckHexIpv6(std::string_view text) {
    return allHex(text, 32) ? nullptr : kInvalidIpv6;
}

CheckResult CheckDottedIpv4(std::string_view text) {
    // A longer text is no address, whatever its first 15 characters say.
    if (text.size() > kDottedLength)
        return kInvalidIp;
    int dots = 0;
    size_t octetStart = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '.') {
            // A dot first, last or before a non-digit fails, so "1..2" and "1.2.3." are refused.
            if (k == 0 || k + 1 >= text.size() || !isDigit(text[k + 1]))
                return kInvalidIp;
            ++dots;
            if (!innerOctetValid(text.substr(octetStart, k - octetStart)))
                return kInvalidIp;
            octetStart = k + 1;
        } else if (!isDigit(c)) {
            return kInvalidIp;
        }
    }
    const std::string_view last = text.substr(octetStart);
    const int64_t v = digitsValue(last);
    if (last.empty() || v > 255 || (v == 0 && last.find("00") != std::string_view::npos))
        return kInvalidIp;
    return dots == 3 ? nullptr : kInvalidIp;
}

CheckResult CheckHostAddress(std::string_view text) {
    if (text == "255.255.255.255" || text == "0.0.0.0")
        return kForbiddenHost;
    const size_t dot = text.find('.');
    // With no dot, find returns npos and substr takes the whole text, so "127" alone counts as
    // loopback.
    if (text.substr(0, dot) == "127")
        return kLoopbackHost;
    return nullptr;
}

CheckResult CheckIndex(std::string_view text) {
    if (text.empty())
        return kIndexMissing;
    // Example: "0" and "65536" fail the range, "+80" passes as 80.
    return inPortRange(text) ? nullptr : kIndexRange;
}

CheckResult CheckMetric(std::string_view text) {
    // An empty metric is accepted as left out; any other text must be 1 to 65535.
    return text.empty() || inPortRange(text) ? nullptr : kMetricRange;
}

}  // namespace qsx::dialogs
