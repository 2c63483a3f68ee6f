// Value texts of every syntax: the first byte picks the syntax, the rest is the text. Writing
// refuses with an error or gives a value whose text, read back and written again, gives the
// same text and (but for the forms that normalise) the same value on the wire.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzzed_syntaxes.h"
#include "snmp/errors.h"
#include "snmp/value_codec.h"

namespace {

bool sameValue(const NxSNMPVarBind& a, const NxSNMPVarBind& b) {
    return a.type == b.type && a.integer == b.integer && a.counter64 == b.counter64 &&
           a.octets == b.octets && a.arcs == b.arcs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    NxSNMPVariable item;
    item.syntax = FuzzedSyntax(data[0]);
    item.value.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    NxSNMPVarBind first, second;
    try {
        qsx::snmp::EncodeItemValue(item, first);
    } catch (const NxSNMPException&) {
        return 0;
    }
    qsx::snmp::DecodeItemValue(item, first);
    const std::string text = item.value;
    if (text == "(NULL)")
        return 0;  // the marker of no value, whatever octets read as it
    qsx::snmp::EncodeItemValue(item, second);
    qsx::snmp::DecodeItemValue(item, second);
    if (item.value != text)
        abort();
    // A display string ends at its first zero octet, a DateAndTime without offset loses its
    // direction, and "(NULL)" of a string reads as an empty text: those normalise on the
    // first trip.
    const bool normalises =
        item.syntax == syn_displaystr || item.syntax == syn_datetime || first.type == asnNull;
    if (!normalises && !sameValue(first, second))
        abort();
    return 0;
}
