// Views of the Rmon module: Ethernet statistics, history, alarms and events (RFC 2819).
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// Columns of etherStatsEntry in MIB order, each giving the column's OID, caption, syntax and
// access; the empty entry at the end closes the list. The first column is the row key (keys = 1 in
// RmonViews). Status carries EntryStatusOptions so its integer shows by name. Counting from 0,
// Status is at position 20, the number paired with "invalid" in the Statistics view's delete
// status.
const NxSNMPVarDesc kEtherStatsTable[] = {
    {"1.3.6.1.2.1.16.1.1.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.2", "Data Source", syn_objectid, acc_readwrite},
    {"1.3.6.1.2.1.16.1.1.1.3", "Drop Events", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.4", "Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.5", "Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.6", "Broadcast Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.7", "Multicast Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.8", "CRC Align Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.9", "Undersize Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.10", "Oversize Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.11", "Fragments", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.12", "Jabbers", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.13", "Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.14", "64 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.15", "65-127 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.16", "128-255 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.17", "256-511 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.18", "512-1023 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.19", "1024-1518 Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.1.1.1.20", "Owner", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.1.1.1.21", "Status", syn_integer, acc_readwrite, &EntryStatusOptions},
    {},
};

// Control rows of the history group, keyed by Index alone. Data Source is position 1, the row
// RmonViews marks as an interface row on this page. Status is position 6 from 0, which matches {6,
// "invalid"} on the History Control page.
const NxSNMPVarDesc kHistoryControlTable[] = {
    {"1.3.6.1.2.1.16.2.1.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.2.1.1.2", "Data Source", syn_objectid, acc_readwrite},
    {"1.3.6.1.2.1.16.2.1.1.3", "Buckets Requested", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.2.1.1.4", "Buckets Granted", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.2.1.1.5", "Interval (s)", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.2.1.1.6", "Owner", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.2.1.1.7", "Status", syn_integer, acc_readwrite, &EntryStatusOptions},
    {},
};

// A bucket's values count what happened in its interval: they do not accumulate.
const NxSNMPVarDesc kEtherHistoryTable[] = {
    {"1.3.6.1.2.1.16.2.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.2", "Sample", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.3", "Interval Start", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.4", "Drop Events", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.5", "Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.6", "Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.7", "Broadcast Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.8", "Multicast Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.9", "CRC Align Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.10", "Undersize Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.11", "Oversize Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.12", "Fragments", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.13", "Jabbers", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.14", "Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.16.2.2.1.15", "Utilization (0.01%)", syn_integer, acc_readonly},
    {},
};

// Alarm rows keyed by Index. Sample Type and Startup Alarm show their integers through option
// lists, while Rising Event and Falling Event stay plain integers. Owner is at position 10 and
// Status at 11 counting from 0, so {11, "invalid"} on the Alarms page points at Status.
const NxSNMPVarDesc kAlarmTable[] = {
    {"1.3.6.1.2.1.16.3.1.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.3.1.1.2", "Interval (s)", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.3", "Variable", syn_objectid, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.4", "Sample Type", syn_integer, acc_readwrite, &SampleTypeOptions},
    {"1.3.6.1.2.1.16.3.1.1.5", "Value", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.3.1.1.6", "Startup Alarm", syn_integer, acc_readwrite, &StartupAlarmOptions},
    {"1.3.6.1.2.1.16.3.1.1.7", "Rising Threshold", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.8", "Falling Threshold", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.9", "Rising Event", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.10", "Falling Event", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.11", "Owner", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.3.1.1.12", "Status", syn_integer, acc_readwrite, &EntryStatusOptions},
    {},
};

// Event rows keyed by Index. Type is shown by name through EventTypeOptions. Status, at position 6
// from 0, is the column that the Events page's {6, "invalid"} names.
const NxSNMPVarDesc kEventTable[] = {
    {"1.3.6.1.2.1.16.9.1.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.9.1.1.2", "Description", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.9.1.1.3", "Type", syn_integer, acc_readwrite, &EventTypeOptions},
    {"1.3.6.1.2.1.16.9.1.1.4", "Community", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.9.1.1.5", "Last Time Sent", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.16.9.1.1.6", "Owner", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.16.9.1.1.7", "Status", syn_integer, acc_readwrite, &EntryStatusOptions},
    {},
};

// Keys: the event and the log entry.
const NxSNMPVarDesc kLogTable[] = {
    {"1.3.6.1.2.1.16.9.2.1.1", "Event", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.9.2.1.2", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.16.9.2.1.3", "Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.16.9.2.1.4", "Description", syn_displaystr, acc_readonly},
    {},
};

}  // namespace

// Three views: statistics as one table, and history and alarm/event as tabbed pages. The pages
// entries follow page order. For History, the first entry marks row 1 (Data Source) of the control
// page as an interface row, and the second turns rates off for the non-accumulating buckets.
// Statistics marks its Data Source the same way. AlarmEvent gives no entries, so MibView::Page
// returns the defaults (no interface rows, rates on) for all three of its pages. The Ethernet
// History and Log tables take 2 keys, so their first two columns together index a row.
std::vector<MibView> RmonViews() {
    return {
        {.tag = "/TRmon_Statistics",
         .definition = mibview::TableView("Statistics1", "RMON Statistics: ", kEtherStatsTable, 1,
                                          {}, {20, "invalid"}),
         .pages = {{.interfaceRows = {1}}}},
        {.tag = "/TRmon_History",
         .definition = mibview::PagesView(
             "History1", "RMON History: ",
             {mibview::TablePage(kHistoryControlTable, 1, "History Control", {}, {6, "invalid"}),
              TablePage(kEtherHistoryTable, 2, "Ethernet History")}),
         .pages = {{.interfaceRows = {1}}, {.rates = false}}},
        {.tag = "/TRmon_AlarmEvent",
         .definition = PagesView("AlarmEvent1", "RMON Alarm/Event: ",
                                 {TablePage(kAlarmTable, 1, "Alarms", {}, {11, "invalid"}),
                                  TablePage(kEventTable, 1, "Events", {}, {6, "invalid"}),
                                  TablePage(kLogTable, 2, "Log")})},
    };
}

}  // namespace qsx::mibview
