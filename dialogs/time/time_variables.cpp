/*
 * Defines the summer time group and the time range table, giving each item its identifier, name,
 * syntax, access and, where it has one, an option list. It also defines the month, week and
 * weekday option lists. Last come the field layouts that the summer time form uses to split start
 * and end values into separate controls.
 */
#include "dialogs/time/time_variables.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::timemgmt {

namespace {

// The status names come from the header so other code can match the chosen text against them; the
// empty entry ends each table.
const NxOptionDesc kStatusTable[] = {{0, kDisable}, {1, kRepeating}, {2, kAnnual}, {}};
const NxOptionList SummerTimeStatus(kStatusTable);

const NxOptionDesc kMonthTable[] = {{1, "Jan"},  {2, "Feb"},  {3, "Mar"}, {4, "Apr"}, {5, "May"},
                                    {6, "Jun"},  {7, "Jul"},  {8, "Aug"}, {9, "Sep"}, {10, "Oct"},
                                    {11, "Nov"}, {12, "Dec"}, {}};
const NxOptionList Months(kMonthTable);

// 255 stands for the last week of the month, after weeks 1 to 4.
const NxOptionDesc kWeekTable[] = {{1, "1st"}, {2, "2nd"},    {3, "3rd"},
                                   {4, "4th"}, {255, "last"}, {}};
const NxOptionList Weeks(kWeekTable);

// Weekdays count from Sunday as 1, unlike the time range days, which run from Monday as bit 0.
const NxOptionDesc kWeekdayTable[] = {{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"},
                                      {5, "Thu"}, {6, "Fri"}, {7, "Sat"}, {}};
const NxOptionList Weekdays(kWeekdayTable);

// Each row is keyed by its SummerTimeItem, so a row's position matches the item the dialogs use to
// index it.
constexpr auto kSummerTimeRows = Ordered<SummerTimeItem>({
    {kSummerStatus,
     {"vendorMib.12.10.12.1", "Summer Time Status", syn_integer, acc_readwrite, &SummerTimeStatus}},
    {kSummerOffset, {"vendorMib.12.10.12.2", "Summer Time Offset", syn_integer, acc_readwrite}},
    {kRepeatStart,
     {"vendorMib.12.10.12.3", "Repeat Summer Time Start", syn_octetstr, acc_readwrite}},
    {kRepeatEnd, {"vendorMib.12.10.12.4", "Repeat Summer Time End", syn_octetstr, acc_readwrite}},
    {kAnnualStart,
     {"vendorMib.12.10.12.5", "Annual Summer Time Start", syn_octetstr, acc_readwrite}},
    {kAnnualEnd, {"vendorMib.12.10.12.6", "Annual Summer Time End", syn_octetstr, acc_readwrite}},
});

// The name is not accessible and only identifies the row, which is why the time range form refuses
// an add without one.
constexpr auto kTimeRangeRows = Ordered<TimeRangeItem>({
    {kRangeName, {"vendorMib.12.50.3.1.1.1", "Time Range Name", syn_displaystr, acc_notaccess}},
    {kRangeDays, {"vendorMib.12.50.3.1.1.2", "Time Range Select Days", syn_bitstr, acc_readwrite}},
    {kRangeStart,
     {"vendorMib.12.50.3.1.1.3", "Time Range Start Time", syn_displaystr, acc_readwrite}},
    {kRangeEnd, {"vendorMib.12.50.3.1.1.4", "Time Range End Time", syn_displaystr, acc_readwrite}},
    {kRangeStatus,
     {"vendorMib.12.50.3.1.1.5", "Time Range Status", syn_integer, acc_readwrite, &catalog::RS}},
});

}  // namespace

const VarTable SummerTime{"Summer time", kSummerTimeRows.data(), SVT_SV, 0};
const VarTable TimeRanges{"Time ranges", kTimeRangeRows.data(), MVT_UMV, 1};

// Fields are listed in the order the row shows them, not in octet order. For example, the month is
// shown first but read from octet 3, and the weekday is syn_uint16, so it spans octets 1 and 2.
const std::vector<ValueField> RepeatingFields = {
    {ValueField::Month, 3, syn_uint8, &Months, nullptr},
    {ValueField::Week, 0, syn_uint8, &Weeks, nullptr},
    {ValueField::Weekday, 1, syn_uint16, &Weekdays, nullptr},
    {ValueField::Hour, 4, syn_uint8, nullptr, "Hour"},
    {ValueField::Minute, 5, syn_uint8, nullptr, "Minute"},
};

// A field with options becomes a choice, and one with a hint becomes an edit. The annual layout
// uses octets 0 to 3 in display order.
const std::vector<ValueField> AnnualFields = {
    {ValueField::Day, 0, syn_uint8, nullptr, "Day"},
    {ValueField::Month, 1, syn_uint8, &Months, nullptr},
    {ValueField::Hour, 2, syn_uint8, nullptr, "Hour"},
    {ValueField::Minute, 3, syn_uint8, nullptr, "Minute"},
};

}  // namespace qsx::dialogs::timemgmt
