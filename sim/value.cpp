/*
 * Converts SNMP values between three forms: the syntax word and text of image files, the Value
 * record, and net-snmp varbinds. parseValue maps the word to an ASN type through syntaxWords and
 * range-checks the text for that type. formatValue writes the reverse, choosing STRING or HEX by
 * whether the octets are printable. setVarbind and fromVarbind copy a Value into and out of a
 * netsnmp_variable_list. INTEGER is held in the unsigned number field as a sign-extended bit
 * pattern.
 */
#include "sim/value.h"

#include <charconv>
#include <limits>
#include <map>
#include <stdexcept>

namespace qsxsim {

namespace {

// STRING and HEX both map to an octet string and differ only in how parseValue reads the text.
const std::map<std::string, u_char>& syntaxWords() {
    static const std::map<std::string, u_char> words = {
        {"INTEGER", ASN_INTEGER}, {"STRING", ASN_OCTET_STR},    {"HEX", ASN_OCTET_STR},
        {"OID", ASN_OBJECT_ID},   {"IpAddress", ASN_IPADDRESS}, {"Counter32", ASN_COUNTER},
        {"Gauge32", ASN_GAUGE},   {"TimeTicks", ASN_TIMETICKS}, {"Counter64", ASN_COUNTER64},
    };
    return words;
}

// The whole text must be one decimal number within [low, high]. A leading '+', spaces or trailing
// characters are refused, so "12x" and "+5" throw.
template <typename T>
T parseNumber(const std::string& text, T low, T high) {
    T n{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high)
        throw std::invalid_argument("bad number '" + text + "'");
    return n;
}

// Colons are ignored wherever they appear, so "0a:1B" and "0A1b" both give octets 0x0A 0x1B. An
// odd digit count or a non-hex pair throws.
std::string parseHex(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ':')
            digits += c;
    if (digits.size() % 2)
        throw std::invalid_argument("odd number of hex digits in '" + text + "'");
    std::string octets;
    for (size_t i = 0; i < digits.size(); i += 2) {
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
        if (ec != std::errc() || end != digits.data() + i + 2)
            throw std::invalid_argument("bad hex octets '" + text + "'");
        octets += static_cast<char>(byte);
    }
    return octets;
}

// The input must be exactly four dot-separated decimal parts from 0 to 255. A dot must follow each
// of the first three parts and none may follow the last, so "1.2.3" and "1.2.3.4.5" throw. On the
// last part dot is npos, so the substring runs to the end.
std::string parseIpAddress(const std::string& text) {
    std::string octets;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        size_t dot = text.find('.', start);
        if ((part < 3) == (dot == std::string::npos))
            throw std::invalid_argument("bad IP address '" + text + "'");
        octets += static_cast<char>(parseNumber<unsigned>(text.substr(start, dot - start), 0, 255));
        start = dot + 1;
    }
    return octets;
}

