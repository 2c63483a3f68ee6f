/*
 * Converts value syntax codes to their vocabulary names and back by linear search over one table,
 * and checks whether a code is a full syntax. The table holds only full syntaxes, so the partial
 * codes 193 to 198 have no name.
 */
#include "snmp/syntax.h"

#include <cstring>

namespace {

struct Name {
    uint32_t code;
    const char* name;
};

constexpr Name kNames[] = {
    {syn_boolean, "boolean"},
    {syn_integer, "integer"},
    {syn_bitstr, "bitstr"},
    {syn_octetstr, "octetstr"},
    {syn_null, "null"},
    {syn_objectid, "objectid"},
    {syn_ipaddress, "ipaddress"},
    {syn_counter, "counter"},
    {syn_guage, "guage"},
    {syn_timeticks, "timeticks"},
    {syn_opaque, "opaque"},
    {syn_nsapaddr, "nsapaddr"},
    {syn_counter64, "counter64"},
    {syn_uinteger, "uinteger"},
    {syn_double, "double"},
    {syn_macaddress, "macaddress"},
    {syn_datetime, "datetime"},
    {syn_bcdatetime, "bcdatetime"},
    {syn_displaystr, "displaystr"},
    {syn_ipv6address, "ipv6address"},
};

}  // namespace

bool IsKnownSyntax(uint32_t s) {
    // Two ranges are needed because the codes jump from 6 to 64. So 7 and 63 are false, 66 (guage)
    // is true, and the partial codes above 77 are false.
    return (s >= syn_boolean && s <= syn_objectid) || (s >= syn_ipaddress && s <= syn_ipv6address);
}

uint32_t SyntaxFromName(const char* name) {
    for (const Name& n : kNames)
        if (std::strcmp(n.name, name) == 0)
            return n.code;
    // No entry has code 0, so 0 cannot be mistaken for a syntax.
    return 0;
}

const char* SyntaxName(uint32_t code) {
    for (const Name& n : kNames)
        if (n.code == code)
            return n.name;
    return nullptr;
}
