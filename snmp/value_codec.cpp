/*
 * Converts a list item's value text to and from a varbind, and to and from the arcs the item adds
 * to a table row's instance OID. Each of the four public operations first checks the syntax code,
 * then switches on the item's syntax. The string syntaxes share octetsText and textOctets: display
 * strings pass their octets through, date-times go through NxDateTime, and the other octet
 * syntaxes use hexadecimal text. The item's option list is applied last when decoding and first
 * when encoding, so the parsers see the raw value text the option list produces.
 */
#include "snmp/value_codec.h"

#include <vector>

#include "snmp/errors.h"
#include "snmp/nx_date_time.h"
#include "snmp/oid_text.h"
#include "snmp/option_list.h"
#include "snmp/status_table.h"
#include "snmp/syntax.h"
#include "snmp/value_text.h"

namespace qsx::snmp {

namespace {

// The text that stands for "no value": it is read from an empty varbind of a non-string syntax,
// and writing it sends a NULL varbind.
constexpr char kNull[] = "(NULL)";
// The class status of an OID text that is not a dotted number ("Invalid Object Identifier").

bool isHexSyntax(uint32_t s) {
    // Syntaxes whose octets are shown as hexadecimal text and read back through HexOctets.
    return s == syn_bitstr || s == syn_octetstr || s == syn_macaddress || s == syn_ipv6address;
}

// Syntaxes whose values travel as OCTET STRING.
bool isStringSyntax(uint32_t s) {
    return isHexSyntax(s) || s == syn_displaystr || s == syn_datetime;
}

// Every public operation calls this first, so an unknown code raises errBadSyntax before the item
// or varbind is touched.
void checkSyntax(uint32_t s) {
    if (!IsKnownSyntax(s))
        RaiseLibraryError(errBadSyntax);
}

// The text of a value carried as octets; display strings keep every octet.
std::string octetsText(uint32_t syntax, const std::string& octets) {
    if (syntax == syn_displaystr)
        return octets;
    // Date-time octets are formatted by NxDateTime; any other octet syntax becomes two hex digits
    // per octet, e.g. octets 0x0A 0xFF give "0AFF".
    if (syntax == syn_datetime)
        return NxDateTime::FromOctets(octets).Text();
    return HexText(octets);
}

// Inverse of octetsText; hex texts go through HexOctets, which drops blanks, so "0A FF" gives the
// two octets 0x0A 0xFF.
std::string textOctets(uint32_t syntax, const std::string& text) {
    if (syntax == syn_displaystr)
        return text;
    if (syntax == syn_datetime)
        return NxDateTime::FromText(text).Octets();
    return HexOctets(text);
}

// A value in the form of its own type on the wire.
std::string varBindText(const NxSNMPVarBind& vb) {
    switch (vb.type) {
        case asnInteger:
            return std::to_string(vb.integer);
        case asnCounter32:
        case asnGauge32:
            // The cast keeps the low 32 bits read as unsigned, so an integer field of -1 prints as
            // 4294967295.
            return std::to_string(static_cast<uint32_t>(vb.integer));
        case asnTimeTicks:
            return TimeTicksText(static_cast<uint32_t>(vb.integer));
        case asnCounter64:
            return std::to_string(vb.counter64);
        case asnIpAddress:
            return IpText(vb.octets);
        case asnObjectId:
            return OidText(vb.arcs);
        default:  // OCTET STRING, Opaque
            return HexText(vb.octets);
    }
}

// MapStatus turns the status code into a message and code for the exception; [[noreturn]] lets
// callers end without a return value after calling it.
[[noreturn]] void raiseStatus(int status) {
    const MappedStatus m = MapStatus(status);
    throw NxSNMPException(m.message, m.code);
}

std::string ipOctets(const std::string& text) {
    std::string octets;
    if (!ParseIpAddress(text, octets))
        raiseStatus(statusInvalidAddress);
    return octets;
}

// Dotted arcs of an OID text, or the mapped statusInvalidOid when ParseOid refuses the text.
std::vector<uint32_t> oidArcs(const std::string& text) {
    std::vector<uint32_t> arcs;
    if (!ParseOid(text, arcs))
        raiseStatus(statusInvalidOid);
    return arcs;
}

// Decoding passes toText true (raw value to option text); encoding passes false (option text to
// raw value). Without an option list the text is returned unchanged.
std::string withOptions(const NxSNMPVariable& item, std::string text, bool toText) {
    if (!item.options)
        return text;
    return toText ? item.options->ValueToText(text) : item.options->TextToValue(text);
}

// Dotted arcs of octets, after a length arc unless the key is implied.
std::string octetArcs(const std::string& octets, bool withLength) {
    // Example: octets "ab" with a length arc give "2.97.98", without one "97.98".
    std::vector<uint32_t> arcs;
    if (withLength)
        arcs.push_back(static_cast<uint32_t>(octets.size()));
    for (unsigned char c : octets)
        arcs.push_back(c);
    return OidText(arcs);
}

}  // namespace

void DecodeItemValue(NxSNMPVariable& item, const NxSNMPVarBind& vb) {
    const uint32_t s = item.syntax;
    checkSyntax(s);
    std::string text;
    // NULL and the SNMPv2 exceptions read as an empty text for hex and display syntaxes and as
    // "(NULL)" for the others. A display string is cut at its first NUL octet; with no NUL, find
    // gives npos and substr keeps the whole string. A varbind whose type does not match a string
    // syntax falls through to varBindText.
    if (vb.HasNoValue())
        text = isHexSyntax(s) || s == syn_displaystr ? "" : kNull;
    else if (isStringSyntax(s) && vb.type == asnOctetString)
        text = octetsText(
            s, s == syn_displaystr ? vb.octets.substr(0, vb.octets.find('\0')) : vb.octets);
    else
        text = varBindText(vb);
    item.value = withOptions(item, std::move(text), true);
}

void EncodeItemValue(const NxSNMPVariable& item, NxSNMPVarBind& vb) {
    const uint32_t s = item.syntax;
    checkSyntax(s);
    // Options are converted before the "(NULL)" test, so it compares the raw value text.
    const std::string text = withOptions(item, item.value, false);
    if (text == kNull) {
        vb.SetNull();
        return;
    }
    // The value first: a text that is refused leaves the varbind as it was.
    switch (s) {
        case syn_integer:
            vb.integer = LeadingSigned32(text);
            vb.type = asnInteger;
            break;
        case syn_counter:
        case syn_guage:
            // Counter and gauge syntaxes are both put out as Gauge32 with the same 0..4294967295
            // range check.
            vb.integer = LeadingUnsigned32(text);
            vb.type = asnGauge32;
            break;
        case syn_timeticks:
            // Example: "1:02:03.04" gives 1*360000 + 2*6000 + 3*100 + 4 = 372304 ticks.
            vb.integer = ParseTimeTicks(text);
            vb.type = asnTimeTicks;
            break;
        case syn_counter64:
            vb.counter64 = LeadingUnsigned64(text);
            vb.type = asnCounter64;
            break;
        case syn_ipaddress:
            vb.octets = ipOctets(text);
            vb.type = asnIpAddress;
            break;
        case syn_objectid:
            vb.arcs = oidArcs(text);
            vb.type = asnObjectId;
            break;
        // String syntaxes go out as OCTET STRING; the syntaxes without a text form of their own
        // end here and raise errBadSyntax.
        default:
            if (!isStringSyntax(s))
                RaiseLibraryError(errBadSyntax);
            vb.octets = textOctets(s, text);
            vb.type = asnOctetString;
    }
}

std::string DecodeItemIndex(NxSNMPVariable& item, bool implied, const std::string& oidText) {
    const uint32_t s = item.syntax;
    checkSyntax(s);
    std::vector<uint32_t> arcs;
    // An OID text that does not parse counts as having too few arcs for the key.
    if (!ParseOid(oidText, arcs))
        RaiseLibraryError(errBadKeyCount);
    size_t pos = 0;
    // Arcs not yet consumed; pos only moves forward through take.
    auto remaining = [&] { return arcs.size() - pos; };
    // Returns a pointer to the next n arcs and moves past them; fewer than n left raises
    // errBadKeyCount. n of 0 returns the current position and consumes nothing.
    auto take = [&](size_t n) {
        if (remaining() < n)
            RaiseLibraryError(errBadKeyCount);
        pos += n;
        return arcs.data() + pos - n;
    };
    // Each arc becomes one octet from its low 8 bits, so arc 300 gives octet 44.
    auto octets = [&](size_t n) {
        const uint32_t* a = take(n);
        std::string o(n, '\0');
        for (size_t k = 0; k < n; ++k)
            o[k] = static_cast<char>(a[k] & 0xFF);
        return o;
    };
    // The length arc of a string or OID key, or everything left for an implied one.
    auto length = [&]() -> size_t { return implied ? remaining() : *take(1); };

    std::string text;
    switch (s) {
        case syn_integer:
            // The arc is read back as signed, so arc 4294967295 gives "-1", matching
            // EncodeItemIndex.
            text = std::to_string(static_cast<int32_t>(*take(1)));
            break;
        case syn_counter:
        case syn_guage:
            text = std::to_string(*take(1));
            break;
        case syn_timeticks:
            text = TimeTicksText(*take(1));
            break;
        case syn_counter64: {
            const uint32_t* a = take(2);
            // Two arcs, high word first: arcs 1.5 give 4294967301.
            text = std::to_string(uint64_t{a[0]} << 32 | a[1]);
            break;
        }
        case syn_ipaddress:
            text = IpText(octets(4));
            break;
        case syn_macaddress:
            text = HexText(octets(6));
            break;
        case syn_ipv6address:
            // A fixed 16 arcs unless the key is implied, in which case every remaining arc is
            // taken.
            text = HexText(octets(implied ? remaining() : 16));
            break;
        case syn_objectid: {
            // A non-implied OID key starts with its own arc count, so "3.1.3.6.9" gives "1.3.6"
            // and leaves "9".
            const size_t n = length();
            text = OidText(take(n), n);
            break;
        }
        default:
            if (!isStringSyntax(s))
                RaiseLibraryError(errBadSyntax);
            text = octetsText(s, octets(length()));
    }
    // The item is only changed after every arc was taken, so a short OID raises without altering
    // item.value.
    item.value = withOptions(item, std::move(text), true);
    // The arcs after this key, for the next key item; empty when the key used them all.
    return OidText(arcs.data() + pos, remaining());
}

std::string EncodeItemIndex(const NxSNMPVariable& item, bool implied) {
    const uint32_t s = item.syntax;
    checkSyntax(s);
    const std::string text = withOptions(item, item.value, false);
    switch (s) {
        case syn_integer:
            // A negative integer becomes its 32-bit unsigned arc, so -1 gives "4294967295".
            return std::to_string(static_cast<uint32_t>(LeadingSigned32(text)));
        case syn_counter:
        case syn_guage:
            return std::to_string(LeadingUnsigned32(text));
        case syn_timeticks:
            return std::to_string(ParseTimeTicks(text));
        case syn_counter64: {
            const uint64_t v = LeadingUnsigned64(text);
            // Split into high and low 32-bit arcs: 4294967301 gives "1.5".
            return std::to_string(v >> 32) + "." + std::to_string(v & 0xFFFFFFFFu);
        }
        case syn_ipaddress:
            // An IP address key has a fixed size and so no length arc.
            return octetArcs(ipOctets(text), false);
        case syn_macaddress:
        case syn_ipv6address: {
            // Too short an address contributes nothing; a longer one its fixed size, unless it
            // is an implied address, which takes every octet.
            const size_t size = s == syn_macaddress ? 6 : 16;
            std::string o = HexOctets(text);
            if (o.size() < size)
                return {};
            if (s == syn_macaddress || !implied)
                o.resize(size);
            return octetArcs(o, false);
        }
        case syn_objectid: {
            std::vector<uint32_t> arcs = oidArcs(text);
            if (!implied)
                arcs.insert(arcs.begin(), static_cast<uint32_t>(arcs.size()));
            return OidText(arcs);
        }
        default:
            if (!isStringSyntax(s))
                RaiseLibraryError(errBadSyntax);
            // String keys carry a length arc unless implied, matching DecodeItemIndex.
            return octetArcs(textOctets(s, text), !implied);
    }
}

}  // namespace qsx::snmp
