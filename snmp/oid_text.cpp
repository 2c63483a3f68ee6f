#include "snmp/oid_text.h"

namespace qsx::snmp {

bool ParseOid(const std::string& text, std::vector<uint32_t>& arcs) {
    arcs.clear();
    size_t i = (!text.empty() && text[0] == '.') ? 1 : 0;
    if (i >= text.size())
        return false;
    while (i <= text.size()) {
        uint64_t v = 0;
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + static_cast<uint64_t>(text[i] - '0');
            if (v > 0xFFFFFFFFull)
                return false;
            ++i;
        }
        if (i == start)
            return false;
        arcs.push_back(static_cast<uint32_t>(v));
        if (i == text.size())
            return true;
        if (text[i] != '.')
            return false;
        ++i;
    }
    return false;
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
    size_t pa = 0, pb = 0;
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
