#include "snmp/oid_text.h"

#include <algorithm>

namespace qsx::snmp {

bool ParseOid(const std::string& text, std::vector<uint32_t>& arcs) {
    arcs.clear();
    return ParseOidArcs(text, [&arcs](uint32_t arc) {
        arcs.push_back(arc);
        return true;
    });
}

bool SendableOid(const std::vector<uint32_t>& arcs, std::string* why) {
    const char* fault = OidFault(arcs.data(), arcs.size());
    if (fault && why)
        *why = fault;
    return fault == nullptr;
}

bool SendableOid(const std::string& text, std::string* why) {
    std::vector<uint32_t> arcs;
    if (!ParseOid(text, arcs)) {
        if (why)
            *why = "not a dotted numeric object identifier";
        return false;
    }
    return SendableOid(arcs, why);
}

std::string OidText(const std::vector<uint32_t>& arcs) {
    return OidText(arcs.data(), arcs.size());
}

bool OidInSubtree(const std::string& oid, const std::string& prefix) {
    return oid.size() > prefix.size() + 1 && oid.compare(0, prefix.size(), prefix) == 0 &&
           oid[prefix.size()] == '.';
}

namespace {

// Reads the next arc of a dotted text from position p; false at the end.
bool nextArc(const std::string& s, size_t& p, uint64_t& arc) {
    if (p >= s.size())
        return false;
    if (s[p] == '.')
        ++p;
    arc = 0;
    while (p < s.size() && s[p] != '.')
        arc = arc * 10 + static_cast<uint64_t>(s[p++] - '0');
    return true;
}

}  // namespace

int CompareOid(const std::string& a, const std::string& b) {
    // The arcs of the common text before the first difference are the same: numbers are
    // compared from the arc where the texts part (a walk compares every value it reads).
    const size_t n = std::min(a.size(), b.size());
    size_t same = 0;
    while (same < n && a[same] == b[same])
        ++same;
    if (same == a.size() && same == b.size())
        return 0;
    while (same > 0 && a[same - 1] != '.')
        --same;
    size_t pa = same, pb = same;
    for (;;) {
        uint64_t x = 0, y = 0;
        bool ha = nextArc(a, pa, x), hb = nextArc(b, pb, y);
        if (!ha || !hb)
            return ha ? 1 : hb ? -1 : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
}

}  // namespace qsx::snmp
