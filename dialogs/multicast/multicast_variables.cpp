/*
 * Defines the SNMP descriptors of the multicast and static filtering tables and the option lists
 * of their enumerated values. Each row array pairs an item of the header's enums with an OID, a
 * name, a syntax, an access and, where given, an option list and the port list convention. Each
 * VarTable then names its rows, their item type and the count of leading keys.
 */
#include "dialogs/multicast/multicast_variables.h"

#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::multicast {

namespace {

// Option tables end with an empty entry; each entry pairs the integer the switch uses with its
// text, so FilterStatus maps 3 to permanent.
const NxOptionDesc kFilterStatusTable[] = {{1, "other"},           {2, "invalid"},
                                           {3, "permanent"},       {4, "deleteOnReset"},
                                           {5, "deleteOnTimeout"}, {}};

const NxOptionDesc kAccessTable[] = {{0, "none"}, {1, "permit"}, {2, "deny"}, {}};
const NxOptionList AccessOptions(kAccessTable);

const NxOptionDesc kLimitedStateTable[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList LimitedStates(kLimitedStateTable);

// The first entry, valid (1), is the one Set Default of the limited multicast list selects by
// index 0.
const NxOptionDesc kDeleteStateTable[] = {{1, "valid"}, {2, "invalid"}, {}};
const NxOptionList DeleteStates(kDeleteStateTable);

// The VLAN ID is the key and is not accessible; the dynamic list is read-only, so a write of the
// row carries only the static and forbidden lists.
constexpr auto kIgmpRouterRows = Ordered<RouterPortItem>({
    {kRouterVlan,
     {"vendorMib.11.70.6.2.11.6.1.1", "IGMP Router Ports VLAN ID", syn_integer, acc_notaccess}},
    {kRouterStatic,
     {"vendorMib.11.70.6.2.11.6.1.2", "IGMP Router Static Port List", syn_bitstr, acc_readwrite,
      nullptr, kPortListConvention}},
    {kRouterDynamic,
     {"vendorMib.11.70.6.2.11.6.1.3", "IGMP Router Dynamic Port List", syn_bitstr, acc_readonly,
      nullptr, kPortListConvention}},
    {kRouterForbidden,
     {"vendorMib.11.70.6.2.11.6.1.4", "IGMP Router Forbidden Port List", syn_bitstr, acc_readwrite,
      nullptr, kPortListConvention}},
});

constexpr auto kMldRouterRows = Ordered<RouterPortItem>({
    {kRouterVlan, {"vendorMib.12.34.3.4.1.1", "Router Ports VLAN ID", syn_integer, acc_notaccess}},
    {kRouterStatic,
     {"vendorMib.12.34.3.4.1.2", "Router Static Port List", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kRouterDynamic,
     {"vendorMib.12.34.3.4.1.3", "Dynamic Port List", syn_bitstr, acc_readonly, nullptr,
      kPortListConvention}},
    {kRouterForbidden,
     {"vendorMib.12.34.3.4.1.4", "Router Forbidden Port List", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
});

// Two keys, VLAN and IPv6 address, name a group; every other column is read-only, so a write of
// this table would carry no value.
constexpr auto kMldGroupRows = Ordered<MldGroupItem>({
    {kGroupVlan,
     {"vendorMib.12.34.3.3.1.1", "MLD Snooping Group Info VLAN ID", syn_integer, acc_notaccess}},
    {kGroupAddress,
     {"vendorMib.12.34.3.3.1.2", "MLD Snooping Group Info IP Address", syn_ipv6address,
      acc_notaccess}},
    {kGroupMac,
     {"vendorMib.12.34.3.3.1.3", "MLD Snooping Group Info MAC Address", syn_macaddress,
      acc_readonly}},
    {kGroupPorts,
     {"vendorMib.12.34.3.3.1.4", "MLD Snooping Group Info Port Map", syn_bitstr, acc_readonly,
      nullptr, kPortListConvention}},
    {kGroupReports,
     {"vendorMib.12.34.3.3.1.5", "MLD Snooping Group Info Report Count", syn_integer,
      acc_readonly}},
});

// The port index is the only key; head and tail are IPv4 addresses, and access, state and delete
// state use their option lists.
constexpr auto kLimitedRows = Ordered<LimitedItem>({
    {kLimitedPort, {"vendorMib.11.70.6.2.15.1.1.1", "Port Index", syn_integer, acc_notaccess}},
    {kLimitedHead, {"vendorMib.11.70.6.2.15.1.1.2", "Head", syn_ipaddress, acc_readwrite}},
    {kLimitedTail, {"vendorMib.11.70.6.2.15.1.1.3", "Tail", syn_ipaddress, acc_readwrite}},
    {kLimitedAccess,
     {"vendorMib.11.70.6.2.15.1.1.4", "Access", syn_integer, acc_readwrite, &AccessOptions}},
    {kLimitedState,
     {"vendorMib.11.70.6.2.15.1.1.5", "State", syn_integer, acc_readwrite, &LimitedStates}},
    {kLimitedDelete,
     {"vendorMib.11.70.6.2.15.1.1.6", "Delete State", syn_integer, acc_readwrite, &DeleteStates}},
});

// The filtering database is dot1qFdbId, the first key of both static tables.
constexpr NxSNMPVarDesc kFdbIndex{"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", syn_integer,
                                  acc_notaccess};

// Three keys name a unicast entry: database, address and receive port; only its allowed ports and
// status are writable.
constexpr auto kUnicastRows = Ordered<StaticFilterItem>({
    {kFilterFdb, kFdbIndex},
    {kFilterAddress,
     {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", syn_macaddress, acc_notaccess}},
    {kFilterReceivePort, {"1.3.6.1.2.1.17.7.1.3.1.1.2", "ReceivePort", syn_integer, acc_notaccess}},
    {kFilterPorts,
     {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", syn_bitstr, acc_readwrite,
      nullptr, kPortListConvention}},
    {kFilterStatus,
     {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", syn_integer, acc_readwrite, &FilterStatus}},
});

// The multicast status is column 5 of its table; column 4 is not among these rows, so it is
// neither read nor written here.
constexpr auto kMulticastRows = Ordered<StaticFilterItem>({
    {kFilterFdb, kFdbIndex},
    {kFilterAddress, {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", syn_macaddress, acc_notaccess}},
    {kFilterReceivePort,
     {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", syn_integer, acc_notaccess}},
    {kFilterPorts,
     {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kFilterStatus,
     {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", syn_integer, acc_readwrite, &FilterStatus}},
});

}  // namespace

// Defined outside the unnamed namespace because the header declares it for the filter forms.
const NxOptionList FilterStatus(kFilterStatusTable);

// The last number is the key count, which separates the keys that only name a row from the values
// a write can carry.
const VarTable IgmpRouterPorts{"IGMP router ports", kIgmpRouterRows.data(), MVT_FMV, 1};
const VarTable MldRouterPorts{"MLD router ports", kMldRouterRows.data(), MVT_FMV, 1};
const VarTable MldGroups{"MLD snooping groups", kMldGroupRows.data(), MVT_UMV, 2};
const VarTable LimitedMulticast{"IP limited multicast", kLimitedRows.data(), MVT_UMV, 1};
const VarTable StaticUnicast{"Static unicast filtering", kUnicastRows.data(), MVT_UMV, 3};
const VarTable StaticMulticast{"Static multicast filtering", kMulticastRows.data(), MVT_UMV, 3};

}  // namespace qsx::dialogs::multicast
