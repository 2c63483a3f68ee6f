// Views of the MIB module: the MIB-II groups and tables (RFC 1213) and the IP-FORWARD table.
#include "catalog/option_lists.h"
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// These are the system group scalars .1 to .7 in order, for the /TMIB_Info ScalarView below.
// Contact, Name and Location are the read-write entries. Object ID holds an OID value and Up Time
// a time-ticks value, and no entry has an option list.
const NxSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.1.2", "Object ID", syn_objectid, acc_readonly},
    {"1.3.6.1.2.1.1.3", "Up Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.1.6", "Location", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.1.7", "Services", syn_integer, acc_readonly},
    {},
};

// These are the first nine ifTable columns in OID order, with Index as the one key. Type, Admin
// Status and Oper Status each carry an option list, and Admin Status is the only read-write entry.
const NxSNMPVarDesc kIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.3", "Type", syn_integer, acc_readonly, &IfTypeOptions},
    {"1.3.6.1.2.1.2.2.1.4", "MTU", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.6", "Physical Address", syn_macaddress, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", syn_integer, acc_readwrite, &IfAdminStatusOptions},
    {"1.3.6.1.2.1.2.2.1.8", "Oper Status", syn_integer, acc_readonly, &IfOperStatusOptions},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", syn_timeticks, acc_readonly},
    {},
};

// Index repeats the ifTable OID above, so each counter row starts with its interface index;
// /TMIB_IFCounters points at it with .interfaceRows {0}. Then come the counters .10 to .20, with
// .15 not listed. In and Out each give octets, unicast, non-unicast, discards and errors.
const NxSNMPVarDesc kIfCounters[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.11", "In Unicast", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.12", "In Non-Unicast", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.16", "Out Octets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.17", "Out Unicast", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.18", "Out Non-Unicast", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", syn_counter, acc_readonly},
    {},
};

