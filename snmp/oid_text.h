// Dotted OID texts: parsing, printing and comparison arc by arc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qsx::snmp {

// Parses "1.3.6.1" (a leading dot is allowed); false for anything else, including arcs beyond
// 32 bits and an empty text.
bool ParseOid(const std::string& text, std::vector<uint32_t>& arcs);
std::string OidText(const std::vector<uint32_t>& arcs);
template <typename Arc>
std::string OidText(const Arc* arcs, size_t count) {
    std::string s;
    s.reserve(count * 4);
    char buf[24];
    for (size_t i = 0; i < count; ++i) {
        if (i)
            s += '.';
        unsigned long long v = static_cast<unsigned long long>(arcs[i]) & 0xFFFFFFFFull;
        char* p = buf + sizeof buf;
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        s.append(p, static_cast<size_t>(buf + sizeof buf - p));
    }
    return s;
}

// Whether the OID lies strictly below the subtree: its arcs start with all of prefix's arcs and
// it has more of them.
bool OidInSubtree(const std::string& oid, const std::string& prefix);
// <0, 0 or >0 as a is before, equal to or after b in the lexicographic order of arcs.
int CompareOid(const std::string& a, const std::string& b);

}  // namespace qsx::snmp
