// The variables of the time dialogs: the summer time group with the fields inside its start
// and end values, and the time range table, with the position of each item in its list.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::timemgmt {

// Daylight-saving time: recurring on a weekday of a week of a month, or on fixed dates.
extern const VarTable SummerTime;
enum SummerTimeItem {
    kSummerStatus,
    kSummerOffset,
    kRepeatStart,
    kRepeatEnd,
    kAnnualStart,
    kAnnualEnd
};
inline constexpr char kDisable[] = "disable";
inline constexpr char kRepeating[] = "repeating";
inline constexpr char kAnnual[] = "annual";

// One field inside a start or end value: a choice of an option list, or a number typed with
// its hint. Fields are listed in the order they stand in their row.
struct ValueField {
    enum Role : uint8_t { Week, Weekday, Month, Day, Hour, Minute };
    Role role;
    int offset;  // of its octets in the value
    uint32_t syntax;
    const NxOptionList* options;  // a choice; none: an edit
    const char* hint;
};
// A repeating value: week 1 (octet 0), weekday 2 (octets 1 and 2), month 3, hour 4, minute 5.
extern const std::vector<ValueField> RepeatingFields;
// An annual value: day 1 (octet 0), month 2, hour 3, minute 4.
extern const std::vector<ValueField> AnnualFields;

// Named weekly time ranges that access rules refer to.
extern const VarTable TimeRanges;
enum TimeRangeItem { kRangeName, kRangeDays, kRangeStart, kRangeEnd, kRangeStatus };
// Monday to Sunday, then a "None" bit no box shows.
inline constexpr char kWeekdayBits[] = "0,1,2,3,4,5,6,7";

}  // namespace qsx::dialogs::timemgmt