// Only 0x20 to 0x7E count as printable, so a tab or any high octet sends the string to HEX.
bool printable(const std::string& octets) {
    for (unsigned char c : octets)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// Backslash-escapes quotes and backslashes so the text stays one quoted token.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

u_char typeOfSyntax(const std::string& word) {
    auto it = syntaxWords().find(word);
    if (it == syntaxWords().end())
        throw std::invalid_argument("unknown syntax word '" + word + "'");
    return it->second;
}

Value parseValue(const std::string& word, const std::string& text) {
    Value v;
    v.type = typeOfSyntax(word);
    // INTEGER is checked as 32-bit signed, Counter64 over the full 64 bits, and the other numeric
    // types as 32-bit unsigned. INTEGER 2147483648 therefore throws, while Gauge32 4294967295 is
    // accepted.
    constexpr unsigned long long u32 = 0xFFFFFFFFULL;
    switch (v.type) {
        case ASN_INTEGER:
            v.number = static_cast<unsigned long long>(parseNumber<long long>(
                text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            break;
        case ASN_OCTET_STR:
            v.octets = word == "HEX" ? parseHex(text) : text;
            break;
        case ASN_OBJECT_ID:
            v.objid = parseOid(text);
            break;
        case ASN_IPADDRESS:
            v.octets = parseIpAddress(text);
            break;
        case ASN_COUNTER64:
            v.number = parseNumber<unsigned long long>(
                text, 0, std::numeric_limits<unsigned long long>::max());
            break;
        default:
            v.number = parseNumber<unsigned long long>(text, 0, u32);
    }
    return v;
}

std::string formatValue(const Value& v) {
    switch (v.type) {
        case ASN_INTEGER:
            return "INTEGER " + std::to_string(v.integer());
        case ASN_OCTET_STR: {
            if (printable(v.octets))
                return "STRING " + quoted(v.octets);
            static const char digits[] = "0123456789ABCDEF";
            std::string hex;
            for (unsigned char c : v.octets) {
                hex += digits[c >> 4];
                hex += digits[c & 15];
            }
            return "HEX " + (hex.empty() ? std::string("\"\"") : hex);
        }
        case ASN_OBJECT_ID:
            return "OID " + formatOid(v.objid);
        case ASN_IPADDRESS: {
            std::string text;
            for (unsigned char c : v.octets)
                text += (text.empty() ? "" : ".") + std::to_string(c);
            return "IpAddress " + text;
        }
        case ASN_COUNTER:
            return "Counter32 " + std::to_string(v.number);
        case ASN_GAUGE:
            return "Gauge32 " + std::to_string(v.number);
        case ASN_TIMETICKS:
            return "TimeTicks " + std::to_string(v.number);
        default:
            // Every type not matched above is written as Counter64.
            return "Counter64 " + std::to_string(v.number);
    }
}

// Octets and OIDs are passed as a pointer and a byte length, with OIDs sized by sizeof(oid) per
// arc. Counter64 is split into its high and low 32-bit halves.
void setVarbind(netsnmp_variable_list* vb, const Value& v) {
    switch (v.type) {
        case ASN_OCTET_STR:
        case ASN_IPADDRESS:
            snmp_set_var_typed_value(vb, v.type, v.octets.data(), v.octets.size());
            break;
        case ASN_OBJECT_ID:
            snmp_set_var_typed_value(vb, v.type, v.objid.data(), v.objid.size() * sizeof(oid));
            break;
        case ASN_COUNTER64: {
            counter64 c{v.number >> 32, v.number & 0xFFFFFFFFULL};
            snmp_set_var_typed_value(vb, v.type, &c, sizeof c);
            break;
        }
        case ASN_INTEGER:
            snmp_set_var_typed_integer(vb, v.type, v.integer());
            break;
        default:
            // Counter32, Gauge32 and TimeTicks go through the integer setter as a long.
            snmp_set_var_typed_integer(vb, v.type, static_cast<long>(v.number));
    }
}

Value fromVarbind(const netsnmp_variable_list& vb) {
    Value v;
    v.type = vb.type;
    // A type without a case keeps only its type and an empty value.
    switch (vb.type) {
        case ASN_OCTET_STR:
        case ASN_IPADDRESS:
        case ASN_OPAQUE:
            v.octets.assign(reinterpret_cast<const char*>(vb.val.string), vb.val_len);
            break;
        case ASN_OBJECT_ID:
            v.objid.assign(vb.val.objid, vb.val.objid + vb.val_len / sizeof(oid));
            break;
        case ASN_COUNTER64:
            v.number = (static_cast<unsigned long long>(vb.val.counter64->high) << 32) |
                       (vb.val.counter64->low & 0xFFFFFFFFULL);
            break;
        case ASN_INTEGER:
            // Sign-extends the integer, so -5 is held as 2^64 - 5, the same pattern parseValue
            // stores.
            v.number = static_cast<unsigned long long>(static_cast<long long>(*vb.val.integer));
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            // Unsigned 32-bit types are masked to their low 32 bits, dropping any sign extension
            // from reading them through a long.
            v.number = static_cast<unsigned long>(*vb.val.integer) & 0xFFFFFFFFUL;
            break;
        default:
            break;
    }
    return v;
}

}  // namespace qsxsim
