// Display formats: the conversions a format is cut into, how many edits it binds, and what
// each conversion allows or refuses.
#include <gtest/gtest.h>

#include <limits>

#include "binding/display_format.h"
#include "snmp/errors.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

// Each case lists the expected fields in declaration order: kind letter, delimiter, minimum,
// maximum, length limit, flags, next character, width. With no options, the kind sets the bounds:
// 'i' takes the int32 range, 'u' and 'n' run from 0 to the uint32 maximum, 'f' spans the whole
// double range, and 's' and 'h' keep 0 and 0. Only 'n' reads a delimiter; the rest keep '.'.
TEST(DisplayFormat, ParsesAcceptedConversions) {
    constexpr double kI32Min = std::numeric_limits<int32_t>::min();
    constexpr double kI32Max = std::numeric_limits<int32_t>::max();
    constexpr double kU32Max = std::numeric_limits<uint32_t>::max();
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    const struct {
        std::string specifier;
        // In "%i{l2al3x9x7}" the second l leaves the flags at 0, although an a followed l2, and
        // the minimum keeps its int32 default.
        FormatSpecifier want;
    } cases[] = {
        {"%i", {'i', '.', kI32Min, kI32Max, 0, 0, 0, 0}},
        {"%i{}", {'i', '.', kI32Min, kI32Max, 0, 0, 0, 0}},
        {"%u", {'u', '.', 0, kU32Max, 0, 0, 0, 0}},
        {"%f", {'f', '.', -kDoubleMax, kDoubleMax, 0, 0, 0, 0}},
        {"%s{l12}", {'s', '.', 0, 0, 12, 0, 0, 0}},
        {"%h{l4}", {'h', '.', 0, 0, 4, 0, 0, 0}},
        {"%n,", {'n', ',', 0, kU32Max, 0, 0, 0, 0}},
        {"%n,{x10}", {'n', ',', 0, 10, 0, 0, 0, 0}},
        {"%n{", {'n', '{', 0, kU32Max, 0, 0, 0, 0}},
        {"%i{n0x65535l5}", {'i', '.', 0, 65535, 5, 0, 0, 0}},
        {"%i{n-1.5x.5}", {'i', '.', -1.5, 0.5, 0, 0, 0, 0}},
        {"%i{n100x1000l4a}", {'i', '.', 100, 1000, 4, efAutoAdvance, 0, 0}},
        {"%s{l4fn}", {'s', '.', 0, 0, 4, efFixed + efNotEmpty, 0, 0}},
        // Flags add up, and the flag letters end after three.
        {"%s{l4aa}", {'s', '.', 0, 0, 4, 2, 0, 0}},
        {"%s{l3afnn5}", {'s', '.', 5, 0, 3, 7, 0, 0}},
        // A later option takes the place of an earlier one.
        {"%i{l2al3x9x7}", {'i', '.', kI32Min, 7, 3, 0, 0, 0}},
        {"%s{e.w80l15}", {'s', '.', 0, 0, 15, 0, '.', 80}},
        {"%s{e}}", {'s', '.', 0, 0, 0, 0, '}', 0}},
        {"%u{w0}", {'u', '.', 0, kU32Max, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.specifier);
        const FormatSpecifier f = ParseSpecifier(c.specifier);
        EXPECT_EQ(f.KindLetter, c.want.KindLetter);
        EXPECT_EQ(f.Delimiter, c.want.Delimiter);
        // Bounds are compared exactly, which works because values such as -1.5 and .5 are held
        // exactly in a double.
        EXPECT_EQ(f.Minimum, c.want.Minimum);
        EXPECT_EQ(f.Maximum, c.want.Maximum);
        EXPECT_EQ(f.LengthLimit, c.want.LengthLimit);
        EXPECT_EQ(f.Flags, c.want.Flags);
        EXPECT_EQ(f.NextChar, c.want.NextChar);
        EXPECT_EQ(f.Width, c.want.Width);
    }
}

TEST(DisplayFormat, RefusesBadConversions) {
    // The refusals include "%n" without its delimiter, upper-case letters, options with a missing
    // or malformed number, text after a conversion or its brace, and overflowing numbers. The last
    // two strings are built with an explicit length, so the NUL byte stays inside them.
    const std::string refused[] = {
        "",
        "%",
        "i",
        "%q",
        "%I",
        "%n",
        "%i{y5}",
        "%ix",
        "%i{l3}.",
        "%i{",
        "%i}",
        "%i{l}",
        "%i{la}",
        "%i{n}",
        "%i{x}",
        "%i{n1-2}",
        "%i{x-}",
        "%i{n.}",
        "%s{e}",
        "%s{w}",
        "%s{l3",
        "%i{l3}}",
        "%i{L3}",
        "%s{l3 }",
        "%i{l99999999999}",
        "%s{w2147483648}",
        "%n,{x10",
        "%i{n1x2}%",
        std::string("%\0", 2),
        std::string("%i{l1\0}", 7),
    };
    for (const std::string& s : refused) {
        SCOPED_TRACE(s);
        // A string that parses reaches ADD_FAILURE; an exception of any other type leaves the loop
        // and fails the test.
        try {
            ParseSpecifier(s);
            ADD_FAILURE() << "accepted";
        } catch (const NxSNMPException& e) {
            EXPECT_STREQ(e.what(), "Bad format specifier of edit's constraint!");
            EXPECT_EQ(e.code(), -2);
        }
    }
}

// SplitFormat cuts before each '%'. Leading text becomes its own piece, trailing characters stay
// with their conversion, a lone '%' is a piece, and an empty format gives one empty piece.
// FormatControlCount goes by the letter after '%', not by a full parse: "%i{l3}." and "%n" count
// although ParseSpecifier refuses them, while "%q" does not.
TEST(DisplayFormat, CutsFormatsAndCountsEdits) {
    const struct {
        std::string format;
        std::vector<std::string> conversions;
        int edits;
    } cases[] = {
        {"%i", {"%i"}, 1},
        {"%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}",
         {"%i{n0x255l3}", "%i{n0x255l3}", "%i{n0x255l3}", "%i{n0x255l3}"},
         4},
        {"%i{l3}.%i{l3}", {"%i{l3}.", "%i{l3}"}, 2},
        {"%n%", {"%n", "%"}, 1},
        {"%%i", {"%", "%i"}, 1},
        {"x%s", {"x", "%s"}, 1},
        {"%q%i%", {"%q", "%i", "%"}, 1},
        {"", {""}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(SplitFormat(c.format), c.conversions);
        EXPECT_EQ(FormatControlCount(c.format), c.edits);
    }
}

}  // namespace
