// Option lists of the three kinds: positions, and the mappings between values and texts.
#include <gtest/gtest.h>

#include "snmp/option_list.h"
#include "snmp/option_tables.h"

namespace {

// Checks NxOptionList lookups through a table of cases, each naming a list, one of four operations
// and an input. The lists are built from NxOptionDesc tables ended by an empty entry. They match
// numbers by default, compare texts case-sensitively when the third argument is true, and match
// leading prefixes with okPrefix. A second test appends one table twice to an empty list and then
// clears it.
const NxOptionDesc kDisabledEnabled[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionDesc kAccented[] = {{1, "activ\xe9"}, {2, "Z\xe9ro"}, {}};
const NxOptionDesc kInternet[] = {{"1.3.6.1", "internet"}, {"1.3.6.1.4.1", "enterprises"}, {}};

const NxOptionList kNumeric(kDisabledEnabled);
const NxOptionList kExact(kDisabledEnabled, okNumeric, true);
const NxOptionList kLatin1(kAccented);
const NxOptionList kPrefix(kInternet, okPrefix);

// Selects which NxOptionList member apply calls.
enum Op { indexOfText, indexOfValue, valueToText, textToValue };

// Positions come back as numbers in text, -1 for no match, so every case compares one string.
std::string apply(const NxOptionList& list, Op op, const std::string& input) {
    switch (op) {
        case indexOfText:
            return std::to_string(list.IndexOfText(input));
        case indexOfValue:
            return std::to_string(list.IndexOfValue(input));
        case valueToText:
            return list.ValueToText(input);
        case textToValue:
            return list.TextToValue(input);
    }
    return {};
}

TEST(NxOptionListTest, MapsValuesAndTexts) {
    const struct {
        const char* what;
        const NxOptionList& list;
        Op op;
        std::string input, expected;
    } cases[] = {
        {"value to text", kNumeric, valueToText, "3", "enabled"},
        {"unknown value passes", kNumeric, valueToText, "7", "7"},
        {"text to value ignores case", kNumeric, textToValue, "Enabled", "3"},
        {"unknown text passes", kNumeric, textToValue, "on", "on"},
        {"(NULL) is no number", kNumeric, indexOfValue, "(NULL)", "-1"},
        {"a non-number", kNumeric, indexOfValue, "3x", "-1"},
        {"an empty text", kNumeric, indexOfValue, "", "-1"},
        {"a signed number", kNumeric, indexOfValue, "+3", "1"},
        {"beyond 32 bits", kNumeric, indexOfValue, "4294967298", "-1"},
        {"position of a text", kNumeric, indexOfText, "DISABLED", "0"},
        {"a text is whole", kNumeric, indexOfText, "disabled2", "-1"},
        {"case-sensitive list", kExact, textToValue, "Enabled", "Enabled"},
        {"case-sensitive match", kExact, textToValue, "enabled", "3"},
        {"accented letters fold", kLatin1, textToValue, "ACTIV\xc9", "1"},
        {"accented letters fold both ways", kLatin1, indexOfText, "z\xc9RO", "1"},
        {"text list by OID", UsmAuthProtocolOptions, valueToText, "1.3.6.1.6.3.10.1.1.2", "MD5"},
        {"text list back", UsmAuthProtocolOptions, textToValue, "sha", "1.3.6.1.6.3.10.1.1.3"},
        {"text list compares whole texts", UsmAuthProtocolOptions, indexOfValue,
         "1.3.6.1.6.3.10.1.1.2.0", "-1"},
        {"privacy list", UsmPrivProtocolOptions, valueToText, "1.3.6.1.6.3.10.1.2.2", "DES"},
        {"prefix value", kPrefix, valueToText, "1.3.6.1.4", "internet.4"},
        {"prefix text", kPrefix, textToValue, "internet.4", "1.3.6.1.4"},
        {"prefix text ignores case", kPrefix, textToValue, "Internet.4", "1.3.6.1.4"},
        {"first prefix wins", kPrefix, valueToText, "1.3.6.1.4.1.9", "internet.4.1.9"},
        {"prefix longer than the value", kPrefix, valueToText, "1.3.6", "1.3.6"},
        {"whole prefix", kPrefix, indexOfText, "internet", "0"},
    };
    // SCOPED_TRACE labels a failure with its case, since every case fails on the same source line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(apply(c.list, c.op, c.input), c.expected);
    }
}

TEST(NxOptionListTest, EntriesKeepTableOrder) {
    const NxOptionDesc none[] = {{}};
    NxOptionList list(none);
    EXPECT_EQ(list.Count(), 0);
    list.Append(kDisabledEnabled);
    // Two copies give four entries in table order: position 3 is the second enabled, yet a lookup
    // of 3 stops at position 1.
    list.Append(kDisabledEnabled);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(3).text, "enabled");
    EXPECT_EQ(list.Item(3).number, 3);
    EXPECT_EQ(list.IndexOfValue("3"), 1) << "the first match";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // With no entries, a value passes through unchanged, as an unknown value does.
    EXPECT_EQ(list.ValueToText("3"), "3");
}

}  // namespace
