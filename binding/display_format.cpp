/*
 * Parses display-format conversions into FormatSpecifier records, and counts and cuts whole
 * formats. ParseSpecifier reads the "%", the kind letter, the delimiter of kind n, then the option
 * letters inside braces up to the closing brace, raising common catalogue entry 2 for every
 * malformed part. The kind's default range is set first, so that the "n" and "x" options override
 * it. FormatControlCount says how many edits a format binds, and SplitFormat cuts it into the
 * conversions that ParseSpecifier takes one at a time.
 */
#include "binding/display_format.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "snmp/catalogues.h"
#include "snmp/errors.h"

namespace qsx::binding {

namespace {

// strchr also finds the terminating zero of this string, so each lookup first rules out a '\0'
// character.
constexpr char kKinds[] = "shiufn";

[[noreturn]] void refuse() {
    throw qsx::snmp::CommonException(2, qsx::snmp::CatalogueText(qsx::snmp::Catalogue::Common, 2));
}

size_t runEnd(const std::string& s, size_t p, size_t end, const char* chars) {
    // The '\0' test is needed because strchr would report the terminating zero of chars as a
    // match.
    while (p < end && s[p] != '\0' && std::strchr(chars, s[p]))
        ++p;
    return p;
}

// The digits at p (at least one) as a signed 32-bit number; refused beyond it.
int32_t digitsAt(const std::string& s, size_t& p, size_t end) {
    // No sign is read; a run beyond 32 bits, e.g. "3000000000", makes from_chars fail, and the
    // specifier is refused.
    const size_t stop = runEnd(s, p, end, "0123456789");
    int32_t v = 0;
    if (stop == p || std::from_chars(s.data() + p, s.data() + stop, v).ec != std::errc())
        refuse();
    p = stop;
    return v;
}

// A bound: the longest run of "-0123456789.", which must read as one number.
double boundAt(const std::string& s, size_t& p, size_t end) {
    const size_t stop = runEnd(s, p, end, "-0123456789.");
    double v = 0;
    // The run must be read whole: "1-2" reads as 1 and stops at the "-", so it is refused rather
    // than cut short.
    const auto r = std::from_chars(s.data() + p, s.data() + stop, v);
    if (stop == p || r.ec != std::errc() || r.ptr != s.data() + stop)
        refuse();
    p = stop;
    return v;
}

void setDefaultRange(FormatSpecifier& f) {
    // Kind n shares the unsigned range because its numbers are compared as unsigned 32-bit
    // integers.
    switch (f.KindLetter) {
        case 'i':
            f.Minimum = std::numeric_limits<int32_t>::min();
            f.Maximum = std::numeric_limits<int32_t>::max();
            break;
        case 'u':
        case 'n':
            f.Minimum = 0;
            f.Maximum = std::numeric_limits<uint32_t>::max();
            break;
        case 'f':
            f.Minimum = -std::numeric_limits<double>::max();
            f.Maximum = std::numeric_limits<double>::max();
            break;
        default:  // s and h have no range
            break;
    }
}

}  // namespace

FormatSpecifier ParseSpecifier(const std::string& specifier) {
    const std::string& s = specifier;
    // "%i{n0x65535l5}" gives kind i, Minimum 0, Maximum 65535 and LengthLimit 5: "n" reads "0" up
    // to the "x", "x" reads "65535" up to the "l", and "l" reads 5 with no flag letters before the
    // brace.
    if (s.size() < 2 || s[0] != '%' || s[1] == '\0' || !std::strchr(kKinds, s[1]))
        refuse();
    FormatSpecifier f;
    f.KindLetter = s[1];
    setDefaultRange(f);
    size_t brace = 2;
    if (f.KindLetter == 'n') {
        if (s.size() < 3)
            refuse();
        // The delimiter is whatever third character follows, even "{"; "%n" alone is refused.
        f.Delimiter = s[2];
        brace = 3;
    }
    if (s.size() <= brace)
        return f;
    // The group must close at the very last character; "%s{}" is an empty group, and "%ix" is
    // refused.
    if (s[brace] != '{' || s.size() < brace + 2 || s.back() != '}')
        refuse();

    const size_t end = s.size() - 1;  // the closing brace
    size_t p = brace + 1;
    while (p < end) {
        const char option = s[p++];
        switch (option) {
            case 'e':
                if (p >= end)
                    refuse();
                f.NextChar = s[p++];
                break;
            case 'l':
                f.LengthLimit = digitsAt(s, p, end);
                // The flags are reset and then read from up to three letters directly after the
                // digits, e.g. "l12af" gives limit 12 and flags 3.
                f.Flags = 0;
                for (int look = 0; look < 3 && p < end; ++look, ++p) {
                    if (s[p] == 'a')
                        f.Flags += efAutoAdvance;
                    else if (s[p] == 'f')
                        f.Flags += efFixed;
                    else if (s[p] == 'n')
                        f.Flags += efNotEmpty;
                    else
                        break;
                }
                break;
            case 'n':
                f.Minimum = boundAt(s, p, end);
                break;
            case 'x':
                f.Maximum = boundAt(s, p, end);
                break;
            case 'w':
                f.Width = digitsAt(s, p, end);
                break;
            default:
                refuse();
        }
    }
    return f;
}

// Counts without parsing: "%i.%i.%i.%i" binds four edits.
int FormatControlCount(const std::string& format) {
    int count = 0;
    for (size_t i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && format[i + 1] != '\0' && std::strchr(kKinds, format[i + 1]))
            ++count;
    return count;
}

std::vector<std::string> SplitFormat(const std::string& format) {
    std::vector<std::string> specifiers;
    size_t begin = 0;
    // Starting at 1 keeps a leading "%" from making an empty first piece: "%i.%i" gives "%i." and
    // "%i".
    for (size_t i = 1; i <= format.size(); ++i)
        if (i == format.size() || format[i] == '%') {
            specifiers.push_back(format.substr(begin, i - begin));
            begin = i;
        }
    if (format.empty())
        specifiers.emplace_back();
    return specifiers;
}

}  // namespace qsx::binding
