// Raw forms of values: text to octets and back per syntax, parts of values, and the refusals of
// short values, unknown syntaxes and unreadable texts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "snmp/day_count.h"
#include "snmp/errors.h"
#include "snmp/raw_value.h"
#include "snmp/syntax.h"
#include "snmp/value_text.h"

using namespace qsx::snmp;
using namespace std::string_literals;

namespace {

// Tests the conversions between value texts and raw octets for each syntax, the extraction of a
// part of a raw value at an offset, and the codes raised on refusal. codeOf runs a call and
// returns the code of the NxSNMPException it throws, or 0 if none. Cases can therefore state a
// refusal as a number: -511 for an unknown syntax, -518 for a short or unreadable value, -519 for
// a part that does not fit, -8 for a number beyond its type's range. The last test converts
// calendar fields to and from a day count.
constexpr uint32_t kAllSyntaxes[] = {
    syn_boolean,    syn_integer,     syn_bitstr, syn_octetstr,   syn_null,     syn_objectid,
    syn_ipaddress,  syn_counter,     syn_guage,  syn_timeticks,  syn_opaque,   syn_nsapaddr,
    syn_counter64,  syn_uinteger,    syn_double, syn_macaddress, syn_datetime, syn_bcdatetime,
    syn_displaystr, syn_ipv6address, syn_bool8,  syn_int8,       syn_uint8,    syn_bool16,
    syn_int16,      syn_uint16};
// A syntax code outside kAllSyntaxes, used to reach the unknown-syntax refusal.
constexpr uint32_t kUnknownSyntax = 99;

int codeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const NxSNMPException& e) {
        return e.code();
    }
    return 0;
}

// Four-octet types are little-endian, so -2 as syn_integer is FEFFFFFF, and 1 day 1:02:03.04 as
// timeticks is 9012304 hundredths, 0x00898450, stored 50848900. Sixteen-bit parts are big-endian,
// so -2 is FFFE and reads back unsigned as 65534. An 8-bit part keeps the low octet: 300 is 0x12C,
// stored 2C, read as 44. Only lowercase true is true, and syn_integer reads leading digits, so
// 12abc gives 12.
TEST(RawValue, RoundTripsPerSyntax) {
    const struct {
        uint32_t syntax;
        // back is the text expected after the round trip; an empty back means the input text
        // itself comes back.
        std::string text, rawHex, back;
    } cases[] = {
        {syn_boolean, "true", "01000000", "true"},
        {syn_boolean, "True", "00000000", "false"},
        {syn_bool8, "true", "01", "true"},
        {syn_bool16, "true", "0001", "true"},
        {syn_integer, "-2", "FEFFFFFF", "-2"},
        {syn_integer, "12abc", "0C000000", "12"},
        {syn_integer, "xyz", "00000000", "0"},
        {syn_counter, "4294967295", "FFFFFFFF", "4294967295"},
        {syn_guage, "258", "02010000", "258"},
        {syn_uinteger, "7", "07000000", "7"},
        {syn_int8, "-1", "FF", "-1"},
        {syn_uint8, "255", "FF", "255"},
        {syn_uint8, "300", "2C", "44"},  // truncated to the part's width
        {syn_int16, "-2", "FFFE", "-2"},
        {syn_uint16, "-2", "FFFE", "65534"},
        {syn_uint16, "513", "0201", "513"},
        {syn_octetstr, "00 1a2B", "001A2B", "001A2B"},
        {syn_octetstr, "F12", "0F12", "0F12"},
        {syn_bitstr, "A0zz", "A000", "A000"},
        {syn_opaque, "7f", "7F", "7F"},
        {syn_macaddress, "001A2B3C4D5E", "001A2B3C4D5E", "001A2B3C4D5E"},
        {syn_ipv6address, "FE800000000000000000000000000001", "FE800000000000000000000000000001",
         "FE800000000000000000000000000001"},
        {syn_objectid, "1.3.6.4294967295", "010000000300000006000000FFFFFFFF", ""},
        {syn_ipaddress, "10.1.2.3", "0A010203", "10.1.2.3"},
        {syn_ipaddress, "300.1.2.3", "2C010203", "44.1.2.3"},
        {syn_nsapaddr, "192.168.0.1", "C0A80001", "192.168.0.1"},
        {syn_timeticks, "1 day 1:02:03.04", "50848900", "1 day 1:02:03.04"},
        {syn_counter64, "18446744073709551615", "FFFFFFFFFFFFFFFF", "18446744073709551615"},
        {syn_counter64, "4294967296", "0000000001000000", "4294967296"},
        {syn_double, "1.5", "000000000000F83F", "1.5"},
        {syn_double, "0.1", "9A9999999999B93F", "0.1"},
        {syn_datetime, "2024-3-5,13:4:5.6,-2:30", "07E803050D0405062D021E",
         "2024-3-5,13:4:5.6,-2:30"},
        {syn_bcdatetime, "2024/03/05 01:02:03 pm", "BBDCFE609125E640", "2024/03/05 01:02:03 pm"},
        {syn_bcdatetime, "1899/12/30", "0000000000000000", "1899/12/30 12:00:00 am"},
        {syn_bcdatetime, "1899/12/29 06:00:00", "000000000000F4BF", "1899/12/29 06:00:00 am"},
        {syn_displaystr, "ab c", "61622063", "ab c"},
        // Values a set clears before the controls are taken: no octets, not an error.
        {syn_objectid, "", "", "(NULL)"},
        {syn_ipaddress, "", "", "(NULL)"},
        {syn_bcdatetime, "", "", "(NULL)"},
    };
    for (const auto& c : cases) {
        // Syntaxes for which SyntaxName returns null are labelled partial.
        SCOPED_TRACE(std::string(SyntaxName(c.syntax) ? SyntaxName(c.syntax) : "partial") + " " +
                     c.text);
        // A syn_bcdatetime value is a double day count where 1899/12/30 midnight is zero.
        // 1899/12/29 06:00:00 is stored as -1.25 (000000000000F4BF): the day counts back, while
        // the quarter-day fraction still counts forward from midnight.
        const std::string raw = TextToRaw(c.text, c.syntax);
        EXPECT_EQ(HexText(raw), c.rawHex);
        EXPECT_EQ(RawToText(raw, c.syntax), c.back.empty() ? c.text : c.back);
    }
}

