// The syntaxes with text forms, picked by a byte of the fuzzer's input.
#pragma once

#include <cstdint>
#include <iterator>

#include "snmp/syntax.h"

inline uint32_t FuzzedSyntax(uint8_t pick) {
    static const uint32_t syntaxes[] = {
        syn_integer,    syn_counter,    syn_guage,       syn_timeticks, syn_counter64,
        syn_ipaddress,  syn_macaddress, syn_ipv6address, syn_bitstr,    syn_octetstr,
        syn_displaystr, syn_objectid,   syn_datetime};
    return syntaxes[pick % std::size(syntaxes)];
}
