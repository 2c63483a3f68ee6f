/*
 * Converts between calendar fields and day counts, doubles whose whole part counts days from day 0
 * and whose fraction is the time of day. It also converts between counts and "yyyy/mm/dd hh:nn:ss
 * am" text. DayCount checks every field, then adds a civil day number to a millisecond fraction.
 * DayTimeOf reverses this, rounding to the millisecond. The text functions go through these two,
 * so an impossible field or a year outside 1 to 9999 raises the same library error however it
 * arrives.
 */
#include "snmp/day_count.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "snmp/errors.h"

namespace qsx::snmp {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Day counts of 0001-01-01 and 9999-12-31.
constexpr int64_t kFirstDay = -693593, kLastDay = 2958465;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as months of the previous year, so the leap day falls at the end
    // of a year. The era division rounds toward minus infinity for negative years. Tracing the
    // Unix epoch through these steps gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil, starting from the same March-based year. The month test at the end
// moves January and February back into their calendar year.
void civilFromDays(int64_t z, DayTime& t) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
}

// 1899-12-30 is day 0; 1970-01-01 is day 25569.
constexpr int64_t kUnixDay = 25569;

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gives 1900 no leap day and 2000 one.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

[[noreturn]] void badValue() {
    RaiseLibraryError(errBadPartialValue);
}

// Reads up to 9 digits at p; false when there is none.
bool number(const std::string& s, size_t& p, int& v) {
    // Reading at most nine digits keeps v within an int. A tenth digit stays unread and then fails
    // at the next literal or at the final end-of-text check.
    const size_t begin = p;
    v = 0;
    for (; p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])) && p - begin < 9; ++p)
        v = v * 10 + (s[p] - '0');
    return p > begin;
}

bool literal(const std::string& s, size_t& p, char c) {
    if (p >= s.size() || s[p] != c)
        return false;
    ++p;
    return true;
}

void skipBlanks(const std::string& s, size_t& p) {
    while (p < s.size() && s[p] == ' ')
        ++p;
}

}  // namespace

double DayCount(const DayTime& t) {
    // The day is checked against its own month and year, so a 29 February in a year without a leap
    // day raises.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59 || t.millisecond < 0 || t.millisecond > 999)
        badValue();
    const int64_t days = daysFromCivil(t.year, t.month, t.day) + kUnixDay;
    const double time = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000.0 + t.millisecond;
    const double fraction = time / kMsPerDay;
    // Before day 0 the fraction still counts forward from midnight: -1.25 is 29 December, 6:00.
    return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

DayTime DayTimeOf(double dayCount) {
    // The bounds are exclusive, so a fraction of the first or last day still passes: trunc brings
    // it onto kFirstDay or kLastDay.
    if (!std::isfinite(dayCount) || dayCount <= static_cast<double>(kFirstDay - 1) ||
        dayCount >= static_cast<double>(kLastDay + 1))
        badValue();
    const double whole = std::trunc(dayCount);
    // A time that rounds to the next midnight stays in its own day.
    const int64_t ms =
        std::min<int64_t>(std::llround(std::fabs(dayCount - whole) * kMsPerDay), kMsPerDay - 1);
    DayTime t;
    civilFromDays(static_cast<int64_t>(whole) - kUnixDay, t);
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

std::string DayCountText(double dayCount) {
    const DayTime t = DayTimeOf(dayCount);
    // Hour 0 prints as 12 am, 12 as 12 pm and 13 as 1 pm.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[64];
    snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d %s", t.year, t.month, t.day, hour12,
             t.minute, t.second, t.hour < 12 ? "am" : "pm");
    return buf;
}

double ParseDayCountText(const std::string& text) {
    DayTime t;
    size_t p = 0;
    skipBlanks(text, p);
    if (!number(text, p, t.year) || !literal(text, p, '/') || !number(text, p, t.month) ||
        !literal(text, p, '/') || !number(text, p, t.day))
        badValue();
    skipBlanks(text, p);
    // The time is optional: a date alone keeps the zero hour, minute and second, which is
    // midnight.
    if (number(text, p, t.hour)) {
        if (!literal(text, p, ':') || !number(text, p, t.minute))
            badValue();
        // Seconds are optional too; a colon with no digits after it raises.
        if (literal(text, p, ':') && !number(text, p, t.second))
            badValue();
        skipBlanks(text, p);
        // Any two characters whose second one is m must be am or pm with an hour from 1 to 12.
        // Then 12 am becomes 0, 12 pm stays 12 and 1 pm becomes 13.
        if (p + 2 <= text.size() && std::tolower(static_cast<unsigned char>(text[p + 1])) == 'm') {
            const char half = static_cast<char>(std::tolower(static_cast<unsigned char>(text[p])));
            if ((half != 'a' && half != 'p') || t.hour < 1 || t.hour > 12)
                badValue();
            t.hour = t.hour % 12 + (half == 'p' ? 12 : 0);
            p += 2;
        }
        skipBlanks(text, p);
    }
    // Only spaces are skipped, so any other trailing character raises.
    if (p != text.size())
        badValue();
    // The ranges are checked here, so a 30th of February or hour 24 raises only at this point.
    return DayCount(t);
}

}  // namespace qsx::snmp
