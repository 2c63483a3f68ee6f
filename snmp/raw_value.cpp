/*
 * Converts between value texts and the octet images of each syntax, and cuts parts out of those
 * images. layoutOf gives each syntax's shape, which RawToText and ExtractPart use to check sizes;
 * TextToRaw has its own switch. Integers are packed with the endian helpers and doubles as their
 * bit image. Object identifiers take four octets per arc, and dotted addresses one octet per
 * number. Other formats go to helpers from the included headers.
 */
#include "snmp/raw_value.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

#include "snmp/day_count.h"
#include "snmp/errors.h"
#include "snmp/nx_date_time.h"
#include "snmp/oid_text.h"
#include "snmp/syntax.h"
#include "snmp/value_text.h"

namespace qsx::snmp {

namespace {

constexpr char kNull[] = "(NULL)";

// Fixed parts have a set size, Rest parts run to the end of the value, Empty has no octets, and
// Unknown syntaxes are errors.
enum class Shape { Fixed, Rest, Empty, Unknown };

struct Layout {
    Shape shape;
    size_t size;  // octets of a fixed part
};

Layout layoutOf(uint32_t syntax) {
    switch (syntax) {
        case syn_bool8:
        case syn_int8:
        case syn_uint8:
            return {Shape::Fixed, 1};
        case syn_bool16:
        case syn_int16:
        case syn_uint16:
            return {Shape::Fixed, 2};
        case syn_boolean:
        case syn_integer:
        case syn_ipaddress:
        case syn_counter:
        case syn_guage:
        case syn_timeticks:
        case syn_nsapaddr:
        case syn_uinteger:
            return {Shape::Fixed, 4};
        case syn_macaddress:
            return {Shape::Fixed, 6};
        case syn_counter64:
        case syn_double:
        case syn_bcdatetime:
            return {Shape::Fixed, 8};
        case syn_datetime:
            return {Shape::Fixed, NxDateTime::kOctets};
        case syn_ipv6address:
            return {Shape::Fixed, 16};
        case syn_bitstr:
        case syn_octetstr:
        case syn_objectid:
        case syn_opaque:
        case syn_displaystr:
            return {Shape::Rest, 0};
        case syn_null:
            return {Shape::Empty, 0};
        default:
            return {Shape::Unknown, 0};
    }
}

// Keeps only the low n octets, least significant first: 0x1234 with n of 1 gives 0x34.
std::string littleEndian(uint64_t v, size_t n) {
    std::string o(n, '\0');
    for (size_t i = 0; i < n; ++i)
        o[i] = static_cast<char>(v >> (8 * i));
    return o;
}

// Truncates the same way, most significant first: 0x1234 with n of 2 gives 0x12 then 0x34.
std::string bigEndian(uint64_t v, size_t n) {
    std::string o(n, '\0');
    for (size_t i = 0; i < n; ++i)
        o[n - 1 - i] = static_cast<char>(v >> (8 * i));
    return o;
}

// Reads the first n octets; callers must make sure the string holds them.
uint64_t readLittleEndian(const std::string& o, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v |= uint64_t{static_cast<unsigned char>(o[i])} << (8 * i);
    return v;
}

uint64_t readBigEndian(const std::string& o, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v = v << 8 | static_cast<unsigned char>(o[i]);
    return v;
}

// Stores the double's bit pattern as eight little-endian octets.
std::string doubleOctets(double v) {
    return littleEndian(std::bit_cast<uint64_t>(v), 8);
}

double doubleOf(const std::string& raw) {
    return std::bit_cast<double>(readLittleEndian(raw, 8));
}

// The number at the start of a text (after blanks); 0 when there is none, as for integers.
double leadingDouble(const std::string& text) {
    size_t p = 0;
    while (p < text.size() && text[p] == ' ')
        ++p;
    double v = 0;
    // from_chars parses the number at p and ignores what follows, so "2.5 volts" gives 2.5.
    if (std::from_chars(text.data() + p, text.data() + text.size(), v).ec != std::errc())
        return 0;
    return v;
}

// The low octet of each number of a dotted text; a part without digits gives 0.
std::string dottedOctets(const std::string& text) {
    std::string octets;
    size_t p = 0;
    while (p < text.size()) {
        // Wrapping keeps the low octet exact.
        uint32_t v = 0;
        for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p)
            v = v * 10 + static_cast<uint32_t>(text[p] - '0');
        octets += static_cast<char>(v & 0xFF);
        p = text.find('.', p);
        if (p == std::string::npos)
            break;
        // A trailing dot adds a zero octet for the empty last part: "1.2." gives 1, 2, 0.
        if (++p == text.size())
            octets += '\0';
    }
    return octets;
}

std::string oidOctets(const std::string& text) {
    if (text.empty())
        return {};
    std::vector<uint32_t> arcs;
    if (!ParseOid(text, arcs))
        RaiseLibraryError(errBadPartialValue);
    std::string octets;
    octets.reserve(arcs.size() * 4);
    // Each arc takes four little-endian octets, so an identifier of three arcs makes twelve
    // octets.
    for (uint32_t a : arcs)
        octets += littleEndian(a, 4);
    return octets;
}

std::string oidText(const std::string& raw) {
    std::vector<uint32_t> arcs;
    // Octets past the last whole group of four are ignored: ten octets give two arcs.
    for (size_t i = 0; i + 4 <= raw.size(); i += 4)
        arcs.push_back(static_cast<uint32_t>(readLittleEndian(raw.substr(i, 4), 4)));
    return OidText(arcs);
}

std::string doubleText(double v) {
    char buf[40];
    // Prints fifteen significant digits, and %g drops trailing zeros, so 2.5 prints as "2.5".
    snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace

std::string TextToRaw(const std::string& text, uint32_t syntax) {
    // Checked before the syntax, so "(NULL)" gives no octets even for an unknown syntax.
    if (text == kNull)
        return {};
    // Only the exact lower-case "true" counts as true; every other text, "TRUE" included, stores
    // 0.
    const bool isTrue = text == "true";
    switch (syntax) {
        case syn_boolean:
            return littleEndian(isTrue, 4);
        case syn_bool8:
            return bigEndian(isTrue, 1);
        case syn_bool16:
            return bigEndian(isTrue, 2);
        case syn_integer:
            return littleEndian(static_cast<uint32_t>(LeadingSigned32(text)), 4);
        case syn_counter:
        case syn_guage:
        case syn_uinteger:
            return littleEndian(LeadingUnsigned32(text), 4);
        case syn_int8:
        case syn_uint8:
            // The narrow syntaxes keep the low octets of the 32-bit number: "300" gives 0x2C and
            // "-1" gives 0xFF.
            return bigEndian(static_cast<uint32_t>(LeadingSigned32(text)), 1);
        case syn_int16:
        case syn_uint16:
            return bigEndian(static_cast<uint32_t>(LeadingSigned32(text)), 2);
        case syn_bitstr:
        case syn_octetstr:
        case syn_opaque:
        case syn_macaddress:
        case syn_ipv6address:
            return HexOctets(text);
        case syn_null:
            return {};
        case syn_objectid:
            return oidOctets(text);
        case syn_ipaddress:
        case syn_nsapaddr:
            return dottedOctets(text);
        case syn_timeticks:
            return littleEndian(ParseTimeTicks(text), 4);
        case syn_counter64:
            return littleEndian(LeadingUnsigned64(text), 8);
        case syn_double:
            return doubleOctets(leadingDouble(text));
        case syn_datetime:
            return NxDateTime::FromText(text).Octets();
        case syn_bcdatetime:
            // An empty text gives no octets instead of a parsed day count.
            return text.empty() ? std::string() : doubleOctets(ParseDayCountText(text));
        case syn_displaystr:
            return text;
        default:
            RaiseLibraryError(errBadSyntax);
    }
}

std::string RawToText(const std::string& raw, uint32_t syntax) {
    // Checked before the syntax, so an empty image is "(NULL)" even for an unknown syntax.
    if (raw.empty())
        return syntax == syn_displaystr ? "" : kNull;
    const Layout layout = layoutOf(syntax);
    if (layout.shape == Shape::Unknown)
        RaiseLibraryError(errBadSyntax);
    if (layout.shape == Shape::Empty)
        return kNull;
    // Rest syntaxes have size 0 and pass any length; octets beyond a fixed part are ignored.
    if (raw.size() < layout.size)
        RaiseLibraryError(errBadPartialValue);
    switch (syntax) {
        case syn_boolean:
            return readLittleEndian(raw, 4) ? "true" : "false";
        case syn_bool8:
        case syn_bool16:
            // Any nonzero octet in the part reads as true.
            return readBigEndian(raw, layout.size) ? "true" : "false";
        case syn_integer:
            return std::to_string(static_cast<int32_t>(readLittleEndian(raw, 4)));
        case syn_int8:
            // The first octet is read as signed: 0xFF gives "-1", while uint8 gives "255".
            return std::to_string(static_cast<int8_t>(raw[0]));
        case syn_int16:
            return std::to_string(static_cast<int16_t>(readBigEndian(raw, 2)));
        case syn_uint8:
        case syn_uint16:
            return std::to_string(readBigEndian(raw, layout.size));
        case syn_counter:
        case syn_guage:
        case syn_uinteger:
        case syn_counter64:
            // layout.size selects four octets for the 32-bit counters and eight for counter64.
            return std::to_string(readLittleEndian(raw, layout.size));
        case syn_bitstr:
        case syn_octetstr:
        case syn_opaque:
        case syn_macaddress:
        case syn_ipv6address:
            return HexText(raw);
        case syn_objectid:
            return oidText(raw);
        case syn_ipaddress:
        case syn_nsapaddr:
            return IpText(raw);
        case syn_timeticks:
            return TimeTicksText(static_cast<uint32_t>(readLittleEndian(raw, 4)));
        case syn_double:
            return doubleText(doubleOf(raw));
        case syn_datetime:
            return NxDateTime::FromOctets(raw).Text();
        case syn_bcdatetime:
            return DayCountText(doubleOf(raw));
        default:  // displaystr
            // Stops at the first NUL octet, or takes every octet when there is none.
            return raw.substr(0, raw.find('\0'));
    }
}

std::string ExtractPart(const std::string& raw, int offset, uint32_t syntax) {
    // An empty value yields an empty part whatever the offset or syntax, even an unknown syntax.
    if (raw.empty())
        return {};
    const Layout layout = layoutOf(syntax);
    if (layout.shape == Shape::Unknown)
        RaiseLibraryError(errBadSyntax);
    if (layout.shape == Shape::Empty)
        return {};
    if (offset < 0)
        RaiseLibraryError(errPartialIndexRange);
    const size_t at = static_cast<size_t>(offset);
    if (layout.shape == Shape::Rest)
        return at < raw.size() ? raw.substr(at) : std::string();
    // With six octets, a two-octet part fits at offset 4 but raises at offset 5.
    if (raw.size() < at + layout.size)
        RaiseLibraryError(errPartialIndexRange);
    return raw.substr(at, layout.size);
}

}  // namespace qsx::snmp
