/*
 * Defines the descriptor tables behind the layer-3 dialogs and the option lists their enumerated
 * columns show. Each row table tags every column descriptor with its item from the header's enums
 * and gives the column's object identifier, caption, syntax and access, plus an option list for
 * enumerated columns. A VarTable then wraps each row table with a title, a list kind and a count.
 * Only ArpTypes is visible outside this file; the other option lists are reached through the
 * descriptors that point at them.
 */
#include "dialogs/l3/l3_variables.h"

#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::l3 {

namespace {

// Each option table pairs a numeric value with the text shown for it and ends with an empty entry;
// keep that entry last when adding values.
const NxOptionDesc kInterfaceModeTable[] = {
    {1, "other"}, {2, "manual"}, {3, "bootp"}, {4, "dhcp"}, {}};
const NxOptionList InterfaceModes(kInterfaceModeTable);

const NxOptionDesc kOperStateTable[] = {{1, "other"}, {2, "up"}, {3, "down"}, {}};
const NxOptionList OperStates(kOperStateTable);

const NxOptionDesc kBackupStateTable[] = {{1, "primary"}, {2, "backup"}, {}};
const NxOptionList BackupStates(kBackupStateTable);

// The redistribution form compares the protocol combos' text with "rip", "ospf", "static" and
// "local", so renaming these entries changes which type rule it applies.
const NxOptionDesc kSourceProtocolTable[] = {{1, "other"},  {2, "rip"},   {3, "ospf"},
                                             {4, "static"}, {5, "local"}, {}};
const NxOptionList SourceProtocols(kSourceProtocolTable);

const NxOptionDesc kDestinationProtocolTable[] = {{1, "other"}, {2, "rip"}, {3, "ospf"}, {}};
const NxOptionList DestinationProtocols(kDestinationProtocolTable);

// The redistribution form lines up its ten type buttons with these values 1 to 10 in order.
// Inserting or reordering entries therefore shifts which type each button stands for.
const NxOptionDesc kRedistributionTypeTable[] = {{1, "other"},
                                                 {2, "all"},
                                                 {3, "type-1"},
                                                 {4, "type-2"},
                                                 {5, "internal"},
                                                 {6, "external"},
                                                 {7, "inter-E1"},
                                                 {8, "inter-E2"},
                                                 {9, "extType1"},
                                                 {10, "extType2"},
                                                 {}};
const NxOptionList RedistributionTypes(kRedistributionTypeTable);

const NxOptionDesc kArpTypeTable[] = {
    {1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {}};

// RFC 2096 ipCidrRouteType and ipCidrRouteProto.
const NxOptionDesc kCidrTypeTable[] = {
    {1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}, {}};
const NxOptionList CidrTypes(kCidrTypeTable);

// Every CIDR column is read-only or not accessible, so these texts are only ever displayed.
const NxOptionDesc kCidrProtoTable[] = {{1, "other"},
                                        {2, "local"},
                                        {3, "netmgmt"},
                                        {4, "icmp"},
                                        {5, "egp"},
                                        {6, "ggp"},
                                        {7, "hello"},
                                        {8, "rip"},
                                        {9, "isIs"},
                                        {10, "esIs"},
                                        {11, "ciscoIgrp"},
                                        {12, "bbnSpfIgp"},
                                        {13, "ospf"},
                                        {14, "bgp"},
                                        {15, "idpr"},
                                        {16, "ciscoEigrp"},
                                        {}};
const NxOptionList CidrProtocols(kCidrProtoTable);

}  // namespace

// Defined outside the anonymous namespace because the header declares it extern; its table above
// stays internal.
const NxOptionList ArpTypes(kArpTypeTable);

namespace {

// Column order follows the header's enum, whose items the dialogs pass as column identifiers. Here
// only the address is acc_notaccess, the table's key, while kIfIndex and kIfOper are read-only.
constexpr auto kInterfaceRows = Ordered<InterfaceItem>({
    {kIfAddress, {"vendorMib.11.70.6.3.2.1.1.1.1", "IP Address", syn_ipaddress, acc_notaccess}},
    {kIfIndex, {"vendorMib.11.70.6.3.2.1.1.1.2", "IF Index", syn_integer, acc_readonly}},
    {kIfName, {"vendorMib.11.70.6.3.2.1.1.1.3", "Interface Name", syn_displaystr, acc_readwrite}},
    {kIfMask, {"vendorMib.11.70.6.3.2.1.1.1.4", "IP Subnet Mask", syn_ipaddress, acc_readwrite}},
    {kIfVlan, {"vendorMib.11.70.6.3.2.1.1.1.5", "VLAN Name", syn_displaystr, acc_readwrite}},
    {kIfMode,
     {"vendorMib.11.70.6.3.2.1.1.1.6", "Mode", syn_integer, acc_readwrite, &InterfaceModes}},
    {kIfSecondary,
     {"vendorMib.11.70.6.3.2.1.1.1.7", "Secondary", syn_integer, acc_readwrite, &catalog::TV}},
    {kIfState,
     {"vendorMib.11.70.6.3.2.1.1.1.8", "State", syn_integer, acc_readwrite, &catalog::RS}},
    {kIfOper,
     {"vendorMib.11.70.6.3.2.1.1.1.9", "Oper State", syn_integer, acc_readonly, &OperStates}},
});

// Three leading key columns: destination, mask and backup state. The status column takes
// EntryStateOther, unlike the IPv6 table below.
constexpr auto kRouteRows = Ordered<RouteItem>({
    {kRouteDest,
     {"vendorMib.11.70.6.3.2.5.1.1", "Route Destination", syn_ipaddress, acc_notaccess}},
    {kRouteMask, {"vendorMib.11.70.6.3.2.5.1.2", "Route Mask", syn_ipaddress, acc_notaccess}},
    {kRouteBackup,
     {"vendorMib.11.70.6.3.2.5.1.3", "Backup State", syn_integer, acc_notaccess, &BackupStates}},
    {kRouteNextHop, {"vendorMib.11.70.6.3.2.5.1.4", "Next Hop", syn_ipaddress, acc_readwrite}},
    {kRouteMetric, {"vendorMib.11.70.6.3.2.5.1.5", "Metric", syn_integer, acc_readwrite}},
    {kRouteStatus,
     {"vendorMib.11.70.6.3.2.5.1.6", "Status", syn_integer, acc_readwrite, &EntryStateOther}},
});

// Here the next hop is part of the key, so only the metric and the status are writable. The status
// uses EntryState, the same list the IPv6 edit dialog sets as its statusList.
constexpr auto kIpv6RouteRows = Ordered<Ipv6RouteItem>({
    {kV6Dest, {"vendorMib.12.26.3.1.1.1", "Destination", syn_ipv6address, acc_notaccess}},
    {kV6Mask, {"vendorMib.12.26.3.1.1.2", "Mask", syn_ipv6address, acc_notaccess}},
    {kV6NextHop, {"vendorMib.12.26.3.1.1.3", "Next Hop", syn_ipv6address, acc_notaccess}},
    {kV6Metric, {"vendorMib.12.26.3.1.1.4", "Metric", syn_integer, acc_readwrite}},
    {kV6Status, {"vendorMib.12.26.3.1.1.5", "Status", syn_integer, acc_readwrite, &EntryState}},
});

// Keyed by the protocol pair, which is why the redistribution form disables both protocol combos
// while a row is selected. The status column takes catalog::RS, the list that form's status combo
// also uses.
constexpr auto kRedistributionRows = Ordered<RedistributionItem>({
    {kRedistSource,
     {"vendorMib.11.70.6.3.5.1.1", "Source Protocol", syn_integer, acc_notaccess,
      &SourceProtocols}},
    {kRedistDest,
     {"vendorMib.11.70.6.3.5.1.2", "Destination Protocol", syn_integer, acc_notaccess,
      &DestinationProtocols}},
    {kRedistType,
     {"vendorMib.11.70.6.3.5.1.3", "Type", syn_integer, acc_readwrite, &RedistributionTypes}},
    {kRedistMetric, {"vendorMib.11.70.6.3.5.1.4", "Metric", syn_integer, acc_readwrite}},
    {kRedistStatus,
     {"vendorMib.11.70.6.3.5.1.5", "Row Status", syn_integer, acc_readwrite, &catalog::RS}},
});

// This is the only row table here without a status column; its type column takes ArpTypes.
constexpr auto kNeighborRows = Ordered<NeighborItem>({
    {kArpIfIndex, {"vendorMib.12.26.4.7.1.1", "IF Index", syn_integer, acc_notaccess}},
    {kArpAddress, {"vendorMib.12.26.4.7.1.2", "IP Address", syn_ipv6address, acc_notaccess}},
    {kArpMac, {"vendorMib.12.26.4.7.1.3", "MAC Address", syn_macaddress, acc_readwrite}},
    {kArpType, {"vendorMib.12.26.4.7.1.4", "Type", syn_integer, acc_readwrite, &ArpTypes}},
});

constexpr auto kDhcpRows = Ordered<DhcpItem>({
    {kDhcpInterface,
     {"vendorMib.11.70.6.3.3.1.4.1.1", "Interface Name", syn_displaystr, acc_notaccess}},
    {kDhcpServer, {"vendorMib.11.70.6.3.3.1.4.1.2", "Server", syn_ipaddress, acc_notaccess}},
    {kDhcpState,
     {"vendorMib.11.70.6.3.3.1.4.1.3", "State", syn_integer, acc_readwrite, &EntryStateOther}},
});

constexpr auto kDnsRows = Ordered<DnsItem>({
    {kDnsName,
     {"vendorMib.11.70.6.3.3.2.6.1.1", "Relay DNS Control Domain Name", syn_displaystr,
      acc_notaccess}},
    {kDnsAddress,
     {"vendorMib.11.70.6.3.3.2.6.1.2", "Relay DNS Control IP Address", syn_ipaddress,
      acc_notaccess}},
    {kDnsState,
     {"vendorMib.11.70.6.3.3.2.6.1.3", "Relay DNS Control State", syn_integer, acc_readwrite,
      &EntryState}},
});

// Because TOS is part of the key, one address can have several rows, one per TOS.
constexpr auto kHostRows = Ordered<HostItem>({
    {kHostAddress, {"vendorMib.11.70.6.3.6.1.1", "IP Address", syn_ipaddress, acc_notaccess}},
    {kHostTos, {"vendorMib.11.70.6.3.6.1.2", "TOS", syn_integer, acc_notaccess}},
    {kHostMetric, {"vendorMib.11.70.6.3.6.1.3", "Metric", syn_integer, acc_readwrite}},
    {kHostArea, {"vendorMib.11.70.6.3.6.1.4", "Area ID", syn_ipaddress, acc_readwrite}},
    {kHostStatus,
     {"vendorMib.11.70.6.3.6.1.5", "Status", syn_integer, acc_readwrite, &RowStatusShort}},
});

// The interface index is the only key. The local address is read-only, and the bad-packet and
// bad-route columns are counters.
constexpr auto kDvmrpRows = Ordered<DvmrpItem>({
    {kDvmrpIfIndex, {"vendorMib.11.70.6.3.12.1.1", "Interface Index", syn_integer, acc_notaccess}},
    {kDvmrpAddress, {"vendorMib.11.70.6.3.12.1.2", "Local Address", syn_ipaddress, acc_readonly}},
    {kDvmrpMetric, {"vendorMib.11.70.6.3.12.1.3", "Metric", syn_integer, acc_readwrite}},
    {kDvmrpProbe, {"vendorMib.11.70.6.3.12.1.4", "Probe", syn_integer, acc_readwrite}},
    {kDvmrpTimeout, {"vendorMib.11.70.6.3.12.1.5", "Neighbor Timeout", syn_integer, acc_readwrite}},
    {kDvmrpState,
     {"vendorMib.11.70.6.3.12.1.6", "State", syn_integer, acc_readwrite, &catalog::RS}},
    {kDvmrpBadPackets,
     {"vendorMib.11.70.6.3.12.1.7", "Bad Packets Received", syn_counter, acc_readonly}},
    {kDvmrpBadRoutes,
     {"vendorMib.11.70.6.3.12.1.8", "Bad Routes Received", syn_counter, acc_readonly}},
});

// Uses the standard object identifiers rather than vendorMib ones. Its four leading key columns
// match the 4 given to CidrRoutes, and no column is writable.
constexpr auto kCidrRows = Ordered<CidrItem>({
    {kCidrDest, {"1.3.6.1.2.1.4.24.4.1.1", "Destination", syn_ipaddress, acc_notaccess}},
    {kCidrMask, {"1.3.6.1.2.1.4.24.4.1.2", "Mask", syn_ipaddress, acc_notaccess}},
    {kCidrTos, {"1.3.6.1.2.1.4.24.4.1.3", "TOS", syn_integer, acc_notaccess}},
    {kCidrNextHop, {"1.3.6.1.2.1.4.24.4.1.4", "Next Hop", syn_ipaddress, acc_notaccess}},
    {kCidrIfIndex, {"1.3.6.1.2.1.4.24.4.1.5", "Interface", syn_integer, acc_readonly}},
    {kCidrType, {"1.3.6.1.2.1.4.24.4.1.6", "Type", syn_integer, acc_readonly, &CidrTypes}},
    {kCidrProto, {"1.3.6.1.2.1.4.24.4.1.7", "Protocol", syn_integer, acc_readonly, &CidrProtocols}},
    {kCidrAge, {"1.3.6.1.2.1.4.24.4.1.8", "Age", syn_integer, acc_readonly}},
    {kCidrInfo, {"1.3.6.1.2.1.4.24.4.1.9", "Info", syn_objectid, acc_readonly}},
    {kCidrNextHopAs, {"1.3.6.1.2.1.4.24.4.1.10", "Next Hop AS", syn_integer, acc_readonly}},
    {kCidrMetric1, {"1.3.6.1.2.1.4.24.4.1.11", "Metric 1", syn_integer, acc_readonly}},
    {kCidrMetric2, {"1.3.6.1.2.1.4.24.4.1.12", "Metric 2", syn_integer, acc_readonly}},
    {kCidrMetric3, {"1.3.6.1.2.1.4.24.4.1.13", "Metric 3", syn_integer, acc_readonly}},
    {kCidrMetric4, {"1.3.6.1.2.1.4.24.4.1.14", "Metric 4", syn_integer, acc_readonly}},
    {kCidrMetric5, {"1.3.6.1.2.1.4.24.4.1.15", "Metric 5", syn_integer, acc_readonly}},
    {kCidrStatus, {"1.3.6.1.2.1.4.24.4.1.16", "Status", syn_integer, acc_readonly, &catalog::RS}},
});

}  // namespace

// The last number equals the count of leading acc_notaccess columns in each row table, for example
// 3 for destination, mask and backup state in StaticRoutes. Adding a key column means changing
// both.
const VarTable IpInterfaces{"IP interfaces", kInterfaceRows.data(), MVT_UMV, 1};
const VarTable StaticRoutes{"IPv4 static routes", kRouteRows.data(), MVT_UMV, 3};
const VarTable Ipv6Routes{"IPv6 static routes", kIpv6RouteRows.data(), MVT_UMV, 3};
const VarTable Redistribution{"Route redistribution", kRedistributionRows.data(), MVT_UMV, 2};
const VarTable Ipv6Neighbors{"IPv6 static ARP", kNeighborRows.data(), MVT_UMV, 2};
// This is the only table given MVT_FMV; every other one here uses MVT_UMV.
const VarTable DhcpServers{"DHCP relay servers", kDhcpRows.data(), MVT_FMV, 2};
const VarTable DnsEntries{"DNS relay static entries", kDnsRows.data(), MVT_UMV, 2};
const VarTable OspfHosts{"OSPF hosts", kHostRows.data(), MVT_UMV, 2};
const VarTable DvmrpInterfaces{"DVMRP interfaces", kDvmrpRows.data(), MVT_UMV, 1};
// Read together with IpInterfaces by TExpandIPForm, the only dialog in the layer-3 index that
// takes two tables.
const VarTable CidrRoutes{"CIDR routes", kCidrRows.data(), MVT_UMV, 4};

}  // namespace qsx::dialogs::l3
