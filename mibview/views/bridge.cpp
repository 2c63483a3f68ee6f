// Views of the Bridge module: the BRIDGE-MIB tables (RFC 4188).
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// Each entry gives an OID, a caption, a syntax and an access, and optionally an option list for an
// integer's values; the empty entry closes the list.
const NxSNMPVarDesc kBasePortTable[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.1.4.1.2", "Interface", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", syn_objectid, acc_readonly},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.1.4.1.5", "MTU Exceeded Discards", syn_counter, acc_readonly},
    {},
};

// MAC Address comes first, as the one key that the count of 1 covers below; only Status carries an
// option list.
const NxSNMPVarDesc kTpFdbTable[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "MAC Address", syn_macaddress, acc_readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", syn_integer, acc_readonly, &FdbStatusOptions},
    {},
};

// Only .1 to .5 of the port row are listed, and all of them are read-only.
const NxSNMPVarDesc kTpPortTable[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max Frame Size", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.4.1.3", "In Frames", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.4.4.1.4", "Out Frames", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.4.4.1.5", "In Discards", syn_counter, acc_readonly},
    {},
};

// Keys, read from the index: the address and the port it was received on (0: any port).
const NxSNMPVarDesc kStaticTable[] = {
    {"1.3.6.1.2.1.17.5.1.1.1", "MAC Address", syn_macaddress, acc_notaccess},
    {"1.3.6.1.2.1.17.5.1.1.2", "Receive Port", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.5.1.1.3", "Allowed To Go To", syn_octetstr, acc_readwrite},
    {"1.3.6.1.2.1.17.5.1.1.4", "Status", syn_integer, acc_readwrite, &StaticStatusOptions},
    {},
};

}  // namespace

std::vector<MibView> BridgeViews() {
    // Both pairs after the key count of /TBridge_StaticFilter name position 3, Status, one with
    // permanent and one with invalid.
    return {
        {.tag = "/TBridge_Port",
         .definition = mibview::TableView("PortTable1", "Bridge Port Table: ", kBasePortTable, 1),
         .pages = {{.interfaceRows = {1}}}},
        {.tag = "/TBridge_Forwarding",
         .definition = TableView("ForwardingTable1", "Forwarding Table: ", kTpFdbTable, 1)},
        {.tag = "/TBridge_TpPortInfo",
         .definition = TableView("PortCounters1", "Port Counters: ", kTpPortTable, 1)},
        {.tag = "/TBridge_StaticFilter",
         .definition = TableView("StaticTable1", "Static Table: ", kStaticTable, 2,
                                 {3, "permanent"}, {3, "invalid"})},
    };
}

}  // namespace qsx::mibview
