// Views of the EthernetLike module: dot3StatsTable (RFC 3635).
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// The entries follow neither OID order nor every column: Duplex (.19) is placed right after Index,
// and .12, .14, .15 and .17 are not listed. Duplex alone carries an option list, and every other
// column is a read-only counter.
const NxSNMPVarDesc kDot3StatsTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex", syn_integer, acc_readonly, &DuplexStatusOptions},
    {"1.3.6.1.2.1.10.7.2.1.2", "Alignment Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.4", "Single Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.6", "SQE Test Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.7", "Deferred Transmissions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.10", "Internal MAC Transmit Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.11", "Carrier Sense Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.16", "Internal MAC Receive Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.10.7.2.1.18", "Symbol Errors", syn_counter, acc_readonly},
    {},
};

}  // namespace

// The key count of 1 covers Index. The .interfaceRows {0} points at that same entry, position 0,
// since in this MIB dot3StatsIndex holds the interface's ifIndex.
std::vector<MibView> EthernetLikeViews() {
    // The module has this single view, and its tag ends with the table's MIB name.
    return {
        {.tag = "/TEthernetLike_dot3StatsTable",
         .definition =
             mibview::TableView("dot3Statistics1", "dot3 Statistics: ", kDot3StatsTable, 1),
         .pages = {{.interfaceRows = {0}}}},
    };
}

}  // namespace qsx::mibview
