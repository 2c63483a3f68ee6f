/*
 * Lists the time dialogs the menu can open, each with the name it is known by, a factory that
 * builds it and the variable tables it uses.
 */
#include "dialogs/time/time_index.h"

#include "dialogs/time/summer_time_form.h"
#include "dialogs/time/time_range_form.h"
#include "dialogs/time/time_variables.h"

namespace qsx::dialogs::timemgmt {

const std::vector<DialogEntry>& TimeDialogs() {
    static const std::vector<DialogEntry> entries = {
        {"TSummerTimeForm", &Create<TSummerTimeForm>, {&SummerTime}},
        {"TTimeRangeForm", &Create<TTimeRangeForm>, {&TimeRanges}},
    };
    return entries;
}

}  // namespace qsx::dialogs::timemgmt
