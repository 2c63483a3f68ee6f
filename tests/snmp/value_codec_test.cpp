// Value texts of every syntax: varbinds to texts and back, index arcs of key items, and the
// refusals of bad input.
#include <gtest/gtest.h>

#include <functional>

#include "snmp/errors.h"
#include "snmp/nx_date_time.h"
#include "snmp/option_list.h"
#include "snmp/option_tables.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "snmp/value_codec.h"

using namespace qsx::snmp;
using namespace std::string_literals;

namespace {

// Only the type and the integer field are set; every other field keeps its default, which
// expectSameValue also compares.
NxSNMPVarBind number(uint8_t type, int64_t v) {
    NxSNMPVarBind vb;
    vb.type = type;
    vb.integer = v;
    return vb;
}

// The type defaults to OCTET STRING; the IpAddress and Opaque cases pass their own type with the
// same byte payload.
NxSNMPVarBind octets(const std::string& o, uint8_t type = asnOctetString) {
    NxSNMPVarBind vb;
    vb.type = type;
    vb.octets = o;
    return vb;
}

NxSNMPVarBind oid(std::vector<uint32_t> arcs) {
    NxSNMPVarBind vb;
    vb.type = asnObjectId;
    vb.arcs = std::move(arcs);
    return vb;
}

// A Counter64 travels in its own field, not in integer, so a value in the wrong field fails
// expectSameValue.
NxSNMPVarBind counter64(uint64_t v) {
    NxSNMPVarBind vb;
    vb.type = asnCounter64;
    vb.counter64 = v;
    return vb;
}

// Exception and null varbinds carry no value, so integer stays 0 and octets and arcs stay empty;
// an encoder that writes "(NULL)" as asnNull must leave the same empty fields.
NxSNMPVarBind noValue(uint8_t type) {
    return number(type, 0);
}

// No options by default: the codec then shows integers as digits and OIDs in dotted form.
NxSNMPVariable item(uint32_t syntax, const std::string& value = {},
                    const NxOptionList* options = nullptr) {
    NxSNMPVariable v;
    v.syntax = syntax;
    v.value = value;
    v.options = options;
    return v;
}

// All five fields are compared, not only the one the type uses, so stray data left in another
// field also fails. The types are cast to int so that gtest prints a number rather than a
// character.
void expectSameValue(const NxSNMPVarBind& got, const NxSNMPVarBind& want) {
    EXPECT_EQ(int(got.type), int(want.type));
    EXPECT_EQ(got.integer, want.integer);
    EXPECT_EQ(got.counter64, want.counter64);
    EXPECT_EQ(got.octets, want.octets);
    EXPECT_EQ(got.arcs, want.arcs);
}

// The value is seeded with "stale", so a decoder that leaves it untouched cannot pass a case that
// expects an empty text.
std::string read(uint32_t syntax, const NxSNMPVarBind& vb, const NxOptionList* options = nullptr) {
    NxSNMPVariable v = item(syntax, "stale", options);
    DecodeItemValue(v, vb);
    return v.value;
}

// A default varbind is asnNull, which is what the refusal test checks is still there after a
// throw.
NxSNMPVarBind write(uint32_t syntax, const std::string& text,
                    const NxOptionList* options = nullptr) {
    NxSNMPVarBind vb;
    EncodeItemValue(item(syntax, text, options), vb);
    return vb;
}

// Returns 0 when nothing is thrown. Only NxSNMPException is caught, so any other exception still
// fails the test. The message is written only when something is thrown.
int codeOf(const std::function<void()>& f, std::string* message = nullptr) {
    try {
        f();
    } catch (const NxSNMPException& e) {
        if (message)
            *message = e.what();
        return e.code();
    }
    return 0;
}

// The empty entry ends the table; 2 reads as "disabled", which the option cases rely on.
const NxOptionDesc kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList kStatusOptions(kEnabledDisabled);

// Values that read as the text and write back as the same value.
struct RoundTrip {
    const char* what;
    uint32_t syntax;
    NxSNMPVarBind wire;
    std::string text;
};

// Time ticks are hundredths of a second: 372304 is 3723 s plus .04, shown as 1:02:03.04. 8640001
// is one day plus one hundredth. The plural form adds a comma ("2 days, "). At UTC the offset is
// left out of the text, yet writing puts the '+' 0 0 offset back, so the round trip still holds.
const RoundTrip kRoundTrips[] = {
    {"signed integer", syn_integer, number(asnInteger, -5), "-5"},
    {"largest gauge", syn_guage, number(asnGauge32, 4294967295), "4294967295"},
    {"counter goes out as Gauge32", syn_counter, number(asnGauge32, 17), "17"},
    {"ticks under a day", syn_timeticks, number(asnTimeTicks, 372304), "1:02:03.04"},
    {"one day", syn_timeticks, number(asnTimeTicks, 8640001), "1 day 0:00:00.01"},
    {"two days", syn_timeticks, number(asnTimeTicks, 17280000), "2 days, 0:00:00.00"},
    {"counter64 beyond 32 bits", syn_counter64, counter64(18446744073709551615ull),
     "18446744073709551615"},
    {"octet string", syn_octetstr, octets("\x00\x0d\xbc\x12\xab\x34"s), "000DBC12AB34"},
    {"empty octet string", syn_octetstr, octets(""), ""},
    {"bits", syn_bitstr, octets("\x80\x01"s), "8001"},
    {"MAC address", syn_macaddress, octets("\x00\x1a\xff\x01\x02\x03"s), "001AFF010203"},
    {"IPv6 address", syn_ipv6address, octets("\xfe\x80\0\0\0\0\0\0\0\0\0\0\0\0\0\x01"s),
     "FE800000000000000000000000000001"},
    {"display string", syn_displaystr, octets("Port 1"), "Port 1"},
    {"Latin-1 octets", syn_displaystr, octets("caf\xe9"), "caf\xe9"},
    {"IP address", syn_ipaddress, octets("\x0a\x01\x02\xff"s, asnIpAddress), "10.1.2.255"},
    {"object identifier", syn_objectid, oid({1, 3, 6, 1, 4294967295u}), "1.3.6.1.4294967295"},
    {"DateAndTime east of UTC", syn_datetime, octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x00+\x08\x00"s),
     "2009-5-26,13:30:15.0,+8:0"},
    {"DateAndTime west of UTC", syn_datetime, octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x09-\x05\x1e"s),
     "2009-5-26,13:30:15.9,-5:30"},
    {"DateAndTime at UTC", syn_datetime, octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x00+\x00\x00"s),
     "2009-5-26,13:30:15.0"},
    {"option text", syn_integer, number(asnInteger, 2), "disabled"},
};

TEST(ValueCodec, ReadsEverySyntaxAndWritesTheSameValueBack) {
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        // Only the "disabled" entry gets the option list; each other entry must decode to its
        // digits without one.
        const NxOptionList* options = c.text == "disabled" ? &kStatusOptions : nullptr;
        EXPECT_EQ(read(c.syntax, c.wire, options), c.text);
        expectSameValue(write(c.syntax, c.text, options), c.wire);
    }
}

