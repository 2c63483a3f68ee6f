/*
 * Parses dotted IPv4 text into a 32-bit value and builds the interface-address and network checks
 * on it, next to an IPv6 prefix-mask check. On bad input each function returns no value, false or
 * an empty string rather than throwing.
 */
#include "dialogs/l3/address_checks.h"

#include <algorithm>
#include <cstdint>

namespace qsx::dialogs::l3 {

std::optional<uint32_t> ParseDottedAddress(std::string_view text) {
    uint32_t address = 0;
    int octets = 0;
    size_t start = 0;
    // The <= lets a trailing dot produce one more, empty octet, which is then refused, so "1.2.3."
    // fails.
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view octet = text.substr(start, end - start);
        // Refuses empty octets, as in "1..2.3", and any fifth octet.
        if (octet.empty() || ++octets > 4)
            return std::nullopt;
        uint32_t value = 0;
        for (char c : octet) {
            if (c < '0' || c > '9')
                return std::nullopt;
            // Capped at 256 so that long digit runs cannot overflow. "00000300" stops at 256 and
            // is refused below, while "010" parses as 10.
            value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(c - '0'), 256);
        }
        if (value > 255)
            return std::nullopt;
        address = address << 8 | value;
        start = end + 1;
    }
    if (octets != 4)
        return std::nullopt;
    return address;
}

bool IsInterfaceAddress(std::string_view text) {
    if (text.empty() || text.size() > 16)
        return false;
    const auto address = ParseDottedAddress(text);
    if (!address || *address == 0)
        return false;
    const uint32_t first = *address >> 24;
    // Class E runs to 255 and holds the broadcast address.
    return first != 127 && first < 224;
}

std::string NetworkOf(std::string_view address, std::string_view mask) {
    const auto a = ParseDottedAddress(address);
    const auto m = ParseDottedAddress(mask);
    if (!a || !m)
        return {};
    // A plain AND of the two values. The mask's ones need not be contiguous, so any four valid
    // octets are accepted as a mask.
    const uint32_t n = *a & *m;
    return std::to_string(n >> 24) + "." + std::to_string(n >> 16 & 255) + "." +
           std::to_string(n >> 8 & 255) + "." + std::to_string(n & 255);
}

bool IsIpv6PrefixMask(std::string_view text) {
    if (text.size() != 32)
        return false;
    size_t k = 0;
    // Counts the leading f or F digits. For "fff8" followed by 28 zeros, this loop stops at k = 3.
    while (k < text.size() && (text[k] == 'f' || text[k] == 'F'))
        ++k;
    // At most one partial digit of 8, c or e may follow the ones, and then only zeros. "ff80"
    // followed by 28 zeros passes, while "ff9…" fails because 9 is neither allowed here nor a
    // zero.
    if (k < text.size() && std::string_view("08cCeE").find(text[k]) != std::string_view::npos)
        ++k;
    for (; k < text.size(); ++k)
        if (text[k] != '0')
            return false;
    return true;
}

}  // namespace qsx::dialogs::l3
