/*
 * Converts between SNMP values and their texts: leading decimal numbers with range checks,
 * hexadecimal octet texts, TimeTicks in day and h:mm:ss.hh form, and dotted IPv4 addresses. The
 * numeric readers share leadingNumber, which reports sign and magnitude and detects 64-bit
 * overflow; each reader then applies its own type's bounds and throws RangeException built from
 * common catalogue entry 8. The TimeTicks parser caps each number with digitsAt so its sum fits in
 * 64 bits before the 32-bit check. appendNumber does all decimal output for TimeTicks and IP
 * texts.
 */
#include "snmp/value_text.h"

#include <cctype>
#include <cstdio>
#include <limits>

#include "snmp/catalogues.h"

namespace qsx::snmp {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the first occurrence is replaced; a missing marker leaves the text as it was.
void replaceFirst(std::string& s, const std::string& what, const std::string& with) {
    size_t p = s.find(what);
    if (p != std::string::npos)
        s.replace(p, what.size(), with);
}

// The sign and magnitude of the number at the start of a text (after blanks), as strtol reads
// it; no digits read as 0. False when the magnitude does not fit in 64 bits.
bool leadingNumber(const std::string& text, bool& negative, uint64_t& magnitude) {
    size_t p = 0;
    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
        ++p;
    // A "-" sets negative and "+" is skipped; "-0" reads as negative with magnitude 0, which the
    // unsigned readers accept.
    negative = p < text.size() && text[p] == '-';
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    magnitude = 0;
    for (; p < text.size() && isDigit(text[p]); ++p) {
        const unsigned d = static_cast<unsigned>(text[p] - '0');
        // magnitude*10 + d fits only when magnitude <= (max - d) / 10, so "18446744073709551616"
        // fails on its last digit.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - d) / 10)
            return false;
        magnitude = magnitude * 10 + d;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Any other character counts as 0 rather than being refused.
    return 0;
}

// Numbers of a TimeTicks text are capped here: far beyond 32 bits of ticks, and small enough
// that the total cannot overflow 64 bits.
constexpr uint64_t kTicksNumberCap = 1000000000000ull;

// Moves p past every digit even after the cap is reached, so the caller resumes after the whole
// number.
uint64_t digitsAt(const std::string& s, size_t& p) {
    uint64_t v = 0;
    for (; p < s.size() && isDigit(s[p]); ++p)
        if (v < kTicksNumberCap)
            v = v * 10 + static_cast<uint64_t>(s[p] - '0');
    return v < kTicksNumberCap ? v : kTicksNumberCap;
}

}  // namespace

NxSNMPException RangeException(const std::string& min, const std::string& max) {
    // Entry 8 of the common catalogue; the same number is the exception's code.
    std::string message = CatalogueText(Catalogue::Common, 8);
    replaceFirst(message, "[MIN]", min);
    replaceFirst(message, "[MAX]", max);
    return CommonException(8, message);
}

int32_t LeadingSigned32(const std::string& text) {
    bool negative;
    uint64_t m;
    constexpr uint64_t kMaxPositive = 2147483647u;
    // A negative number may reach 2147483648, one beyond the positive limit.
    if (!leadingNumber(text, negative, m) || m > kMaxPositive + (negative ? 1 : 0))
        throw RangeException("-2147483648", "2147483647");
    // Negation happens in 64 bits so a magnitude of 2147483648 gives INT32_MIN without overflowing
    // int32_t.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(m)) : static_cast<int32_t>(m);
}

uint32_t LeadingUnsigned32(const std::string& text) {
    bool negative;
    uint64_t m;
    // "-0" passes as 0, while "-5" or "4294967296" raise.
    if (!leadingNumber(text, negative, m) || (negative && m) || m > 0xFFFFFFFFull)
        throw RangeException("0", "4294967295");
    return static_cast<uint32_t>(m);
}

uint64_t LeadingUnsigned64(const std::string& text) {
    bool negative;
    uint64_t m;
    // The upper bound is the 64-bit overflow test inside leadingNumber.
    if (!leadingNumber(text, negative, m) || (negative && m))
        throw RangeException("0", "18446744073709551615");
    return m;
}

std::string HexText(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(octets.size() * 2);
    for (unsigned char c : octets) {
        // High nibble first: octet 0xA5 gives "A5".
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

std::string HexOctets(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            digits += c;
    std::string out;
    out.reserve(digits.size() / 2 + 1);
    size_t i = 0;
    // An odd count makes the first digit its own octet: "ABC" gives 0x0A, 0xBC.
    if (digits.size() % 2)
        out += static_cast<char>(hexDigit(digits[i++]));
    for (; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]));
    return out;
}

namespace {

// Decimal digits without printf: values are turned into text for every row a walk reads.
void appendNumber(std::string& text, unsigned long v, int width = 1) {
    char digits[20];
    char* p = digits + sizeof digits;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v || digits + sizeof digits - p < width);
    text.append(p, static_cast<size_t>(digits + sizeof digits - p));
}

}  // namespace

