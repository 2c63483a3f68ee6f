// Index arcs of every key syntax: the first byte picks the syntax and whether the key is
// implied, the rest is the instance OID text. Decoding refuses with an error or takes a prefix
// of the arcs; its text encodes to arcs that decode to the same text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzzed_syntaxes.h"
#include "snmp/errors.h"
#include "snmp/oid_text.h"
#include "snmp/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    NxSNMPVariable item;
    item.syntax = FuzzedSyntax(data[0] & 0x7F);
    const bool implied = data[0] & 0x80;
    const std::string oid(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string rest;
    try {
        rest = qsx::snmp::DecodeItemIndex(item, implied, oid);
    } catch (const NxSNMPException&) {
        return 0;
    }
    std::vector<uint32_t> all, tail;
    qsx::snmp::ParseOid(oid, all);
    if (!rest.empty() && (!qsx::snmp::ParseOid(rest, tail) || tail.size() >= all.size() ||
                          !std::equal(tail.begin(), tail.end(), all.end() - tail.size())))
        abort();
    const std::string text = item.value;
    std::string arcs;
    try {
        arcs = qsx::snmp::EncodeItemIndex(item, implied);
    } catch (const NxSNMPException&) {
        return 0;  // e.g. an empty OID value, which has no text form to encode
    }
    if (arcs.empty())
        return 0;  // an implied address shorter than its size
    if (!qsx::snmp::DecodeItemIndex(item, implied, arcs).empty() || item.value != text)
        abort();
    return 0;
}
