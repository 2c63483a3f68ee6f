// Generic dialogs of the "Layer 3 Management" menu.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;
using generic::SizeSet;
using generic::SizeSetScaled;

// DeviceCtrl1 "Device Ctrl", under vendorMib.11.70.6.3.1.1
static const NxSNMPVarDesc kDeviceCtrl1[] = {
    {"vendorMib.11.70.6.3.1.1.1", "RIP State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.2", "OSPF State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.3", "DVMRP State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.4", "PIM State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.5", "VRRP State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.6", "VRRP Ping State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.1.1.7", "DHCP Auto Config State", syn_integer, acc_readwrite, &ODE},
    {},
};

// MD5Table1 "MD5 Information ", under vendorMib.11.70.6.3.4.1
static const NxSNMPVarDesc kMD5Table1[] = {
    {"vendorMib.11.70.6.3.4.1.1", "Md5 Key ID", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.4.1.2", "Md5 Key", syn_displaystr, acc_readwrite},
    {"vendorMib.11.70.6.3.4.1.3", "Md5 Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// ARPAgingTime2 "ARP Aging Time", under vendorMib.11.70.6.3.2
static const NxSNMPVarDesc kARPAgingTime2[] = {
    {"vendorMib.11.70.6.3.2.4", "IP ARP Aging Time", syn_integer, acc_readwrite},
    {},
};

// Labels the Type column of the IP forwarding table. Each entry pairs a raw integer with its text,
// and the empty {} entry ends the array, the same way every variable table in this file ends. Only
// codes 1 to 3 are listed, so any other code has no label in this list.
static const NxOptionDesc kRouteType[] = {{1, "other"}, {2, "static"}, {3, "dynamic"}, {}};
// Wraps kRouteType so a variable descriptor can point at it as its fifth field. Being static const
// at namespace scope, the object lives for the whole program, so the address stored in
// kIPForwardingTable1 stays valid.
static const NxOptionList RouteTypeOptions(kRouteType);

// IPForwardingTable1 "IP Forwarding Table", under vendorMib.11.70.6.3.2.2.1.1
static const NxSNMPVarDesc kIPForwardingTable1[] = {
    {"vendorMib.11.70.6.3.2.2.1.1.1", "IP Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.2.2.1.1.2", "IP Subnet Mask", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.2.2.1.1.3", "Port", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.3.2.2.1.1.4", "Type", syn_integer, acc_readonly, &RouteTypeOptions},
    {},
};

// Numbering starts at 0 here, with 0 for disabled and 1 for enabled. The list is shared by the
// Option82 State and Option82 Check State rows of the DHCP relay table, so changing a label here
// changes both rows.
static const NxOptionDesc kOption82State[] = {{0, "disabled"}, {1, "enabled"}, {}};
// Referenced twice from kBOOTPBasicConfiguration1, while the plain Relay DHCP State row of that
// table points at the shared ODE list instead.
static const NxOptionList Option82StateOptions(kOption82State);
// Policy codes also start at 0: 0 replace, 1 drop, 2 keep. Only these three codes get a label.
static const NxOptionDesc kOption82Policy[] = {{0, "replace"}, {1, "drop"}, {2, "keep"}, {}};
static const NxOptionList Option82PolicyOptions(kOption82Policy);

// BOOTPBasicConfiguration1 "DHCP Basic Configuration", under vendorMib.11.70.6.3.3.1
static const NxSNMPVarDesc kBOOTPBasicConfiguration1[] = {
    {"vendorMib.11.70.6.3.3.1.1", "Relay DHCP State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.3.1.2", "Relay DHCP Hop Count", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.3.1.3", "Relay DHCP Time Threshold", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.3.1.5", "Relay DHCP Option82 State", syn_integer, acc_readwrite,
     &Option82StateOptions},
    {"vendorMib.11.70.6.3.3.1.6", "Relay DHCP Option82 Check State", syn_integer, acc_readwrite,
     &Option82StateOptions},
    {"vendorMib.11.70.6.3.3.1.7", "Relay DHCP Option82 Policy", syn_integer, acc_readwrite,
     &Option82PolicyOptions},
    {},
};

// DNSBasicConfiguration1 "DNS Basic Configuration", under vendorMib.11.70.6.3.3.2
static const NxSNMPVarDesc kDNSBasicConfiguration1[] = {
    {"vendorMib.11.70.6.3.3.2.1", "Relay DNS State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.3.2.2", "Relay DNS Primary Server", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.3.2.3", "Relay DNS Secondary Server", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.3.2.4", "Relay DNS Cache State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.3.2.5", "Relay DNS Static Table State", syn_integer, acc_readwrite, &ODE},
    {},
};

// RoutePreferenceTable1 "Route Preference Table", under vendorMib.11.70.6.3.9
static const NxSNMPVarDesc kRoutePreferenceTable1[] = {
    {"vendorMib.11.70.6.3.9.1", "RIP", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.9.2", "OSPF Intra", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.9.3", "Static", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.9.4", "Local", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.3.9.5", "OSPF Inter", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.9.6", "OSPF ExtT1", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.9.7", "OSPF ExtT2", syn_integer, acc_readwrite},
    {},
};

// PolicyRoute1 "Policy Route", under vendorMib.12.32.3.1.1
static const NxSNMPVarDesc kPolicyRoute1[] = {
    {"vendorMib.12.32.3.1.1.1", "Policy Route Name", syn_displaystr, acc_notaccess},
    {"vendorMib.12.32.3.1.1.2", "Policy Route Profile ID", syn_integer, acc_readwrite},
    {"vendorMib.12.32.3.1.1.3", "Policy Route Access ID", syn_integer, acc_readwrite},
    {"vendorMib.12.32.3.1.1.4", "Policy Route Next Hop", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.32.3.1.1.5", "Policy Route Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// RIP2RFC17241 "RIP2 (RFC1724)", page "RIP2 Globals", under 1.3.6.1.2.1.23.1
static const NxSNMPVarDesc kRIP2RFC17241RIP2Globals[] = {
    {"1.3.6.1.2.1.23.1.1", "Route Changes", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.23.1.2", "Queries", syn_counter, acc_readonly},
    {},
};

// RIP2RFC17241 "RIP2 (RFC1724)", page "Routing Information", under 1.3.6.1.2.1.23.2.1
static const NxSNMPVarDesc kRIP2RFC17241RoutingInformation[] = {
    {"1.3.6.1.2.1.23.2.1.1", "IP Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.23.2.1.5", "Status", syn_integer, acc_readonly, &RS},
    {},
};

// Two authentication codes for the RIP routing configuration page. The key itself is the separate
// Authentication Key row, which that page lists in secretRows.
static const NxOptionDesc kRipAuthType[] = {{1, "None"}, {2, "Simple Password"}, {}};
// Bound to the Authentication Type column, index 1 of kRIP2RFC17241RoutingConfiguration.
static const NxOptionList RipAuthTypeOptions(kRipAuthType);
// Send modes for a RIP interface, codes 1 to 4 in order, running from not sending at all to RIP
// version 2 only.
static const NxOptionDesc kRipSend[] = {
    {1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}, {}};
// Bound to the Interface Send column, index 3 of the routing configuration page.
static const NxOptionList RipSendOptions(kRipSend);
// Accepted-version codes 1 to 4. Code 3 covers either version, and code 4 stands for receiving
// none.
static const NxOptionDesc kRipReceive[] = {
    {1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {}};
// Bound to the Accepted RIP Version column, index 4 of the routing configuration page.
static const NxOptionList RipReceiveOptions(kRipReceive);
// Only four row status codes get labels here: 1, 2, 4 and 6, so codes 3 and 5 have no text in this
// list. This list, not the RS list used by the other status columns, drives the IF Config Status
// column of the RIP configuration page.
static const NxOptionDesc kRipConfStatus[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {}};
// Bound to IF Config Status, index 6 of the routing configuration page. That page declares no
// addStatus or deleteStatus entries, while this list still carries createAndGo and destroy labels.
static const NxOptionList RipConfStatusOptions(kRipConfStatus);

// RIP2RFC17241 "RIP2 (RFC1724)", page "Routing Configuration", under 1.3.6.1.2.1.23.3.1
static const NxSNMPVarDesc kRIP2RFC17241RoutingConfiguration[] = {
    {"1.3.6.1.2.1.23.3.1.1", "IP Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", syn_integer, acc_readwrite,
     &RipAuthTypeOptions},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", syn_integer, acc_readwrite, &RipSendOptions},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", syn_integer, acc_readwrite,
     &RipReceiveOptions},
    {"1.3.6.1.2.1.23.3.1.7", "IF Config Default Metric", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.23.3.1.8", "IF Config Status", syn_integer, acc_readwrite, &RipConfStatusOptions},
    {"1.3.6.1.2.1.23.3.1.9", "Interface Source Address", syn_ipaddress, acc_readonly},
    {},
};

// OSPF area kinds, codes 1 to 3 (normal, stub, nssa), for the Area Type column of the area table
// page.
static const NxOptionDesc kAreaType[] = {{1, "normal"}, {2, "stub"}, {3, "nssa"}, {}};
// Bound to Area Type, index 1 of kAreaInfo1AreaTable.
static const NxOptionList AreaTypeOptions(kAreaType);
// Three-state list in which 1 is none, 2 disabled and 3 enabled. The numbering differs from
// kOption82State, which also uses disabled and enabled. It is shared by the Area Summary State and
// Area Translate State columns.
static const NxOptionDesc kAreaState[] = {{1, "none"}, {2, "disabled"}, {3, "enabled"}, {}};
// Referenced twice from kAreaInfo1AreaTable, so both state columns always carry the same label
// set.
static const NxOptionList AreaStateOptions(kAreaState);

// AreaInfo1 "Area Info", page "Area Table", under vendorMib.11.70.6.3.10.1
static const NxSNMPVarDesc kAreaInfo1AreaTable[] = {
    {"vendorMib.11.70.6.3.10.1.1", "Area ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.10.1.2", "Area Type", syn_integer, acc_readwrite, &AreaTypeOptions},
    {"vendorMib.11.70.6.3.10.1.3", "Area Summary State", syn_integer, acc_readwrite,
     &AreaStateOptions},
    {"vendorMib.11.70.6.3.10.1.5", "Area Translate State", syn_integer, acc_readwrite,
     &AreaStateOptions},
    {"vendorMib.11.70.6.3.10.1.6", "Area Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Metric types for the stub area page, codes 1 to 3.
static const NxOptionDesc kStubMetricType[] = {
    {1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}, {}};
// Bound to the writable Type column, the last entry of kAreaInfo1StubAreaTable.
static const NxOptionList StubMetricTypeOptions(kStubMetricType);

// AreaInfo1 "Area Info", page "Stub Area Table", under 1.3.6.1.2.1.14.3.1
static const NxSNMPVarDesc kAreaInfo1StubAreaTable[] = {
    {"1.3.6.1.2.1.14.3.1.1", "Area ID", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.14.3.1.2", "TOS", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.14.3.1.3", "Metric", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.14.3.1.4", "Status", syn_integer, acc_readwrite, &RS},
    {"1.3.6.1.2.1.14.3.1.5", "Type", syn_integer, acc_readwrite, &StubMetricTypeOptions},
    {},
};

// A two-code subset of kLsdbType: 3 and 7, with the same labels. The aggregate table's LSDB Type
// column therefore labels only summary and NSSA external links. Because the labels are repeated
// rather than shared, a change to kLsdbType is not picked up here.
static const NxOptionDesc kAggregateLsdbType[] = {{3, "summaryLink"}, {7, "nssaExternalLink"}, {}};
// Bound to LSDB Type, the second of the four key columns counted by the aggregate page's keyCount.
static const NxOptionList AggregateLsdbTypeOptions(kAggregateLsdbType);
// Whether an aggregate range advertises matching routes (code 1) or suppresses them (code 2).
static const NxOptionDesc kAggregateEffect[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {}};
// Bound to Effect, the last column of kAreaInfo1AreaAggregateTable. It follows the RS Status
// column at index 4, the index that page's addStatus and deleteStatus name.
static const NxOptionList AggregateEffectOptions(kAggregateEffect);

// AreaInfo1 "Area Info", page "Area Aggregate Table", under 1.3.6.1.2.1.14.14.1
static const NxSNMPVarDesc kAreaInfo1AreaAggregateTable[] = {
    {"1.3.6.1.2.1.14.14.1.1", "Area ID", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type", syn_integer, acc_notaccess, &AggregateLsdbTypeOptions},
    {"1.3.6.1.2.1.14.14.1.3", "Net", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.14.14.1.4", "Mask", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.14.14.1.5", "Status", syn_integer, acc_readwrite, &RS},
    {"1.3.6.1.2.1.14.14.1.6", "Effect", syn_integer, acc_readwrite, &AggregateEffectOptions},
    {},
};

// Full set of link types, codes 1 to 7, for the link state database page. kAggregateLsdbType and
// kExternalLsdbType repeat some of these codes with identical labels, so keep all three in step
// when editing text.
static const NxOptionDesc kLsdbType[] = {
    {1, "routerLink"},     {2, "networkLink"},   {3, "summaryLink"},      {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {}};
// Bound to Type, the second of the four key columns of the LSDB message page.
static const NxOptionList LsdbTypeOptions(kLsdbType);

// LsdbInfo1 "Lsdb  Info", page "Link State Database Message", under vendorMib.11.70.6.3.13.1.1
static const NxSNMPVarDesc kLsdbInfo1LinkStateDatabaseMessage[] = {
    {"vendorMib.11.70.6.3.13.1.1.1", "Area ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.13.1.1.2", "Type", syn_integer, acc_notaccess, &LsdbTypeOptions},
    {"vendorMib.11.70.6.3.13.1.1.3", "Link State ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.13.1.1.4", "Router ID", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.13.1.1.5", "Metric", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.3.13.1.1.6", "Sequence No", syn_octetstr, acc_readonly},
    {"vendorMib.11.70.6.3.13.1.1.7", "Age", syn_guage, acc_readonly},
    {"vendorMib.11.70.6.3.13.1.1.8", "Checksum", syn_integer, acc_readonly},
    {},
};

// Codes 5 and 7 only, with the same labels as the entries of kLsdbType that carry those numbers.
// Used on the extended message page, whose rows hold external links.
static const NxOptionDesc kExternalLsdbType[] = {
    {5, "asExternalLink"}, {7, "nssaExternalLink"}, {}};
// Bound to Type, the first of the three key columns of the extended message page.
static const NxOptionList ExternalLsdbTypeOptions(kExternalLsdbType);
// Code 0 is unrecognized, followed by type-1 and type-2 for the two external metric types.
static const NxOptionDesc kExternalMetricType[] = {
    {0, "unrecognized"}, {1, "type-1"}, {2, "type-2"}, {}};
// Bound to the read-only Metric Type column, index 4 of kLsdbInfo1ExtendedMessage.
static const NxOptionList ExternalMetricTypeOptions(kExternalMetricType);

// LsdbInfo1 "Lsdb  Info", page "Extended Message", under vendorMib.11.70.6.3.13.2.1
static const NxSNMPVarDesc kLsdbInfo1ExtendedMessage[] = {
    {"vendorMib.11.70.6.3.13.2.1.1", "Type", syn_integer, acc_notaccess, &ExternalLsdbTypeOptions},
    {"vendorMib.11.70.6.3.13.2.1.2", "Link State ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.13.2.1.3", "Router ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.13.2.1.4", "Metric", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.3.13.2.1.5", "Metric Type", syn_integer, acc_readonly,
     &ExternalMetricTypeOptions},
    {"vendorMib.11.70.6.3.13.2.1.6", "Sequence No", syn_octetstr, acc_readonly},
    {"vendorMib.11.70.6.3.13.2.1.7", "Age", syn_guage, acc_readonly},
    {"vendorMib.11.70.6.3.13.2.1.8", "Checksum", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.3.13.2.1.9", "Forwarding Address", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.13.2.1.10", "Route Tag", syn_displaystr, acc_readonly},
    {},
};

// Interface types with a gap at code 4: 1, 2, 3 and 5 are labelled, so a returned 4 has no text in
// this list.
static const NxOptionDesc kOspfIfType[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {}};
// Bound to the writable Type column, index 3 of kInterfaceTable1.
static const NxOptionList OspfIfTypeOptions(kOspfIfType);
// Seven interface states, codes 1 to 7 in order, all for a read-only column.
static const NxOptionDesc kOspfIfState[] = {{1, "down"},
                                            {2, "loopback"},
                                            {3, "waiting"},
                                            {4, "pointToPoint"},
                                            {5, "designatedRouter"},
                                            {6, "backupDesignatedRouter"},
                                            {7, "otherDesignatedRouter"},
                                            {}};
// Bound to State, index 11 of kInterfaceTable1.
static const NxOptionList OspfIfStateOptions(kOspfIfState);
// Codes 1 to 3 for how multicast traffic is forwarded on an OSPF interface.
static const NxOptionDesc kMulticastForwarding[] = {
    {1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {}};
// Bound to Multicast Forwarding, index 15 of kInterfaceTable1.
static const NxOptionList MulticastForwardingOptions(kMulticastForwarding);

// InterfaceTable1 "Interface Table", under vendorMib.11.70.6.3.8.1
static const NxSNMPVarDesc kInterfaceTable1[] = {
    {"vendorMib.11.70.6.3.8.1.1", "IP Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.8.1.2", "Address Less IF", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.8.1.3", "Area ID", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.4", "Type", syn_integer, acc_readwrite, &OspfIfTypeOptions},
    {"vendorMib.11.70.6.3.8.1.5", "Admin State", syn_integer, acc_readwrite, &ED},
    {"vendorMib.11.70.6.3.8.1.6", "Priority", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.7", "Transit Delay", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.8", "Retransmit Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.9", "Hello Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.10", "Dead Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.11", "Poll Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.12", "State", syn_integer, acc_readonly, &OspfIfStateOptions},
    {"vendorMib.11.70.6.3.8.1.13", "Designated Router", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.8.1.14", "Backup Designated Router", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.8.1.15", "Events", syn_counter, acc_readonly},
    {"vendorMib.11.70.6.3.8.1.16", "Multicast Forwarding", syn_integer, acc_readwrite,
     &MulticastForwardingOptions},
    {"vendorMib.11.70.6.3.8.1.17", "Demand", syn_integer, acc_readwrite, &TV},
    {"vendorMib.11.70.6.3.8.1.18", "Auth Type", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.19", "Auth Key", syn_displaystr, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.20", "Auth Key ID", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.8.1.21", "Passive Mode", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.3.8.1.23", "Metric", syn_integer, acc_readwrite},
    {},
};

// Only codes 1 and 4 are labelled, with the same text kOspfIfState gives those numbers. The other
// codes of that list get no label here.
static const NxOptionDesc kVirtIfState[] = {{1, "down"}, {4, "pointToPoint"}, {}};
// Bound to the read-only State column, index 6 of kInterfaceInfo1.
static const NxOptionList VirtIfStateOptions(kVirtIfState);

// InterfaceInfo1 "Virtual Interface Table", under vendorMib.11.70.6.3.7.1
static const NxSNMPVarDesc kInterfaceInfo1[] = {
    {"vendorMib.11.70.6.3.7.1.1", "Area ID", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.7.1.2", "Neighbor", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.7.1.3", "Transit Delay", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.4", "Retransmit Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.5", "Hello Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.6", "Retransmit Dead Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.7", "State", syn_integer, acc_readonly, &VirtIfStateOptions},
    {"vendorMib.11.70.6.3.7.1.8", "Events", syn_counter, acc_readonly},
    {"vendorMib.11.70.6.3.7.1.9", "Auth Type", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.10", "Auth Key", syn_displaystr, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.11", "Auth Key ID", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.7.1.12", "Status", syn_integer, acc_readwrite, &RS},
    {},
};

// VRRPControl1 "VRRP Control", under 1.3.6.1.2.1.68.1
static const NxSNMPVarDesc kVRRPControl1[] = {
    {"1.3.6.1.2.1.68.1.1", "VRRP Node Version", syn_integer, acc_readonly},
    {},
};

// VRRP router states, codes 1 to 3: initialize, backup, master.
static const NxOptionDesc kVrrpState[] = {{1, "initialize"}, {2, "backup"}, {3, "master"}, {}};
// Bound to the read-only State column, index 3 of kVRRPOperation1.
static const NxOptionList VrrpStateOptions(kVrrpState);
// Admin codes 1 up and 2 down. Unlike ODE, ED and TV, which are used elsewhere in this file, this
// list belongs only to the VRRP operation table.
static const NxOptionDesc kVrrpAdminState[] = {{1, "up"}, {2, "down"}, {}};
// Bound to Admin State, index 4 of kVRRPOperation1.
static const NxOptionList VrrpAdminStateOptions(kVrrpAdminState);
// Starts at 0 for other, with 1 disabled and 2 enabled. Both kOption82State and this list carry
// disabled and enabled, but under different numbers.
static const NxOptionDesc kCriticalIpState[] = {{0, "other"}, {1, "disabled"}, {2, "enabled"}, {}};
// Bound to Check Critical IP State, index 8, the row that follows the Critical IP Address it
// refers to.
static const NxOptionList CriticalIpStateOptions(kCriticalIpState);
// VRRP authentication codes 1 to 3, from no authentication to an IP authentication header.
static const NxOptionDesc kVrrpAuthType[] = {
    {1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"}, {}};
// Bound to Auth Type, index 9 of kVRRPOperation1. Its key is the next column, index 10, which the
// page lists in secretRows.
static const NxOptionList VrrpAuthTypeOptions(kVrrpAuthType);

// VRRPOperation1 "VRRP Operation", under vendorMib.11.70.6.3.14.1.1
static const NxSNMPVarDesc kVRRPOperation1[] = {
    {"vendorMib.11.70.6.3.14.1.1.1", "IF Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.14.1.1.2", "Virtual ID", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.14.1.1.3", "Virtual MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.11.70.6.3.14.1.1.4", "State", syn_integer, acc_readonly, &VrrpStateOptions},
    {"vendorMib.11.70.6.3.14.1.1.5", "Admin State", syn_integer, acc_readwrite,
     &VrrpAdminStateOptions},
    {"vendorMib.11.70.6.3.14.1.1.6", "Priority", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.14.1.1.7", "Master IP Address", syn_ipaddress, acc_readonly},
    {"vendorMib.11.70.6.3.14.1.1.8", "Critical IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.14.1.1.9", "Check Critical IP State", syn_integer, acc_readwrite,
     &CriticalIpStateOptions},
    {"vendorMib.11.70.6.3.14.1.1.10", "Auth Type", syn_integer, acc_readwrite,
     &VrrpAuthTypeOptions},
    {"vendorMib.11.70.6.3.14.1.1.11", "Auth Key", syn_displaystr, acc_readwrite},
    {"vendorMib.11.70.6.3.14.1.1.12", "Advertisement Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.14.1.1.13", "Preempt Mode", syn_integer, acc_readwrite, &TV},
    {"vendorMib.11.70.6.3.14.1.1.14", "Virtual Router Up Time", syn_timeticks, acc_readonly},
    {"vendorMib.11.70.6.3.14.1.1.15", "Virtual IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.14.1.1.16", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// VirtualRouteAddress1 "Virtual Route Address", under 1.3.6.1.2.1
static const NxSNMPVarDesc kVirtualRouteAddress1[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRRP Oper VRID", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.68.1.4.1.1", "VRRP Associated IP Address", syn_ipaddress, acc_notaccess},
    {"1.3.6.1.2.1.68.1.4.1.2", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// VRRPErrorStatistics1 "VRRP Error Statistics", under 1.3.6.1.2.1.68.2
static const NxSNMPVarDesc kVRRPErrorStatistics1[] = {
    {"1.3.6.1.2.1.68.2.1", "VRRP Router Checksum Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.2", "VRRP Router Version Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.3", "VRRP Router VRID Errors", syn_counter, acc_readonly},
    {},
};

// VirtualRouteStatistics1 "Virtual Route Statistics", under 1.3.6.1.2.1
static const NxSNMPVarDesc kVirtualRouteStatistics1[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.68.2.4.1.1", "Become Master Time", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.2", "Advertisement Received", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", syn_counter, acc_readonly},
    {},
};

// PIMCbsrInformation1 "PIM Cbsr Information", under vendorMib.11.70.6.3.11.1
static const NxSNMPVarDesc kPIMCbsrInformation1[] = {
    {"vendorMib.11.70.6.3.11.1.1", "Boot Strap Period", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.11.1.2", "Hash Mask Len", syn_integer, acc_readwrite},
    {},
};

// PIMCbsrTable1 "PIM Cbsr Table", under vendorMib.11.70.6.3.11.1.3.1
static const NxSNMPVarDesc kPIMCbsrTable1[] = {
    {"vendorMib.11.70.6.3.11.1.3.1.1", "Interface", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.11.1.3.1.2", "Priority", syn_integer, acc_readwrite},
    {},
};

// PIMCandidateRPManagement1 "PIM Candidate RP  Management", under vendorMib.11.70.6.3.11.2
static const NxSNMPVarDesc kPIMCandidateRPManagement1[] = {
    {"vendorMib.11.70.6.3.11.2.1", "RP Holdtime", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.11.2.2", "RP Priority", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.11.2.3", "RP Wildcard Prefix Count", syn_integer, acc_readwrite},
    {},
};

// PIMStpManagement1 "PIM Stp Management", under vendorMib.11.70.6.3.11.3
static const NxSNMPVarDesc kPIMStpManagement1[] = {
    {"vendorMib.11.70.6.3.11.3.1", "Last Hop Spt Threshold", syn_displaystr, acc_readwrite},
    {"vendorMib.11.70.6.3.11.3.2", "RP Spt Threshold", syn_displaystr, acc_readwrite},
    {},
};

// PIMRegisterChecksumIncludingDataTable1 "PIM Register Checksum Including Data Table", under
// vendorMib.11.70.6.3.11.4.1
static const NxSNMPVarDesc kPIMRegisterChecksumIncludingDataTable1[] = {
    {"vendorMib.11.70.6.3.11.4.1.1", "RP Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.11.4.1.2", "State", syn_integer, acc_readwrite, &RS},
    {},
};

// PIMInformation1 "PIM Information Management", under vendorMib.11.70.6.3.11.5
static const NxSNMPVarDesc kPIMInformation1[] = {
    {"vendorMib.11.70.6.3.11.5.1", "Probe Time", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.3.11.5.2", "Suppression Time", syn_integer, acc_readwrite},
    {},
};

// PIMInformationTable1 "PIM Information Table", under vendorMib.11.70.6.3.11.5.3.1
static const NxSNMPVarDesc kPIMInformationTable1[] = {
    {"vendorMib.11.70.6.3.11.5.3.1.1", "Interface", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.3.11.5.3.1.2", "DR Priority", syn_guage, acc_readwrite},
    {},
};

// PIMStaticRPTable1 "PIM Static RP Table", under vendorMib.11.70.6.3.11.6.1
static const NxSNMPVarDesc kPIMStaticRPTable1[] = {
    {"vendorMib.11.70.6.3.11.6.1.1", "Group Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.11.6.1.2", "Group Mask", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.3.11.6.1.3", "Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.11.70.6.3.11.6.1.4", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// InterfaceTable2 "Interface Table", under vendorMib.12.18.1.4.1
static const NxSNMPVarDesc kInterfaceTable2[] = {
    {"vendorMib.12.18.1.4.1.1", "IF Index", syn_integer, acc_notaccess},
    {"vendorMib.12.18.1.4.1.3", "Querier", syn_ipaddress, acc_readonly},
    {"vendorMib.12.18.1.4.1.4", "Query Interval", syn_guage, acc_readwrite},
    {"vendorMib.12.18.1.4.1.5", "Status", syn_integer, acc_readwrite, &RS},
    {"vendorMib.12.18.1.4.1.6", "Version", syn_guage, acc_readwrite},
    {"vendorMib.12.18.1.4.1.7", "Query Max Response Time", syn_guage, acc_readwrite},
    {"vendorMib.12.18.1.4.1.9", "Querier Expiry Time", syn_timeticks, acc_readonly},
    {"vendorMib.12.18.1.4.1.14", "Robustness", syn_guage, acc_readwrite},
    {"vendorMib.12.18.1.4.1.15", "Last Member Query Intvl", syn_guage, acc_readwrite},
    {},
};

// IGMP source filter modes: 1 include, 2 exclude.
static const NxOptionDesc kSourceFilterMode[] = {{1, "include"}, {2, "exclude"}, {}};
// Bound to the read-only Source Filter Mode column, the last entry of kCacheTable1.
static const NxOptionList SourceFilterModeOptions(kSourceFilterMode);

// CacheTable1 "Cache Table", under vendorMib.12.18.1.6.1
static const NxSNMPVarDesc kCacheTable1[] = {
    {"vendorMib.12.18.1.6.1.2", "Cache IF Index", syn_integer, acc_notaccess},
    {"vendorMib.12.18.1.6.1.3", "Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.12.18.1.6.1.4", "Last Reporter", syn_ipaddress, acc_readonly},
    {"vendorMib.12.18.1.6.1.6", "Expiry Time", syn_timeticks, acc_readonly},
    {"vendorMib.12.18.1.6.1.7", "Status", syn_integer, acc_readonly, &RS},
    {"vendorMib.12.18.1.6.1.8", "Version1 Host Timer", syn_timeticks, acc_readonly},
    {"vendorMib.12.18.1.6.1.9", "Version2 Host Timer", syn_timeticks, acc_readonly},
    {"vendorMib.12.18.1.6.1.10", "Source Filter Mode", syn_integer, acc_readonly,
     &SourceFilterModeOptions},
    {},
};

// Builds a new vector on each call, holding one GenericDefinition per dialog of this menu. Each
// definition gives a name, a caption prefix and a mode, then its pages. Pages-mode dialogs
// (RIP2RFC17241, AreaInfo1, LsdbInfo1) give every page its own caption, while the others hold one
// page whose mode repeats the dialog's. Every Editor page uses SVT_SV. Table pages use MVT_UMV, or
// MVT_FMV where no column is writable; VirtualRouteAddress1 is the one MVT_FMV page with a
// writable Row Status. Designated initializers must follow the members' declaration order, so any
// new field has to be placed in the order already used here.
std::vector<GenericDefinition> Layer3Definitions() {
    // Page fields that take a number count variables from zero in the page's table. addStatus and
    // deleteStatus point at the RS row status column: MD5Table1 uses 2, its third entry, and
    // VRRPOperation1 uses 15, the last of its sixteen. secretRows picks each page's key column,
    // such as 18, Auth Key, in kInterfaceTable1. formats pairs indexes with strings, using %i on
    // integer rows and %s on string or address rows. In most tables keyCount equals the number of
    // leading acc_notaccess columns. The aggregate and LSDB message pages count one more, and both
    // RIP table pages use 1 though neither has such a column.
    return {
        {
            .name = "DeviceCtrl1",
            .captionPrefix = "Device Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor, .variables = kDeviceCtrl1, .itemType = SVT_SV}},
        },
        {
            .name = "MD5Table1",
            .captionPrefix = "MD5 Information Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kMD5Table1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {2, "createAndGo"},
                       .deleteStatus = {2, "destroy"},
                       .formats = {{0, "%i{n1x255l3}"}, {1, "%s{l16}"}},
                       .secretRows = {1}}},
            .height = SizeAddScaled(-80),
        },
        {
            .name = "ARPAgingTime2",
            .captionPrefix = "ARP Aging Time: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kARPAgingTime2,
                       .itemType = SVT_SV}},
        },
        {
            .name = "IPForwardingTable1",
            .captionPrefix = "IP Forwarding Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kIPForwardingTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "BOOTPBasicConfiguration1",
            .captionPrefix = "DHCP Basic Configuration: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kBOOTPBasicConfiguration1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "DNSBasicConfiguration1",
            .captionPrefix = "DNS Basic Configuration: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kDNSBasicConfiguration1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "RoutePreferenceTable1",
            .captionPrefix = "Route Preference Table: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kRoutePreferenceTable1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PolicyRoute1",
            .captionPrefix = "Policy Route: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPolicyRoute1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {4, "createAndGo"},
                       .deleteStatus = {4, "destroy"}}},
        },
        {
            .name = "RIP2RFC17241",
            .captionPrefix = "RIP2: ",
            .mode = GenericMode::Pages,
            .pages =
                {
                    {.caption = "RIP2 Globals",
                     .mode = GenericMode::Editor,
                     .variables = kRIP2RFC17241RIP2Globals,
                     .itemType = SVT_SV},
                    {.caption = "Routing Information",
                     .mode = GenericMode::Table,
                     .variables = kRIP2RFC17241RoutingInformation,
                     .itemType = MVT_FMV,
                     .keyCount = 1},
                    {.caption = "Routing Configuration",
                     .mode = GenericMode::Table,
                     .variables = kRIP2RFC17241RoutingConfiguration,
                     .itemType = MVT_UMV,
                     .keyCount = 1,
                     .secretRows = {2}},
                },
            .width = SizeSet(500),
            .height = SizeSet(500),
        },
        {
            .name = "AreaInfo1",
            .captionPrefix = "OSPF Area Information: ",
            .mode = GenericMode::Pages,
            .pages =
                {
                    {.caption = "Area Table",
                     .mode = GenericMode::Table,
                     .variables = kAreaInfo1AreaTable,
                     .itemType = MVT_UMV,
                     .keyCount = 1,
                     .addStatus = {4, "createAndGo"},
                     .deleteStatus = {4, "destroy"}},
                    {.caption = "Stub Area Table",
                     .mode = GenericMode::Table,
                     .variables = kAreaInfo1StubAreaTable,
                     .itemType = MVT_UMV,
                     .keyCount = 2},
                    {.caption = "Area Aggregate Table",
                     .mode = GenericMode::Table,
                     .variables = kAreaInfo1AreaAggregateTable,
                     .itemType = MVT_UMV,
                     .keyCount = 4,
                     .addStatus = {4, "createAndGo"},
                     .deleteStatus = {4, "destroy"}},
                },
            .height = SizeSet(450),
        },
        {
            .name = "LsdbInfo1",
            .captionPrefix = "OSPF Link State Database Form: ",
            .mode = GenericMode::Pages,
            .pages =
                {
                    {.caption = "Link State Database Message",
                     .mode = GenericMode::Table,
                     .variables = kLsdbInfo1LinkStateDatabaseMessage,
                     .itemType = MVT_FMV,
                     .keyCount = 4},
                    {.caption = "Extended Message",
                     .mode = GenericMode::Table,
                     .variables = kLsdbInfo1ExtendedMessage,
                     .itemType = MVT_FMV,
                     .keyCount = 3},
                },
            .width = SizeSet(600),
            .height = SizeSet(400),
        },
        {
            .name = "InterfaceTable1",
            .captionPrefix = "OSPF Interface Table:",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kInterfaceTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .formats = {{5, "%i{n0x255l3}"},
                                   {8, "%i{n1x65535l5}"},
                                   {9, "%i{n1x65535l5}"},
                                   {10, "%i{n1x65535l5}"}},
                       .secretRows = {18}}},
            .height = SizeAddScaled(-50),
        },
        {
            .name = "InterfaceInfo1",
            .captionPrefix = "Virtual Interface Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kInterfaceInfo1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .addStatus = {11, "createAndGo"},
                       .deleteStatus = {11, "destroy"},
                       .formats = {{0, "%s{l16}"},
                                   {1, "%s{l16}"},
                                   {2, "%i{n0x3600l4}"},
                                   {3, "%i{n0x3600l4}"},
                                   {4, "%i{n1x65535l5}"},
                                   {5, "%i{n0x2147483647l10}"},
                                   {9, "%s{l256}"},
                                   {10, "%i{n0x255l3}"}},
                       .secretRows = {9}}},
        },
        {
            .name = "VRRPControl1",
            .captionPrefix = "VRRP Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kVRRPControl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "VRRPOperation1",
            .captionPrefix = "VRRP Operations: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kVRRPOperation1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .addStatus = {15, "createAndGo"},
                       .deleteStatus = {15, "destroy"},
                       .secretRows = {10}}},
        },
        {
            .name = "VirtualRouteAddress1",
            .captionPrefix = "Virtual Route Address Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kVirtualRouteAddress1,
                       .itemType = MVT_FMV,
                       .keyCount = 3,
                       .addStatus = {3, "createAndGo"},
                       .deleteStatus = {3, "destroy"}}},
        },
        {
            .name = "VRRPErrorStatistics1",
            .captionPrefix = "VRRP Error Statistics Table: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kVRRPErrorStatistics1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "VirtualRouteStatistics1",
            .captionPrefix = "Virtual Router Statistics Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kVirtualRouteStatistics1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
        },
        {
            .name = "PIMCbsrInformation1",
            .captionPrefix = "PIM Cbsr information Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kPIMCbsrInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PIMCbsrTable1",
            .captionPrefix = "PIM Cbsr Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPIMCbsrTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PIMCandidateRPManagement1",
            .captionPrefix = "PIM Candidate RP  Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kPIMCandidateRPManagement1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PIMStpManagement1",
            .captionPrefix = "PIM Stp Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kPIMStpManagement1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PIMRegisterChecksumIncludingDataTable1",
            .captionPrefix = "PIM Register Checksum Including Data Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPIMRegisterChecksumIncludingDataTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PIMInformation1",
            .captionPrefix = "PIM Information Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kPIMInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PIMInformationTable1",
            .captionPrefix = "PIM Information Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPIMInformationTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PIMStaticRPTable1",
            .captionPrefix = "PIM Static RP Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPIMStaticRPTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 2}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "InterfaceTable2",
            .captionPrefix = "IGMP Interface Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kInterfaceTable2,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {3, "createAndGo"},
                       .deleteStatus = {3, "destroy"}}},
        },
        {
            .name = "CacheTable1",
            .captionPrefix = "IGMP Cache Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kCacheTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
        },
    };
}

}  // namespace qsx::catalog
