// The checks that dialogs share, case by case.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/pattern/validations.h"

using namespace qsx::dialogs;

namespace {

// One input and the text its check must return; a null expected marks an input the check must
// accept.
struct Case {
    const char* text;
    CheckResult expected;  // nullptr: accepted
};

// Runs the check on every case in turn. A null result on either side becomes "(accepted)" before
// the comparison, so no std::string is ever built from a null pointer. An accept that should have
// been a refusal, or the reverse, then prints as a readable mismatch. The streamed input names the
// failing case.
void expectAll(CheckResult (*check)(std::string_view), std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        const CheckResult got = check(c.text);
        EXPECT_EQ(std::string(got ? got : "(accepted)"),
                  std::string(c.expected ? c.expected : "(accepted)"))
            << '"' << c.text << '"';
    }
}

// A MAC address here is exactly 12 hex digits in either case, with no separators. Dashes, colons,
// 11 or 13 digits, a non-hex 'G' and empty text all give kInvalidMac.
TEST(ValidationsTest, MacAddress) {
    expectAll(CheckMacAddress, {
                                   {"001A2B3C4D5E", nullptr},
                                   {"abcdefABCDEF", nullptr},
                                   {"00-1A-2B-3C-4D-5E", kInvalidMac},
                                   {"00:1A:2B:3C:4D:5E", kInvalidMac},
                                   {"001A2B3C4D5", kInvalidMac},
                                   {"001A2B3C4D5E6", kInvalidMac},
                                   {"001A2B3C4D5G", kInvalidMac},
                                   {"", kInvalidMac},
                               });
}

// The same bare-digit rule applies: 32 hex digits pass, while the colon form and 31 digits give
// kInvalidIpv6.
TEST(ValidationsTest, HexIpv6) {
    expectAll(CheckHexIpv6, {
                                {"FE800000000000000000000000000001", nullptr},
                                {"fe80:0000:0000:0000:0000:0000:0000:0001", kInvalidIpv6},
                                {"FE80000000000000000000000000001", kInvalidIpv6},
                                {"", kInvalidIpv6},
                            });
}

// Four decimal fields of 0 to 255 are required, with no empty field, nothing trailing and no
// leading zero ("0" passes, "00" fails). The last two cases must still be refused even though they
// begin with text that would be valid, including a field of 20 digits.
TEST(ValidationsTest, DottedIpv4) {
    expectAll(CheckDottedIpv4, {
                                   {"192.168.0.1", nullptr},
                                   {"10.0.0.0", nullptr},
                                   {"255.255.255.255", nullptr},
                                   {"0.0.0.0", nullptr},
                                   {".1.2.3", kInvalidIp},
                                   {"1..2.3", kInvalidIp},
                                   {"1.2.3", kInvalidIp},
                                   {"1.2.3.256", kInvalidIp},
                                   {"1.2.3.00", kInvalidIp},
                                   {"1.2.3.4.5", kInvalidIp},
                                   {"1.2.3.4a", kInvalidIp},
                                   {"1.2.3.", kInvalidIp},
                                   {"1.00.3.4", kInvalidIp},
                                   {"1000.2.3.4", kInvalidIp},
                                   {"", kInvalidIp},
                                   // Longer than an address can be, whatever it starts with.
                                   {"192.168.100.1001", kInvalidIp},
                                   {"1.2.3.99999999999999999999", kInvalidIp},
                               });
}

TEST(ValidationsTest, HostAddress) {
    expectAll(CheckHostAddress, {
                                    {"192.168.0.1", nullptr},
                                    {"255.255.255.255", kForbiddenHost},
                                    {"0.0.0.0", kForbiddenHost},
                                    {"127.0.0.1", kLoopbackHost},
                                    {"127.10.20.30", kLoopbackHost},
                                    {"12.7.0.1", nullptr},
                                });
}

// An index must be present and within 1 to 65535. Empty text gives kIndexMissing, while zero,
// 65536, a sign, trailing letters or a number past any integer type give kIndexRange.
TEST(ValidationsTest, IndexAndMetric) {
    expectAll(CheckIndex, {
                              {"1", nullptr},
                              {"65535", nullptr},
                              {"0", kIndexRange},
                              {"65536", kIndexRange},
                              {"-3", kIndexRange},
                              {"12a", kIndexRange},
                              {"99999999999999999999999", kIndexRange},
                              {"", kIndexMissing},
                          });
    // A metric has the same range but is optional, so empty text is accepted.
    expectAll(CheckMetric, {
                               {"", nullptr},
                               {"1", nullptr},
                               {"65535", nullptr},
                               {"0", kMetricRange},
                               {"65536", kMetricRange},
                               {"x", kMetricRange},
                           });
}

}  // namespace