std::string TimeTicksText(uint32_t t) {
    // Example: 8712304 ticks is 1 day and 72304 ticks, giving "1 day 0:12:03.04".
    const unsigned long days = t / kTicksPerDay, rest = t % kTicksPerDay;
    std::string text;
    if (days == 1) {
        text = "1 day ";
    } else if (days > 1) {
        appendNumber(text, days);
        text += " days, ";
    }
    appendNumber(text, rest / 360000);
    text += ':';
    appendNumber(text, rest / 6000 % 60, 2);
    text += ':';
    appendNumber(text, rest / 100 % 60, 2);
    text += '.';
    appendNumber(text, rest % 100, 2);
    return text;
}

uint32_t ParseTimeTicks(const std::string& text) {
    uint64_t days = 0;
    size_t start = 0;
    // The digits just before "day" (blanks skipped) are the day count; scanning then resumes after
    // "day" or "days" and after the first comma. "2 days, 1:02:03.04" gives 2*8640000 + 372304 =
    // 17652304.
    const size_t mark = text.find("day");
    if (mark != std::string::npos) {
        size_t end = mark;
        while (end > 0 && text[end - 1] == ' ')
            --end;
        size_t begin = end;
        while (begin > 0 && isDigit(text[begin - 1]))
            --begin;
        days = digitsAt(text, begin);
        start = mark + 3;
        if (start < text.size() && text[start] == 's')
            ++start;
    }
    const size_t comma = text.find(',', start);
    if (comma != std::string::npos)
        start = comma + 1;

    // Each ":" takes the number before it as hours, then minutes; "." takes seconds before it
    // and hundredths after it.
    uint64_t fields[4] = {0, 0, 0, 0};  // hours, minutes, seconds, hundredths
    uint64_t number = 0;
    bool numberSeen = false;
    int colons = 0;
    size_t p = start;
    while (p < text.size()) {
        const char c = text[p];
        if (isDigit(c)) {
            number = digitsAt(text, p);
            numberSeen = true;
            continue;
        }
        ++p;
        if (c == ':') {
            // Only the first two colons fill hours and minutes; further colons are counted but
            // their numbers dropped.
            if (colons < 2)
                fields[colons] = number;
            ++colons;
            number = 0;
            numberSeen = false;
        } else if (c == '.') {
            fields[2] = number;
            fields[3] = digitsAt(text, p);
            numberSeen = false;
            break;
        }
    }
    // "h:mm:ss" without hundredths keeps its seconds.
    if (colons == 2 && numberSeen)
        fields[2] = number;

    const uint64_t total =
        days * kTicksPerDay + fields[0] * 360000 + fields[1] * 6000 + fields[2] * 100 + fields[3];
    // The largest accepted total is 4294967295 ticks; the exception shows the bounds as TimeTicks
    // texts.
    if (total > 0xFFFFFFFFull)
        throw RangeException(TimeTicksText(0), TimeTicksText(0xFFFFFFFFu));
    return static_cast<uint32_t>(total);
}

std::string IpText(const std::string& octets) {
    std::string text;
    for (size_t i = 0; i < 4; ++i) {
        if (i)
            text += '.';
        appendNumber(text, i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0);
    }
    return text;
}

bool ParseIpAddress(const std::string& text, std::string& octets) {
    octets.clear();
    size_t p = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (p >= text.size() || text[p] != '.')
                return false;
            ++p;
        }
        const size_t begin = p;
        unsigned v = 0;
        while (p < text.size() && isDigit(text[p]) && p - begin < 3)
            v = v * 10 + static_cast<unsigned>(text[p++] - '0');
        // Each part needs 1 to 3 digits and at most 255; a fourth digit makes the text invalid,
        // while leading zeros such as "010" are accepted.
        if (p == begin || v > 255 || (p < text.size() && isDigit(text[p])))
            return false;
        octets += static_cast<char>(v);
    }
    return p == text.size();
}

}  // namespace qsx::snmp
