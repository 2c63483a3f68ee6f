// The variables of the routing, IP interface and layer-3 dialogs: their descriptor tables with
// the kind of list each is loaded as, the position of each item in its list, and the option
// lists the dialogs choose entries of.
#pragma once

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::l3 {

// IP interfaces, by address. The interface named "System" is the switch's own.
extern const VarTable IpInterfaces;
enum InterfaceItem {
    kIfAddress,
    kIfIndex,
    kIfName,
    kIfMask,
    kIfVlan,
    kIfMode,
    kIfSecondary,
    kIfState,
    kIfOper
};
inline constexpr char kSystemInterface[] = "System";
inline constexpr char kSecondary[] = "true";
inline constexpr char kPrimary[] = "false";

// IPv4 static routes, by destination, mask and backup state.
extern const VarTable StaticRoutes;
enum RouteItem { kRouteDest, kRouteMask, kRouteBackup, kRouteNextHop, kRouteMetric, kRouteStatus };

// IPv6 static routes, by destination, mask and next hop, each 32 hexadecimal digits.
extern const VarTable Ipv6Routes;
enum Ipv6RouteItem { kV6Dest, kV6Mask, kV6NextHop, kV6Metric, kV6Status };

// Route redistribution, by source and destination protocol.
extern const VarTable Redistribution;
enum RedistributionItem { kRedistSource, kRedistDest, kRedistType, kRedistMetric, kRedistStatus };

// IPv6 static neighbours (ARP), by interface and address.
extern const VarTable Ipv6Neighbors;
enum NeighborItem { kArpIfIndex, kArpAddress, kArpMac, kArpType };
extern const NxOptionList ArpTypes;  // 1 other, 2 invalid, 3 dynamic, 4 static

// DHCP relay servers, by interface name and server.
extern const VarTable DhcpServers;
enum DhcpItem { kDhcpInterface, kDhcpServer, kDhcpState };

// DNS relay static entries, by domain name and address.
extern const VarTable DnsEntries;
enum DnsItem { kDnsName, kDnsAddress, kDnsState };

// OSPF hosts, by address and TOS.
extern const VarTable OspfHosts;
enum HostItem { kHostAddress, kHostTos, kHostMetric, kHostArea, kHostStatus };

// DVMRP interfaces, by interface index.
extern const VarTable DvmrpInterfaces;
enum DvmrpItem {
    kDvmrpIfIndex,
    kDvmrpAddress,
    kDvmrpMetric,
    kDvmrpProbe,
    kDvmrpTimeout,
    kDvmrpState,
    kDvmrpBadPackets,
    kDvmrpBadRoutes
};

// IP-FORWARD-MIB's CIDR route table, by destination, mask, TOS and next hop.
extern const VarTable CidrRoutes;
enum CidrItem {
    kCidrDest,
    kCidrMask,
    kCidrTos,
    kCidrNextHop,
    kCidrIfIndex,
    kCidrType,
    kCidrProto,
    kCidrAge,
    kCidrInfo,
    kCidrNextHopAs,
    kCidrMetric1,
    kCidrMetric2,
    kCidrMetric3,
    kCidrMetric4,
    kCidrMetric5,
    kCidrStatus
};

}  // namespace qsx::dialogs::l3
