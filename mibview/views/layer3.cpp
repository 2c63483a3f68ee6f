// Views of the Layer3 module: OSPF (RFC 1850), multicast routing (RFC 2932), DVMRP (the IETF
// draft's experimental MIB) and PIM (RFC 2934).
#include "catalog/option_lists.h"
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// These are the scalars of the OSPF general group, .1 to .14 in order, for ScalarView, so no key
// count applies and .15 onward are not listed. TruthOptions serves every TruthValue entry here,
// while Admin Status has its own list. External LSDB Limit, Multicast Extensions and Exit Overflow
// Interval are read-write but carry no option list.
const NxSNMPVarDesc kOspfGeneralGroup[] = {
    {"1.3.6.1.2.1.14.1.1", "Router ID", syn_ipaddress, acc_readwrite},
    {"1.3.6.1.2.1.14.1.2", "Admin Status", syn_integer, acc_readwrite, &OspfAdminStatusOptions},
    {"1.3.6.1.2.1.14.1.3", "Version", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.14.1.4", "Area Border Router", syn_integer, acc_readonly, &TruthOptions},
    {"1.3.6.1.2.1.14.1.5", "AS Boundary Router", syn_integer, acc_readwrite, &TruthOptions},
    {"1.3.6.1.2.1.14.1.6", "External LSAs", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.14.1.7", "External LSA Checksum Sum", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.14.1.8", "TOS Support", syn_integer, acc_readwrite, &TruthOptions},
    {"1.3.6.1.2.1.14.1.9", "Originated New LSAs", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.14.1.10", "Received New LSAs", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.14.1.11", "External LSDB Limit", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.14.1.12", "Multicast Extensions", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.14.1.13", "Exit Overflow Interval", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.14.1.14", "Demand Extensions", syn_integer, acc_readwrite, &TruthOptions},
    {},
};

// Keys: the neighbour's address and its address-less index.
const NxSNMPVarDesc kOspfNbrTable[] = {
    {"1.3.6.1.2.1.14.10.1.1", "IP Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.2", "Address-less Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.3", "Router ID", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.4", "Options", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.5", "Priority", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.14.10.1.6", "State", syn_integer, acc_readonly, &OspfNbrStateOptions},
    {"1.3.6.1.2.1.14.10.1.7", "Events", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.8", "Retransmission Queue", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.14.10.1.10", "Permanence", syn_integer, acc_readonly, &OspfPermanenceOptions},
    {"1.3.6.1.2.1.14.10.1.11", "Hello Suppressed", syn_integer, acc_readonly, &TruthOptions},
    {},
};

// These are the two scalars of the General page. The MIB gives ipMRouteEnable the values
// enabled(1) and disabled(2), as it gives snmpEnableAuthenTraps, and SnmpAuthenTrapsOptions is
// reused for it. Routes is ipMRouteEntryCount, a gauge rather than a counter.
const NxSNMPVarDesc kIpMRouteGroup[] = {
    {"1.3.6.1.2.1.83.1.1.1", "Multicast Routing", syn_integer, acc_readwrite,
     &SnmpAuthenTrapsOptions},
    {"1.3.6.1.2.1.83.1.1.7", "Routes", syn_guage, acc_readonly},
    {},
};

// Keys: the group, the source and the source mask.
const NxSNMPVarDesc kIpMRouteTable[] = {
    {"1.3.6.1.2.1.83.1.1.2.1.1", "Group", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.2", "Source", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.3", "Source Mask", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.4", "Upstream Neighbor", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.5", "In Interface", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.6", "Up Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.7", "Expires In", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.8", "Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.9", "Wrong Interface Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.10", "Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.11", "Protocol", syn_integer, acc_readonly, &MRouteProtocolOptions},
    {},
};

// The DVMRP tables sit under 1.3.6.1.3.62, the experimental branch, and PIM sits under
// 1.3.6.1.3.61. Interface is the one key here: it is not accessible, it is counted by the 1 below,
// and the page's .interfaceRows {0} points at it. Status takes catalog::RS, as do the PIM
// interface and candidate-RP status columns. Everything after the key is read-only.
const NxSNMPVarDesc kDvmrpInterfaceTable[] = {
    {"1.3.6.1.3.62.1.1.2.1.1", "Interface", syn_integer, acc_notaccess},
    {"1.3.6.1.3.62.1.1.2.1.2", "Local Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.62.1.1.2.1.3", "Metric", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.2.1.4", "Status", syn_integer, acc_readonly, &catalog::RS},
    {"1.3.6.1.3.62.1.1.2.1.5", "Bad Packets Received", syn_counter, acc_readonly},
    {"1.3.6.1.3.62.1.1.2.1.6", "Bad Routes Received", syn_counter, acc_readonly},
    {"1.3.6.1.3.62.1.1.2.1.7", "Routes Sent", syn_counter, acc_readonly},
    {},
};

// Keys: the interface and the neighbour's address.
const NxSNMPVarDesc kDvmrpNeighborTable[] = {
    {"1.3.6.1.3.62.1.1.3.1.1", "Interface", syn_integer, acc_notaccess},
    {"1.3.6.1.3.62.1.1.3.1.2", "Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.62.1.1.3.1.3", "Up Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.4", "Expires In", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.5", "Generation ID", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.6", "Major Version", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.7", "Minor Version", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.9", "Routes Received", syn_counter, acc_readonly},
    {"1.3.6.1.3.62.1.1.3.1.12", "State", syn_integer, acc_readonly, &DvmrpNeighborStateOptions},
    {},
};

// Keys: the source and its mask.
const NxSNMPVarDesc kDvmrpRouteTable[] = {
    {"1.3.6.1.3.62.1.1.4.1.1", "Source", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.62.1.1.4.1.2", "Source Mask", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.62.1.1.4.1.3", "Upstream Neighbor", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.62.1.1.4.1.4", "Interface", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.4.1.5", "Metric", syn_integer, acc_readonly},
    {"1.3.6.1.3.62.1.1.4.1.6", "Expires In", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.62.1.1.4.1.7", "Up Time", syn_timeticks, acc_readonly},
    {},
};

// Interface, at position 0, is the one key and is what .interfaceRows {0} points at. Mode uses
// PimModeOptions, which it shares with the neighbour table. Mode, the two intervals and the BSR
// preference are the read-write columns; Address, Mask, Designated Router and Status are
// read-only.
const NxSNMPVarDesc kPimInterfaceTable[] = {
    {"1.3.6.1.3.61.1.1.2.1.1", "Interface", syn_integer, acc_notaccess},
    {"1.3.6.1.3.61.1.1.2.1.2", "Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.61.1.1.2.1.3", "Mask", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.61.1.1.2.1.4", "Mode", syn_integer, acc_readwrite, &PimModeOptions},
    {"1.3.6.1.3.61.1.1.2.1.5", "Designated Router", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.61.1.1.2.1.6", "Hello Interval (s)", syn_integer, acc_readwrite},
    {"1.3.6.1.3.61.1.1.2.1.7", "Status", syn_integer, acc_readonly, &catalog::RS},
    {"1.3.6.1.3.61.1.1.2.1.8", "Join/Prune Interval (s)", syn_integer, acc_readwrite},
    {"1.3.6.1.3.61.1.1.2.1.9", "Candidate BSR Preference", syn_integer, acc_readwrite},
    {},
};

// Here the key is the neighbour's Address, position 0 and the only column that is not accessible,
// so the key count is 1. Interface, at position 1, is what the page's .interfaceRows {1} points
// at. Mode reuses PimModeOptions, but read-only this time.
const NxSNMPVarDesc kPimNeighborTable[] = {
    {"1.3.6.1.3.61.1.1.3.1.1", "Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.3.1.2", "Interface", syn_integer, acc_readonly},
    {"1.3.6.1.3.61.1.1.3.1.3", "Up Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.61.1.1.3.1.4", "Expires In", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.61.1.1.3.1.5", "Mode", syn_integer, acc_readonly, &PimModeOptions},
    {},
};

// Keys: the group and the rendezvous point.
const NxSNMPVarDesc kPimRPTable[] = {
    {"1.3.6.1.3.61.1.1.5.1.1", "Group", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.5.1.2", "RP Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.5.1.3", "State", syn_integer, acc_readonly, &PimRPStateOptions},
    {"1.3.6.1.3.61.1.1.5.1.4", "State Timer", syn_timeticks, acc_readonly},
    {"1.3.6.1.3.61.1.1.5.1.5", "Last Change", syn_timeticks, acc_readonly},
    {},
};

// Keys: the component, the group, its mask and the rendezvous point.
const NxSNMPVarDesc kPimRPSetTable[] = {
    {"1.3.6.1.3.61.1.1.6.1.6", "Component", syn_integer, acc_notaccess},
    {"1.3.6.1.3.61.1.1.6.1.1", "Group", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.6.1.2", "Group Mask", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.6.1.3", "RP Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.6.1.4", "Hold Time (s)", syn_integer, acc_readonly},
    {"1.3.6.1.3.61.1.1.6.1.5", "Expires In", syn_timeticks, acc_readonly},
    {},
};

// Keys: the group and its mask.
const NxSNMPVarDesc kPimCandidateRPTable[] = {
    {"1.3.6.1.3.61.1.1.11.1.1", "Group", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.11.1.2", "Group Mask", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.3.61.1.1.11.1.3", "RP Address", syn_ipaddress, acc_readwrite},
    {"1.3.6.1.3.61.1.1.11.1.4", "Status", syn_integer, acc_readwrite, &catalog::RS},
    {},
};

}  // namespace

// ScalarPage takes a group and a page caption; TablePage puts the key count between them and may
// take two column-value pairs after. In every PagesView, .pages holds one entry per page, in the
// same order as the pages. /TLayer3_IPM gives the scalar General page {} and the Routes page {4},
// which is In Interface. /TLayer3_DVMRP points at Interface in each of its three tables, at
// positions 0, 0 and 3. /TLayer3_PIM points at positions 0 and 1, Interface in both.
std::vector<MibView> Layer3Views() {
    // The key counts match the Keys comments above: 2 for the OSPF neighbours, 3 for the multicast
    // routes, 2 for the DVMRP neighbours and routes, and 4 for the RP set. The RP set list puts
    // Component (.6) first so that the four keys lead. /TLayer3_RendezvousPoints sets no .pages.
    // Its Candidate RPs page is the only page in this file that takes pairs, both naming position
    // 3, Status, with createAndGo and destroy. The OSPF neighbour list skips .9.
    return {
        {.tag = "/TLayer3_OSPF",
         .definition = mibview::ScalarView("OSPFGeneral1", "OSPF General: ", kOspfGeneralGroup)},
        {.tag = "/TLayer3_Neighbor",
         .definition =
             mibview::TableView("NeighborInfo1", "OSPF Neighbor Info: ", kOspfNbrTable, 2)},
        {.tag = "/TLayer3_IPM",
         .definition = mibview::PagesView("IpMroute1", "IP Multicast Routing: ",
                                          {mibview::ScalarPage(kIpMRouteGroup, "General"),
                                           mibview::TablePage(kIpMRouteTable, 3, "Routes")}),
         .pages = {{}, {.interfaceRows = {4}}}},
        {.tag = "/TLayer3_DVMRP",
         .definition = PagesView("DVMRP1", "DVMRP: ",
                                 {TablePage(kDvmrpInterfaceTable, 1, "Interfaces"),
                                  TablePage(kDvmrpNeighborTable, 2, "Neighbors"),
                                  TablePage(kDvmrpRouteTable, 2, "Routes")}),
         .pages = {{.interfaceRows = {0}}, {.interfaceRows = {0}}, {.interfaceRows = {3}}}},
        {.tag = "/TLayer3_PIM",
         .definition = PagesView("PIMInfo1", "PIM Info: ",
                                 {TablePage(kPimInterfaceTable, 1, "Interfaces"),
                                  TablePage(kPimNeighborTable, 1, "Neighbors")}),
         .pages = {{.interfaceRows = {0}}, {.interfaceRows = {1}}}},
        {.tag = "/TLayer3_RendezvousPoints",
         .definition = PagesView(
             "RendezvousPointsInfo1", "Rendezvous Points Info: ",
             {TablePage(kPimRPTable, 2, "RP Table"), TablePage(kPimRPSetTable, 4, "RP Set"),
              TablePage(kPimCandidateRPTable, 2, "Candidate RPs", {3, "createAndGo"},
                        {3, "destroy"})})},
    };
}

}  // namespace qsx::mibview
