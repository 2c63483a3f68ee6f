/*
 * Turns a SET request into one text line: each varbind becomes its OID, a type word and a value,
 * separated by tabs, in the PDU's order.
 */
#include "sim/set_record.h"

#include "sim/value.h"

namespace qsxsim {

namespace {

// Uppercase digits, high nibble first: the octets 0x0A and 0xFF give "0AFF", and an empty string
// gives "".
std::string hex(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : octets) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string typeAndValue(const netsnmp_variable_list& vb) {
    // The value is decoded once by fromVarbind, while the type word comes from the varbind's own
    // type field.
    const Value v = fromVarbind(vb);
    switch (vb.type) {
        case ASN_INTEGER:
            return "INTEGER\t" + std::to_string(v.integer());
        case ASN_OCTET_STR:
            return "HEX\t" + hex(v.octets);
        case ASN_OBJECT_ID:
            return "OID\t" + formatOid(v.objid);
        case ASN_IPADDRESS: {
            std::string text;
            for (unsigned char c : v.octets)
                text += (text.empty() ? "" : ".") + std::to_string(c);
            return "IpAddress\t" + text;
        }
        case ASN_COUNTER:
            return "Counter32\t" + std::to_string(v.number);
        case ASN_GAUGE:
            return "Gauge32\t" + std::to_string(v.number);
        case ASN_TIMETICKS:
            return "TimeTicks\t" + std::to_string(v.number);
        case ASN_COUNTER64:
            return "Counter64\t" + std::to_string(v.number);
        case ASN_OPAQUE:
            return "Opaque\t" + hex(v.octets);
        case ASN_NULL:
            return "NULL\t";
        default:
            return "UNKNOWN\t";
    }
}

}  // namespace

std::string recordLine(const netsnmp_pdu& pdu) {
    std::string line;
    for (const netsnmp_variable_list* vb = pdu.variables; vb; vb = vb->next_variable) {
        // A tab goes only before the second and later varbinds, so the line has no leading or
        // trailing tab.
        if (vb != pdu.variables)
            line += '\t';
        line += formatOid(Oid(vb->name, vb->name + vb->name_length)) + '\t' + typeAndValue(*vb);
    }
    return line;
}

}  // namespace qsxsim