// The text (NULL) encodes to no octets in every syntax, and no octets read back as (NULL), except
// display strings, which read back empty. syn_null ignores both text and octets.
TEST(RawValue, NullTextAndEmptyOctets) {
    for (uint32_t s : kAllSyntaxes) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TextToRaw("(NULL)", s), "");
        EXPECT_EQ(RawToText("", s), s == syn_displaystr ? "" : "(NULL)");
        EXPECT_EQ(ExtractPart("", 5, s), "");
    }
    EXPECT_EQ(RawToText("\x01\x02", syn_null), "(NULL)");
    EXPECT_EQ(TextToRaw("anything", syn_null), "");
}

TEST(RawValue, ReadsNoOctetBeyondTheValue) {
    // One octet short of every fixed part.
    const struct {
        uint32_t syntax;
        size_t part;
    } fixed[] = {{syn_boolean, 4},    {syn_integer, 4},      {syn_ipaddress, 4},
                 {syn_counter, 4},    {syn_guage, 4},        {syn_timeticks, 4},
                 {syn_nsapaddr, 4},   {syn_counter64, 8},    {syn_uinteger, 4},
                 {syn_double, 8},     {syn_macaddress, 6},   {syn_datetime, 11},
                 {syn_bcdatetime, 8}, {syn_ipv6address, 16}, {syn_bool16, 2},
                 {syn_int16, 2},      {syn_uint16, 2}};
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.syntax);
        // A value one octet shorter than the fixed width. An empty value is skipped because it
        // reads as (NULL), not as an error.
        const std::string shortValue(f.part - 1, '\x01');
        if (!shortValue.empty()) {
            EXPECT_EQ(codeOf([&] { RawToText(shortValue, f.syntax); }), -518);
        }
        // At offset 1, a value exactly one part wide leaves one octet too few, giving -519. One
        // octet more yields exactly the part's width.
        EXPECT_EQ(codeOf([&] { ExtractPart(std::string(f.part, '\x01'), 1, f.syntax); }), -519);
        EXPECT_EQ(ExtractPart(std::string(f.part + 1, '\x01'), 1, f.syntax).size(), f.part);
    }
    // Only complete sub-identifiers of an object identifier are read.
    EXPECT_EQ(RawToText("\x01\x00\x00\x00\x03\x00"s, syn_objectid), "1");
    EXPECT_EQ(RawToText("\x01\x00\x00"s, syn_objectid), "");
    // A display string ends at its first zero octet.
    EXPECT_EQ(RawToText("ab\0cd"s, syn_displaystr), "ab");
}

