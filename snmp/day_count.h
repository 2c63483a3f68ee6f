// Day counts: a date and time as a 64-bit floating-point number of days since 30 December
// 1899, the fraction being the time of day (the bcdatetime syntax's raw form).
#pragma once

#include <string>

namespace qsx::snmp {

struct DayTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Raises -518 for an impossible date or time, or a year outside 1 to 9999.
double DayCount(const DayTime& t);
// Raises -518 for a count that is not finite or lies outside the years 1 to 9999.
DayTime DayTimeOf(double dayCount);

// "yyyy/mm/dd hh:nn:ss am" with the 12-hour clock.
std::string DayCountText(double dayCount);
// Reads "y/m/d", optionally followed by "h:n" or "h:n:s" and then by "am" or "pm" (any case;
// without it the hour is 0 to 23). Anything else raises -518.
double ParseDayCountText(const std::string& text);

}  // namespace qsx::snmp
