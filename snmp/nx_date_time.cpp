/*
 * Converts DateAndTime values between their 11 wire octets and the text "y-m-d,h:m:s.d" with an
 * optional signed "h:m" offset. FromText reads numbers with scanNumbers, trying a '+' offset, then
 * a '-' offset, then no offset. It checks each field against its octet range before storing it.
 * Text and Octets write the fields back out.
 */
#include "snmp/nx_date_time.h"

#include <cctype>
#include <cstdio>

#include "snmp/value_text.h"

namespace {

// Reads numbers as "%d" of sscanf would (blanks, a sign, digits) between literal characters of
// the format; returns how many numbers were read before the first mismatch. Magnitudes are
// capped, which keeps them out of every field's range.
int scanNumbers(const std::string& text, const char* format, long* out) {
    // Digits past the cap are read but no longer added. A long run such as 99999999 stays below
    // ten million, cannot overflow, and then fails the range check.
    constexpr long kCap = 1000000;
    size_t p = 0;
    int count = 0;
    for (const char* f = format; *f; ++f) {
        if (*f != '%') {
            if (p >= text.size() || text[p] != *f)
                return count;
            ++p;
            continue;
        }
        // Only %d is understood: the byte after '%' is skipped unread.
        ++f;  // the 'd' of "%d"
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
            ++p;
        const bool negative = p < text.size() && text[p] == '-';
        if (p < text.size() && (text[p] == '-' || text[p] == '+'))
            ++p;
        if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p])))
            return count;
        long v = 0;
        for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p)
            if (v < kCap)
                v = v * 10 + (text[p] - '0');
        out[count++] = negative ? -v : v;
    }
    return count;
}

uint8_t octetField(long v) {
    if (v < 0 || v > 255)
        throw qsx::snmp::RangeException("0", "255");
    return static_cast<uint8_t>(v);
}

}  // namespace

NxDateTime NxDateTime::FromOctets(const std::string& octets) {
    // Missing octets read as 0. The year is big-endian, so the octets 0x01 0x02 give 258.
    auto o = [&](size_t i) -> uint8_t {
        return i < octets.size() ? static_cast<uint8_t>(octets[i]) : 0;
    };
    NxDateTime d;
    d.year = static_cast<uint16_t>(o(0) << 8 | o(1));
    d.month = o(2);
    d.day = o(3);
    d.hour = o(4);
    d.minutes = o(5);
    d.seconds = o(6);
    d.deciSeconds = o(7);
    d.direction = static_cast<char>(o(8));
    d.utcHours = o(9);
    d.utcMinutes = o(10);
    return d;
}

NxDateTime NxDateTime::FromText(const std::string& text) {
    long f[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    char direction = '+';
    // A text whose offset is missing or negative fails this scan. "1-2-3,4:5:6.7,+8" reads 8
    // numbers here and 7 in the '-' scan.
    if (scanNumbers(text, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", f) != 9) {
        if (scanNumbers(text, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", f) == 9) {
            direction = '-';
        } else {
            // Cleared because a failed scan may have filled offset fields: for the text above,
            // f[7] would stay 8. The final scan reads 7 fields, so the result has no offset.
            for (long& v : f)
                v = 0;
            scanNumbers(text, "%d-%d-%d,%d:%d:%d.%d", f);
        }
    }
    if (f[0] < 0 || f[0] > 65535)
        throw qsx::snmp::RangeException("0", "65535");
    NxDateTime d;
    d.year = static_cast<uint16_t>(f[0]);
    d.month = octetField(f[1]);
    d.day = octetField(f[2]);
    d.hour = octetField(f[3]);
    d.minutes = octetField(f[4]);
    d.seconds = octetField(f[5]);
    d.deciSeconds = octetField(f[6]);
    d.direction = direction;
    d.utcHours = octetField(f[7]);
    d.utcMinutes = octetField(f[8]);
    return d;
}

std::string NxDateTime::Text() const {
    char buf[96];
    int n = snprintf(buf, sizeof buf, "%d-%d-%d,%d:%d:%d.%d", year, month, day, hour, minutes,
                     seconds, deciSeconds);
    // A zero offset is left out. So is one whose direction byte, taken from FromOctets, is neither
    // '+' nor '-'.
    if ((utcHours || utcMinutes) && (direction == '+' || direction == '-'))
        snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ",%c%d:%d", direction, utcHours,
                 utcMinutes);
    return buf;
}

std::string NxDateTime::Octets() const {
    // Uses the same layout FromOctets reads, so FromOctets(d.Octets()) gives back d's fields.
    const uint8_t o[kOctets] = {static_cast<uint8_t>(year >> 8),
                                static_cast<uint8_t>(year & 0xFF),
                                month,
                                day,
                                hour,
                                minutes,
                                seconds,
                                deciSeconds,
                                static_cast<uint8_t>(direction),
                                utcHours,
                                utcMinutes};
    return std::string(reinterpret_cast<const char*>(o), kOctets);
}