// Parts of the three-octet value AA BB CC. A fixed width that overruns the end, or a negative
// offset, gives -519. Variable parts such as octet, bit and display strings and object identifiers
// take the rest from the offset, and come back empty without error at or past the end.
TEST(RawValue, ExtractsParts) {
    const std::string value = "\xAA\xBB\xCC";
    const struct {
        int offset;
        uint32_t syntax;
        std::string part;  // hexadecimal
        int code;
    } cases[] = {
        {2, syn_uint16, "", -519},    {1, syn_uint16, "BBCC", 0},    {2, syn_octetstr, "CC", 0},
        {3, syn_octetstr, "", 0},     {9, syn_displaystr, "", 0},    {0, syn_bitstr, "AABBCC", 0},
        {1, syn_objectid, "BBCC", 0}, {2, syn_int8, "CC", 0},        {3, syn_uint8, "", -519},
        {-1, syn_uint8, "", -519},    {-1, syn_opaque, "", -519},    {0, syn_integer, "", -519},
        {1, syn_null, "", 0},         {0, kUnknownSyntax, "", -511},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.syntax));
        std::string part;
        EXPECT_EQ(codeOf([&] { part = ExtractPart(value, c.offset, c.syntax); }), c.code);
        EXPECT_EQ(HexText(part), c.part);
    }
}

// Dates must exist, and with am or pm the hour must fit a 12-hour clock: 2023 is no leap year and
// 13 pm is refused. A double too large for a date, or NaN, is refused as a day count. Beyond 32
// bits, 2147483648 is one past the signed maximum, and 50000 days is 432000000000 hundredths, over
// 4294967295.
TEST(RawValue, RefusesUnknownSyntaxesAndUnreadableTexts) {
    const struct {
        std::function<void()> call;
        int code;
    } cases[] = {
        {[] { TextToRaw("1", kUnknownSyntax); }, -511},
        {[] { RawToText("\x01", kUnknownSyntax); }, -511},
        {[] { TextToRaw("1..3", syn_objectid); }, -518},
        {[] { TextToRaw("2023/02/29 01:00:00 am", syn_bcdatetime); }, -518},
        {[] { TextToRaw("2024/01/01 13:00 pm", syn_bcdatetime); }, -518},
        {[] { TextToRaw("yesterday", syn_bcdatetime); }, -518},
        {[] { RawToText(TextToRaw("1e300", syn_double), syn_bcdatetime); }, -518},
        {[] { RawToText(TextToRaw("nan", syn_double), syn_bcdatetime); }, -518},
        // Beyond the 32-bit types: the range error, not a wrapped value.
        {[] { TextToRaw("2147483648", syn_integer); }, -8},
        {[] { TextToRaw("-1", syn_counter); }, -8},
        {[] { TextToRaw("50000 days, 0:00:00.00", syn_timeticks); }, -8},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(codeOf(cases[i].call), cases[i].code);
    }
}

TEST(DayCount, SplitsAndJoinsDatesAndTimes) {
    // 2000 is divisible by 400 and so a leap year, and its 29 February round-trips to the
    // millisecond.
    const DayTime t = DayTimeOf(DayCount({2000, 2, 29, 23, 59, 58, 999}));
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond}),
              (std::vector<int>{2000, 2, 29, 23, 59, 58, 999}));
    // Midnight prints as 12:00:00 am and noon as 12:00:00 pm.
    EXPECT_EQ(DayCountText(DayCount({1, 1, 1, 0, 0, 0, 0})), "0001/01/01 12:00:00 am");
    EXPECT_EQ(DayCountText(DayCount({9999, 12, 31, 12, 0, 0, 0})), "9999/12/31 12:00:00 pm");
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ(codeOf([] { DayCount({1900, 2, 29, 0, 0, 0, 0}); }), -518);
    EXPECT_EQ(codeOf([] { DayTimeOf(std::numeric_limits<double>::infinity()); }), -518);
}

}  // namespace
