// Dotted OID texts: parsing, printing and comparison arc by arc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qsx::snmp {

// Parses "1.3.6.1" (a leading dot is allowed), handing each arc to add(uint32_t), which may
// refuse it; false for anything else, including arcs beyond 32 bits and an empty text.
template <typename Add>
bool ParseOidArcs(const std::string& text, Add add) {
    size_t i = (!text.empty() && text[0] == '.') ? 1 : 0;
    if (i >= text.size())
        return false;
    for (;;) {
        uint64_t v = 0;
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + static_cast<uint64_t>(text[i] - '0');
            if (v > 0xFFFFFFFFull)
                return false;
            ++i;
        }
        if (i == start || !add(static_cast<uint32_t>(v)))
            return false;
        if (i == text.size())
            return true;
        if (text[i] != '.')
            return false;
        ++i;
    }
}
bool ParseOid(const std::string& text, std::vector<uint32_t>& arcs);
// Whether the arcs can be sent as an object identifier: 2 to 128 of them (the most SNMP
// allows), a first arc of 0, 1 or 2, and a second arc below 40 under 0 and 1, as the encoding
// joins the first two arcs into one sub-identifier.
// why, when given, says what is wrong.
constexpr size_t kMaxOidArcs = 128;
template <typename Arc>
const char* OidFault(const Arc* arcs, size_t count) {
    if (count < 2)
        return "an object identifier has at least two arcs";
    if (count > kMaxOidArcs)
        return "an object identifier has at most 128 arcs";
    if (arcs[0] > 2)
        return "the first arc of an object identifier is 0, 1 or 2";
    if (arcs[0] < 2 && arcs[1] > 39)
        return "under 0 and 1, the second arc of an object identifier is at most 39";
    // The first two arcs travel as one sub-identifier of 32 bits.
    if (arcs[1] > 0xFFFFFFFFu - 80)
        return "the second arc of an object identifier is too large";
    return nullptr;
}
bool SendableOid(const std::vector<uint32_t>& arcs, std::string* why = nullptr);
bool SendableOid(const std::string& text, std::string* why = nullptr);
std::string OidText(const std::vector<uint32_t>& arcs);
template <typename Arc>
std::string OidText(const Arc* arcs, size_t count) {
    // Written into a buffer first: an OID is turned into text for every value read.
    char buffer[128 * 11];
    std::string heap;
    if (count > 128)
        heap.resize(count * 11);
    char* const start = count > 128 ? heap.data() : buffer;
    char* out = start;
    char digits[10];
    for (size_t i = 0; i < count; ++i) {
        if (i)
            *out++ = '.';
        unsigned long v = static_cast<unsigned long>(arcs[i]) & 0xFFFFFFFFul;
        char* p = digits + sizeof digits;
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        while (p < digits + sizeof digits)
            *out++ = *p++;
    }
    return std::string(start, static_cast<size_t>(out - start));
}

// Whether the OID lies strictly below the subtree: its arcs start with all of prefix's arcs and
// it has more of them.
bool OidInSubtree(const std::string& oid, const std::string& prefix);
// <0, 0 or >0 as a is before, equal to or after b in the lexicographic order of arcs.
int CompareOid(const std::string& a, const std::string& b);

}  // namespace qsx::snmp