const NxSNMPVarDesc kIpGroup[] = {
    {"1.3.6.1.2.1.4.1", "Forwarding", syn_integer, acc_readwrite, &IpForwardingOptions},
    {"1.3.6.1.2.1.4.2", "Default TTL", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.4.3", "In Receives", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.4", "In Header Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.5", "In Address Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.6", "Forwarded Datagrams", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.7", "In Unknown Protocols", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.8", "In Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.9", "In Delivers", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.10", "Out Requests", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.11", "Out Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.12", "Out No Routes", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.13", "Reassembly Timeout", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.4.14", "Reassembly Required", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.15", "Reassembled", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.16", "Reassembly Failures", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.17", "Fragmented", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.18", "Fragmentation Failures", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.4.19", "Fragments Created", syn_counter, acc_readonly},
    {},
};

// The columns follow no OID order: Destination (.1), Mask (.11) and Next Hop (.7) come first, then
// Interface (.2) at position 3, which /TMIB_IPRouting points at with .interfaceRows {3}. The key
// count of 1 covers Destination only. Every column but Protocol is read-write, and Protocol shares
// IpRouteProtoOptions with the CIDR table's Protocol.
const NxSNMPVarDesc kIpRouteTable[] = {
    {"1.3.6.1.2.1.4.21.1.1", "Destination", syn_ipaddress, acc_readwrite},
    {"1.3.6.1.2.1.4.21.1.11", "Mask", syn_ipaddress, acc_readwrite},
    {"1.3.6.1.2.1.4.21.1.7", "Next Hop", syn_ipaddress, acc_readwrite},
    {"1.3.6.1.2.1.4.21.1.2", "Interface", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.4.21.1.8", "Type", syn_integer, acc_readwrite, &IpRouteTypeOptions},
    {"1.3.6.1.2.1.4.21.1.9", "Protocol", syn_integer, acc_readonly, &IpRouteProtoOptions},
    {"1.3.6.1.2.1.4.21.1.10", "Age", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.4.21.1.3", "Metric 1", syn_integer, acc_readwrite},
    {},
};

// Keys, read from the index: destination, mask, TOS and next hop.
const NxSNMPVarDesc kIpCidrRouteTable[] = {
    {"1.3.6.1.2.1.4.24.4.1.1", "Destination", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.4.24.4.1.2", "Mask", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.4.24.4.1.3", "TOS", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.4.24.4.1.4", "Next Hop", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.4.24.4.1.5", "Interface", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.4.24.4.1.6", "Type", syn_integer, acc_readwrite, &IpCidrRouteTypeOptions},
    {"1.3.6.1.2.1.4.24.4.1.7", "Protocol", syn_integer, acc_readonly, &IpRouteProtoOptions},
    {"1.3.6.1.2.1.4.24.4.1.11", "Metric 1", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.4.24.4.1.16", "Status", syn_integer, acc_readwrite, &catalog::RS},
    {},
};

// Address is the one key. Interface, at position 1, is what /TMIB_IPAddress points at with
// .interfaceRows {1}. Broadcast is read as an integer, and every column is read-only.
const NxSNMPVarDesc kIpAddrTable[] = {
    {"1.3.6.1.2.1.4.20.1.1", "Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.4.20.1.2", "Interface", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.4.20.1.3", "Mask", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.4.20.1.4", "Broadcast", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.4.20.1.5", "Reassembly Max Size", syn_integer, acc_readonly},
    {},
};

// These are all 26 ICMP group scalars, .1 to .26 in order, and every one is a read-only counter.
// In and Out each have the same thirteen captions after the prefix.
const NxSNMPVarDesc kIcmpGroup[] = {
    {"1.3.6.1.2.1.5.1", "In Messages", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.2", "In Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.3", "In Destination Unreachable", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.4", "In Time Exceeded", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.5", "In Parameter Problems", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.6", "In Source Quenches", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.7", "In Redirects", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.8", "In Echos", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.9", "In Echo Replies", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.10", "In Timestamps", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.11", "In Timestamp Replies", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.12", "In Address Masks", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.13", "In Address Mask Replies", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.14", "Out Messages", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.15", "Out Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.16", "Out Destination Unreachable", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.17", "Out Time Exceeded", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.18", "Out Parameter Problems", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.19", "Out Source Quenches", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.20", "Out Redirects", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.21", "Out Echos", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.22", "Out Echo Replies", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.23", "Out Timestamps", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.24", "Out Timestamp Replies", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.25", "Out Address Masks", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.5.26", "Out Address Mask Replies", syn_counter, acc_readonly},
    {},
};

// These are the four UDP counters .1 to .4; udpTable, at .5, has no array and no view in this
// file.
const NxSNMPVarDesc kUdpGroup[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.7.2", "No Ports", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.7.3", "In Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", syn_counter, acc_readonly},
    {},
};

// These are the SNMP group entries .1 to .30 without .7 and .23. All are read-only counters except
// Authentication Traps, which is read-write and carries SnmpAuthenTrapsOptions. The same list is
// also given to Link Up/Down Traps in the IF-MIB view and to Multicast Routing in the Layer3
// views.
const NxSNMPVarDesc kSnmpGroup[] = {
    {"1.3.6.1.2.1.11.1", "In Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.2", "Out Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.3", "In Bad Versions", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.4", "In Bad Community Names", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.5", "In Bad Community Uses", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.6", "In ASN.1 Parse Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.8", "In Too Bigs", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.9", "In No Such Names", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.10", "In Bad Values", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.11", "In Read Onlys", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.12", "In General Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.13", "In Total Request Variables", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.14", "In Total Set Variables", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.15", "In Get Requests", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.16", "In Get Nexts", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.17", "In Set Requests", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.18", "In Get Responses", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.19", "In Traps", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.20", "Out Too Bigs", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.21", "Out No Such Names", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.22", "Out Bad Values", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.24", "Out General Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.25", "Out Get Requests", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.26", "Out Get Nexts", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.27", "Out Set Requests", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.28", "Out Get Responses", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.29", "Out Traps", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.11.30", "Authentication Traps", syn_integer, acc_readwrite,
     &SnmpAuthenTrapsOptions},
    {},
};

// Keys, read from the index: the interface and the address.
const NxSNMPVarDesc kNetToMediaTable[] = {
    {"1.3.6.1.2.1.4.22.1.1", "Interface", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.4.22.1.3", "IP Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.4.22.1.2", "MAC Address", syn_macaddress, acc_readwrite},
    {"1.3.6.1.2.1.4.22.1.4", "Type", syn_integer, acc_readwrite, &NetToMediaTypeOptions},
    {},
};

}  // namespace

// cidrRoutes is the ipCidrRouteTable view. It has no tag, and as a local it is reachable only as
// the .fallback of /TMIB_IPRouting in the returned list. It reuses that view's form name,
// IPRouting1, and its caption.
std::vector<MibView> MibModuleViews() {
    // Four keys lead kIpCidrRouteTable, as its comment lists. Both pairs name position 8, Status,
    // with createAndGo and destroy. The .interfaceRows {4} points at Interface, the first
    // accessible column.
    auto cidrRoutes = std::make_shared<MibView>(
        MibView{.definition = mibview::TableView("IPRouting1", "IP Routing: ", kIpCidrRouteTable, 4,
                                                 {8, "createAndGo"}, {8, "destroy"}),
                .pages = {{.interfaceRows = {4}}}});
    // Scalar groups get ScalarView and no .pages. Tables get TableView with a key count of 1,
    // except ARP, whose 2 covers Interface and IP Address. The pairs of /TMIB_ARP name position 3,
    // Type, with static and invalid, and its .interfaceRows {0} points at Interface. Of the tables
    // here, only /TMIB_IFTable sets no .pages, even though its Index uses the same OID that
    // /TMIB_IFCounters points at.
    return {
        {.tag = "/TMIB_Info",
         .definition = mibview::ScalarView("Information3", "System Information: ", kSystem)},
        {.tag = "/TMIB_IFTable", .definition = TableView("IfTable1", "IF Table: ", kIfTable, 1)},
        {.tag = "/TMIB_IFCounters",
         .definition = TableView("IFCounter1", "IF Counters: ", kIfCounters, 1),
         .pages = {{.interfaceRows = {0}}}},
        {.tag = "/TMIB_IPCounters",
         .definition = ScalarView("IPCounters1", "IP Counters: ", kIpGroup)},
        {.tag = "/TMIB_IPRouting",
         .definition = TableView("IPRouting1", "IP Routing: ", kIpRouteTable, 1),
         .pages = {{.interfaceRows = {3}}},
         .fallback = cidrRoutes},
        {.tag = "/TMIB_IPAddress",
         .definition = TableView("IPAddressTable1", "IP Address Table: ", kIpAddrTable, 1),
         .pages = {{.interfaceRows = {1}}}},
        {.tag = "/TMIB_ICMPCounters",
         .definition = ScalarView("ICMPCounters1", "ICMP Counters: ", kIcmpGroup)},
        {.tag = "/TMIB_UDPCounters",
         .definition = ScalarView("UDPCounters1", "UDP Counters: ", kUdpGroup)},
        {.tag = "/TMIB_SNMPCounters",
         .definition = ScalarView("SNMPCounters1", "SNMP Counters: ", kSnmpGroup)},
        {.tag = "/TMIB_ARP",
         .definition = TableView("ARPTable1", "ARP Table: ", kNetToMediaTable, 2, {3, "static"},
                                 {3, "invalid"}),
         .pages = {{.interfaceRows = {0}}}},
    };
}

}  // namespace qsx::mibview
