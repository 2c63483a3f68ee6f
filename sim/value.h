// A typed SNMP value as the images hold it, and its conversions to and from varbinds.
#pragma once

#include <string>

#include "sim/oid.h"

namespace qsxsim {

struct Value {
    u_char type = ASN_INTEGER;
    // INTEGER, Counter32, Gauge32 and TimeTicks; Counter64 keeps its 64 bits here unsigned.
    unsigned long long number = 0;
    std::string octets;  // OCTET STRING; IpAddress as its four octets
    Oid objid;           // OBJECT IDENTIFIER

    long integer() const { return static_cast<long>(static_cast<long long>(number)); }
    bool operator==(const Value&) const = default;
};

// The ASN type of a syntax word (INTEGER, STRING, HEX, OID, IpAddress, Counter32, Gauge32,
// TimeTicks, Counter64); throws std::invalid_argument for any other word.
u_char typeOfSyntax(const std::string& word);

// A value from its syntax word and its text; throws std::invalid_argument.
Value parseValue(const std::string& word, const std::string& text);

// "SYNTAX VALUE" as an image line writes it (strings quoted, unprintable ones as HEX).
std::string formatValue(const Value& value);

void setVarbind(netsnmp_variable_list* vb, const Value& value);
Value fromVarbind(const netsnmp_variable_list& vb);

}  // namespace qsxsim