// These wire values do not come back unchanged from their texts, so only decoding is checked. The
// decoder goes by the wire type, not the syntax: ticks under an OID show as ticks (100 is
// 0:00:01.00), and octets under an integer show as hexadecimal. A missing value reads as "(NULL)"
// for numbers, addresses and DateAndTime, but as "" for display and hexadecimal syntaxes.
TEST(ValueCodec, ReadsValuesTheTextFormsDoNotKeep) {
    const struct {
        const char* what;
        uint32_t syntax;
        NxSNMPVarBind wire;
        std::string text;
    } cases[] = {
        {"display string ends at a zero octet", syn_displaystr, octets("ab\0c"s), "ab"},
        {"noSuchInstance of a number", syn_integer, noValue(asnNoSuchInstance), "(NULL)"},
        {"noSuchObject of an address", syn_ipaddress, noValue(asnNoSuchObject), "(NULL)"},
        {"endOfMibView of a display string", syn_displaystr, noValue(asnEndOfMibView), ""},
        {"no value of a hexadecimal syntax", syn_macaddress, noValue(asnNoSuchInstance), ""},
        {"no value of a DateAndTime", syn_datetime, noValue(asnNull), "(NULL)"},
        {"no value passes the option list", syn_integer, noValue(asnNoSuchInstance), "(NULL)"},
        {"unknown option value", syn_integer, number(asnInteger, 7), "7"},
        {"short DateAndTime", syn_datetime, octets("\x07\xd9\x05\x1a"s), "2009-5-26,0:0:0.0"},
        {"DateAndTime beyond 11 octets", syn_datetime,
         octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x00+\x08\x00\xff"s), "2009-5-26,13:30:15.0,+8:0"},
        {"offset without direction", syn_datetime,
         octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x00\x00\x08\x00"s), "2009-5-26,13:30:15.0"},
        {"string for a number", syn_integer, octets("\x01\x02"s), "0102"},
        {"number for a display string", syn_displaystr, number(asnInteger, -3), "-3"},
        {"counter64 for an address", syn_ipaddress, counter64(5), "5"},
        {"ticks for an OID", syn_objectid, number(asnTimeTicks, 100), "0:00:01.00"},
        {"short IpAddress", syn_ipaddress, octets("\x0a"s, asnIpAddress), "10.0.0.0"},
        {"syntax without a text form", syn_opaque, octets("\x9f\x78"s, asnOpaque), "9F78"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every integer case gets the option list, so "unknown option value" shows that a number
        // outside the list falls back to its digits.
        const NxOptionList* options = c.syntax == syn_integer ? &kStatusOptions : nullptr;
        EXPECT_EQ(read(c.syntax, c.wire, options), c.text);
    }
}

// The encoder accepts more forms than the decoder produces. Hex digits are read in pairs from the
// left after blanks are dropped, and an odd count gets a leading 0 ("ABC" is 0A BC). A non-hex
// character counts as 0. Plain digits without colons or a dot encode as 0 ticks. "3 days" is 3 ×
// 8640000 = 25920000 hundredths.
TEST(ValueCodec, WritesTheInputForms) {
    const struct {
        const char* what;
        uint32_t syntax;
        std::string text;
        NxSNMPVarBind wire;
    } cases[] = {
        {"hexadecimal with blanks", syn_octetstr, "00 0D BC", octets("\x00\x0d\xbc"s)},
        {"odd digit count", syn_octetstr, "ABC", octets("\x0a\xbc"s)},
        {"foreign characters are 0", syn_bitstr, "0G", octets("\x00"s)},
        {"lower-case digits", syn_ipv6address, "fe80", octets("\xfe\x80"s)},
        {"MAC address of any length", syn_macaddress, "0102", octets("\x01\x02"s)},
        {"leading number", syn_integer, "12abc", number(asnInteger, 12)},
        {"no number", syn_integer, "abc", number(asnInteger, 0)},
        {"smallest integer", syn_integer, "-2147483648", number(asnInteger, -2147483648ll)},
        {"ticks without marks", syn_timeticks, "12345", number(asnTimeTicks, 0)},
        {"ticks without hundredths", syn_timeticks, "1:02:03", number(asnTimeTicks, 372300)},
        {"seconds and hundredths", syn_timeticks, "5.07", number(asnTimeTicks, 507)},
        {"days alone", syn_timeticks, "3 days", number(asnTimeTicks, 25920000)},
        {"largest ticks", syn_timeticks, "497 days, 2:27:52.95", number(asnTimeTicks, 4294967295)},
        {"display string is sent as typed", syn_displaystr, "a b", octets("a b")},
        {"OID with a leading dot", syn_objectid, ".1.3.6", oid({1, 3, 6})},
        {"DateAndTime without offset", syn_datetime, "2009-5-26,13:30:15.0",
         octets("\x07\xd9\x05\x1a\x0d\x1e\x0f\x00+\x00\x00"s)},
        {"DateAndTime fields not reached are 0", syn_datetime, "2009-5",
         octets("\x07\xd9\x05\x00\x00\x00\x00\x00+\x00\x00"s)},
        {"text option, any case", syn_integer, "ENABLED", number(asnInteger, 1)},
        {"(NULL) of a number", syn_integer, "(NULL)", noValue(asnNull)},
        {"(NULL) of a string", syn_octetstr, "(NULL)", noValue(asnNull)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NxOptionList* options = c.syntax == syn_integer ? &kStatusOptions : nullptr;
        expectSameValue(write(c.syntax, c.text, options), c.wire);
    }
}

// Option lists also map OIDs to names, in both directions, and the name is matched without regard
// to case ("sha").
TEST(ValueCodec, TextOptionListMapsObjectIdentifiers) {
    EXPECT_EQ(read(syn_objectid, oid({1, 3, 6, 1, 6, 3, 10, 1, 1, 2}), &UsmAuthProtocolOptions),
              "MD5");
    expectSameValue(write(syn_objectid, "sha", &UsmAuthProtocolOptions),
                    oid({1, 3, 6, 1, 6, 3, 10, 1, 1, 3}));
    expectSameValue(write(syn_objectid, "DES", &UsmPrivProtocolOptions),
                    oid({1, 3, 6, 1, 6, 3, 10, 1, 2, 2}));
}

// The ranges follow the wire widths: 32-bit signed for integers, 32-bit unsigned for counters and
// gauges, 64-bit for Counter64, and the tick maximum of 4294967295. DateAndTime octet fields stop
// at 255 and the year at 65535. An address needs four parts of at most 255, and an OID refuses an
// empty arc or one beyond 32 bits.
TEST(ValueCodec, RefusesTextsItCannotSendUnchanged) {
    const struct {
        uint32_t syntax;
        std::string text;
        int code;
        std::string message;
    } cases[] = {
        {syn_integer, "2147483648", -8,
         "Please enter a number between -2147483648 and 2147483647!"},
        {syn_integer, "-2147483649", -8,
         "Please enter a number between -2147483648 and 2147483647!"},
        {syn_counter, "4294967296", -8, "Please enter a number between 0 and 4294967295!"},
        {syn_guage, "-1", -8, "Please enter a number between 0 and 4294967295!"},
        {syn_counter64, "18446744073709551616", -8,
         "Please enter a number between 0 and 18446744073709551615!"},
        {syn_timeticks, "497 days, 2:27:52.96", -8,
         "Please enter a number between 0:00:00.00 and 497 days, 2:27:52.95!"},
        {syn_datetime, "2009-13-256,0:0:0.0", -8, "Please enter a number between 0 and 255!"},
        {syn_datetime, "65536-1-1,0:0:0.0", -8, "Please enter a number between 0 and 65535!"},
        {syn_ipaddress, "10.1.2", -418, "(SNMPClass) Invalid Address!"},
        {syn_ipaddress, "10.1.2.256", -418, "(SNMPClass) Invalid Address!"},
        {syn_ipaddress, "", -418, "(SNMPClass) Invalid Address!"},
        {syn_objectid, "1..3", -417, "(SNMPClass) Invalid Object Identifier!"},
        {syn_objectid, "1.3.99999999999", -417, "(SNMPClass) Invalid Object Identifier!"},
        {syn_boolean, "1", -511, "(NxSNMP++) Bad SNMP syntax!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message;
        NxSNMPVarBind vb;
        EXPECT_EQ(codeOf([&] { EncodeItemValue(item(c.syntax, c.text), vb); }, &message), c.code);
        EXPECT_EQ(message, c.message);
        // A refusal must leave the caller's varbind at its default, so a half-built value is never
        // sent.
        EXPECT_EQ(int(vb.type), int(asnNull)) << "nothing was put into the varbind";
    }
}

// Each of these syntax values is refused with -511 by decoding, encoding, index decoding and index
// encoding alike.
TEST(ValueCodec, UnknownSyntaxIsRefusedByAllFourOperations) {
    for (uint32_t syntax : {0u, 7u, 63u, 78u, 193u, 198u}) {
        SCOPED_TRACE(syntax);
        NxSNMPVariable v = item(syntax, "1");
        NxSNMPVarBind vb = number(asnInteger, 1);
        EXPECT_EQ(codeOf([&] { DecodeItemValue(v, vb); }), -511);
        EXPECT_EQ(codeOf([&] { EncodeItemValue(v, vb); }), -511);
        EXPECT_EQ(codeOf([&] { DecodeItemIndex(v, false, "1.2"); }), -511);
        EXPECT_EQ(codeOf([&] { EncodeItemIndex(v, false); }), -511);
    }
}

// Key texts whose arcs decode to the same text.
const struct IndexCase {
    const char* what;
    uint32_t syntax;
    bool implied;
    std::string arcs;
    std::string text;
} kIndexes[] = {
    {"integer", syn_integer, false, "42", "42"},
    {"negative integer", syn_integer, false, "4294967291", "-5"},
    {"counter", syn_counter, false, "4294967295", "4294967295"},
    {"gauge", syn_guage, false, "0", "0"},
    {"time ticks", syn_timeticks, false, "8640001", "1 day 0:00:00.01"},
    {"counter64", syn_counter64, false, "1.2", "4294967298"},
    {"IP address", syn_ipaddress, false, "10.1.2.3", "10.1.2.3"},
    {"MAC address", syn_macaddress, false, "0.26.255.1.2.3", "001AFF010203"},
    {"IPv6 address", syn_ipv6address, false, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1",
     "FE800000000000000000000000000001"},
    {"implied IPv6 address", syn_ipv6address, true, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1.7",
     "FE80000000000000000000000000000107"},
    {"octet string", syn_octetstr, false, "2.0.255", "00FF"},
    {"implied octet string", syn_octetstr, true, "0.255", "00FF"},
    {"empty bits", syn_bitstr, false, "0", ""},
    {"display string", syn_displaystr, false, "3.97.98.99", "abc"},
    {"implied display string", syn_displaystr, true, "97.98.99", "abc"},
    {"display string keeps a zero octet", syn_displaystr, false, "2.97.0", "a\0"s},
    {"object identifier", syn_objectid, false, "3.1.3.6", "1.3.6"},
    {"implied object identifier", syn_objectid, true, "1.3.6", "1.3.6"},
    {"DateAndTime", syn_datetime, false, "11.7.217.5.26.13.30.15.0.43.8.0",
     "2009-5-26,13:30:15.0,+8:0"},
    {"option text", syn_integer, false, "2", "disabled"},
};

TEST(IndexCodec, KeysOfEverySyntaxDecodeAndEncodeBack) {
    for (const IndexCase& c : kIndexes) {
        SCOPED_TRACE(c.what);
        const NxOptionList* options = c.text == "disabled" ? &kStatusOptions : nullptr;
        NxSNMPVariable v = item(c.syntax, "stale", options);
        // Appending ".9.8" shows that the decoder takes only its own arcs and returns the rest for
        // the next key.
        if (!c.implied) {  // an implied key takes every arc left
            EXPECT_EQ(DecodeItemIndex(v, false, c.arcs + ".9.8"), "9.8");
            EXPECT_EQ(v.value, c.text);
        }
        EXPECT_EQ(DecodeItemIndex(v, c.implied, c.arcs), "");
        EXPECT_EQ(v.value, c.text);
        // Encoding the decoded text must give the same arcs back, length arc included.
        EXPECT_EQ(EncodeItemIndex(item(c.syntax, c.text, options), c.implied), c.arcs);
    }
}

// MAC and IPv6 keys are fixed-size: a short text encodes to no arcs, and a long one is cut to its
// first 6 or 16 octets.
TEST(IndexCodec, ArcsTheTextFormsDoNotKeep) {
    const struct {
        const char* what;
        uint32_t syntax;
        std::string text;
        std::string arcs;
    } encoded[] = {
        {"short MAC address", syn_macaddress, "0102", ""},
        {"long MAC address", syn_macaddress, "01020304050607", "1.2.3.4.5.6"},
        {"short IPv6 address", syn_ipv6address, "FE80", ""},
        {"long IPv6 address", syn_ipv6address, "000102030405060708090A0B0C0D0E0F10",
         "0.1.2.3.4.5.6.7.8.9.10.11.12.13.14.15"},
        {"hexadecimal input", syn_octetstr, "A BC", "2.10.188"},
        {"smallest integer", syn_integer, "-2147483648", "2147483648"},
    };
    for (const auto& c : encoded) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EncodeItemIndex(item(c.syntax, c.text), false), c.arcs);
    }
    NxSNMPVariable v = item(syn_ipaddress);
    // Arc 300 keeps its low 8 bits (300 − 256 = 44). Only the address's four arcs are consumed,
    // leaving "7".
    EXPECT_EQ(DecodeItemIndex(v, false, "300.1.2.3.7"), "7");
    EXPECT_EQ(v.value, "44.1.2.3") << "octet arcs keep their low 8 bits";
    v = item(syn_octetstr);
    // The leading dot is skipped: length 1, then 258 keeps its low 8 bits and reads as 02.
    EXPECT_EQ(DecodeItemIndex(v, false, ".1.258"), "");
    EXPECT_EQ(v.value, "02");
}

// Each case lacks the arcs its key needs; a non-numeric arc, or a length arc larger than what
// follows, counts the same. The variable must keep its old value, so a failed decode never leaves
// half a key behind.
TEST(IndexCodec, TooFewArcsAreABadKeyCount) {
    const struct {
        uint32_t syntax;
        bool implied;
        std::string oid;
    } cases[] = {
        {syn_integer, false, ""},
        {syn_integer, false, "1.x"},
        {syn_counter64, false, "5"},
        {syn_ipaddress, false, "10.1.2"},
        {syn_macaddress, true, "1.2.3.4.5"},
        {syn_ipv6address, false, "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15"},
        {syn_octetstr, false, "4.1.2.3"},
        {syn_displaystr, false, "4294967295.97"},
        {syn_objectid, false, "3.1.3"},
        {syn_datetime, false, "11.7.217"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oid);
        NxSNMPVariable v = item(c.syntax, "kept");
        EXPECT_EQ(codeOf([&] { DecodeItemIndex(v, c.implied, c.oid); }), -514);
        EXPECT_EQ(v.value, "kept");
    }
    // Range and OID checks also guard index encoding, with the same codes as value encoding.
    EXPECT_EQ(codeOf([] { EncodeItemIndex(item(syn_counter, "4294967296"), false); }), -8);
    EXPECT_EQ(codeOf([] { EncodeItemIndex(item(syn_objectid, ""), true); }), -417);
}

// The request's row index: an IP address then an implied display string.
const NxSNMPVarDesc kTargetTable[] = {
    {"1.3.6.1.4.1.32473.1.1", "Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.4.1.32473.1.2", "Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.4.1.32473.1.3", "Status", syn_integer, acc_readwrite, &kStatusOptions},
    {nullptr},
};

// Keys are decoded in order, each taking its arcs from the front of the row index. The last key is
// implied through acc_implied and so takes every arc that is left.
TEST(IndexCodec, RowIndexOfSeveralKeys) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kTargetTable, MVT_FMV, 2);
    r.DecodeRowIndex("10.1.2.3.97.98.99");
    EXPECT_EQ(r.varList.Item(0).value, "10.1.2.3");
    EXPECT_EQ(r.varList.Item(1).value, "abc");
    EXPECT_EQ(r.EncodeRowIndex(), "10.1.2.3.97.98.99");

    // Without the implied flag the name needs a length arc. A length of 4 over three octets then
    // fails with -514.
    r.varList.Item(1).access = acc_notaccess;  // no longer implied: a length arc
    r.DecodeRowIndex("10.1.2.3.3.97.98.99");
    EXPECT_EQ(r.varList.Item(1).value, "abc");
    EXPECT_EQ(r.EncodeRowIndex(), "10.1.2.3.3.97.98.99");
    EXPECT_EQ(codeOf([&] { r.DecodeRowIndex("10.1.2.3.4.97.98.99"); }), -514);
}

// Blanks inside the text are ignored, and a +0:0 offset is dropped from the text. Missing time
// fields become 0, and text that cannot be read gives all zeros. Each text must survive a trip
// through Octets and FromOctets unchanged.
TEST(NxDateTimeTest, TextForms) {
    const struct {
        std::string input, text;
    } cases[] = {
        {"2009-5-26,13:30:15.0,+8:0", "2009-5-26,13:30:15.0,+8:0"},
        {"2009-5-26,13:30:15.0,-5:30", "2009-5-26,13:30:15.0,-5:30"},
        {"2009-5-26,13:30:15.0", "2009-5-26,13:30:15.0"},
        {"2009-5-26,13:30:15.0,+0:0", "2009-5-26,13:30:15.0"},
        {"2009-5-26, 13:30:15.0,+ 8:0", "2009-5-26,13:30:15.0,+8:0"},
        {"2009-5-26", "2009-5-26,0:0:0.0"},
        {"tomorrow", "0-0-0,0:0:0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const NxDateTime d = NxDateTime::FromText(c.input);
        EXPECT_EQ(d.Text(), c.text);
        EXPECT_EQ(NxDateTime::FromOctets(d.Octets()).Text(), c.text);
    }
}

}  // namespace
