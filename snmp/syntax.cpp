#include "syntax.h"

bool IsKnownSyntax(uint32_t s) {
    return (s >= syn_boolean && s <= syn_objectid) || (s >= syn_ipaddress && s <= syn_ipv6address);
}
