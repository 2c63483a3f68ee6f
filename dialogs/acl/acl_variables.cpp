/*
 * Defines the eight variable tables of the access profile dialogs, four for masks and four for
 * rules, plus the small option lists some of their items choose from. Each table is a constant
 * array with one row per item of the matching header enum, written in that enum's order. A row
 * holds the object identifier, label, syntax and access, and where the value is a choice, the
 * option list that maps the stored number to the shown text. The VarTable objects at the end name
 * each array and give its key count.
 */
#include "dialogs/acl/acl_variables.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::acl {

namespace {

using catalog::ED;
using catalog::PermitOptions;
using catalog::RS;

// Each option table pairs a stored number with the text the dialog shows (for example, 3 is shown
// as src-mac-addr) and ends with an empty entry; the NxOptionList beside it wraps the table for
// the rows that point at it.
const NxOptionDesc kMacMaskStateTable[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {}};
const NxOptionList MacMaskState(kMacMaskStateTable);

const NxOptionDesc kIpMaskStateTable[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {}};
const NxOptionList IpMaskState(kIpMaskStateTable);

// Only three entries: unlike the MAC and IP lists, there is none for source and destination
// together.
const NxOptionDesc kIpv6MaskStateTable[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {}};
const NxOptionList Ipv6MaskState(kIpv6MaskStateTable);

// Shared by the TCP Option and UDP Option items of the IP masks.
const NxOptionDesc kPortOptionTable[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {}};
const NxOptionList PortOption(kPortOptionTable);

// A local two-entry list, 1 as enable and 2 as disable, used by the TCP flag bit and protocol ID
// option of the IP masks and by the class and flow label of the IPv6 masks; the Use items choose
// from catalog::ED instead.
const NxOptionDesc kEnableTable[] = {{1, "enable"}, {2, "disable"}, {}};
const NxOptionList Enable(kEnableTable);

// Each row pairs an item with its variable. The key comes first with acc_notaccess; in a destroy,
// AclRuleForm::leaveOut keeps exactly the not-accessible items and the status, so the key rows go
// along. Every table ends with its Row Status row, which chooses from catalog::RS.
constexpr auto kEthernetMaskRows = Ordered<EthernetMaskItem>({
    {kEthMaskId, {"vendorMib.12.9.2.1.1.1", "Ethernet Mask ID ", syn_integer, acc_notaccess}},
    {kEthUseVlan, {"vendorMib.12.9.2.1.1.2", "Use VLAN", syn_integer, acc_readwrite, &ED}},
    {kEthMacMaskState,
     {"vendorMib.12.9.2.1.1.3", "MAC Address Mask State", syn_integer, acc_readwrite,
      &MacMaskState}},
    {kEthMacMaskSource,
     {"vendorMib.12.9.2.1.1.4", "MAC Address Mask Sourcc", syn_macaddress, acc_readwrite}},
    {kEthMacMaskDestination,
     {"vendorMib.12.9.2.1.1.5", "MAC Address Mask Destination", syn_macaddress, acc_readwrite}},
    {kEthUse8021p, {"vendorMib.12.9.2.1.1.6", "Use 8021p", syn_integer, acc_readwrite, &ED}},
    {kEthUseEthType,
     {"vendorMib.12.9.2.1.1.7", "Use Ethernet Type", syn_integer, acc_readwrite, &ED}},
    {kEthMaskStatus, {"vendorMib.12.9.2.1.1.8", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// Sixteen rows. The two port masks and the protocol ID mask are octet strings, while the TCP flag
// mask and the protocol ID are plain integers without an option list.
constexpr auto kIpMaskRows = Ordered<IpMaskItem>({
    {kIpMaskId, {"vendorMib.12.9.2.2.1.1", "Profile ID", syn_integer, acc_notaccess}},
    {kIpMaskState,
     {"vendorMib.12.9.2.2.1.3", "Address Mask State", syn_integer, acc_readwrite, &IpMaskState}},
    {kIpMaskSource,
     {"vendorMib.12.9.2.2.1.4", "Source IP Address Mask", syn_ipaddress, acc_readwrite}},
    {kIpMaskDestination,
     {"vendorMib.12.9.2.2.1.5", "Destination IP Address Mask", syn_ipaddress, acc_readwrite}},
    {kIpUseDscp, {"vendorMib.12.9.2.2.1.6", "Use DSCP", syn_integer, acc_readwrite, &ED}},
    {kIpProtocolType,
     {"vendorMib.12.9.2.2.1.7", "Use Protocol Type", syn_integer, acc_readwrite,
      &catalog::AclProtocolOptions}},
    {kIpTcpOption,
     {"vendorMib.12.9.2.2.1.10", "TCP Option", syn_integer, acc_readwrite, &PortOption}},
    {kIpUdpOption,
     {"vendorMib.12.9.2.2.1.11", "UDP Option", syn_integer, acc_readwrite, &PortOption}},
    {kIpSourcePortMask,
     {"vendorMib.12.9.2.2.1.12", "TCP or UDP Source Port Mask", syn_octetstr, acc_readwrite}},
    {kIpDestinationPortMask,
     {"vendorMib.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", syn_octetstr, acc_readwrite}},
    {kIpTcpFlagBit,
     {"vendorMib.12.9.2.2.1.14", "TCP Flag Bit", syn_integer, acc_readwrite, &Enable}},
    {kIpTcpFlagMask, {"vendorMib.12.9.2.2.1.15", "TCP Flag Bit Mask", syn_integer, acc_readwrite}},
    {kIpProtocolIdOption,
     {"vendorMib.12.9.2.2.1.16", "Protocol ID Option", syn_integer, acc_readwrite, &Enable}},
    {kIpProtocolId, {"vendorMib.12.9.2.2.1.17", "Protocol ID", syn_integer, acc_readwrite}},
    {kIpProtocolIdMask,
     {"vendorMib.12.9.2.2.1.18", "Protocol ID Mask", syn_octetstr, acc_readwrite}},
    {kIpMaskStatus, {"vendorMib.12.9.2.2.1.19", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// The source and destination masks use the IPv6 address syntax, and the mask state chooses from
// Ipv6MaskState's three entries.
constexpr auto kIpv6MaskRows = Ordered<Ipv6MaskItem>({
    {kV6MaskId, {"vendorMib.12.9.2.4.1.1", "Profile ID", syn_integer, acc_notaccess}},
    {kV6MaskClass, {"vendorMib.12.9.2.4.1.2", "Mask Class", syn_integer, acc_readwrite, &Enable}},
    {kV6MaskFlowLabel,
     {"vendorMib.12.9.2.4.1.3", "Flow label", syn_integer, acc_readwrite, &Enable}},
    {kV6MaskState,
     {"vendorMib.12.9.2.4.1.4", "IP Address Mask State", syn_integer, acc_readwrite,
      &Ipv6MaskState}},
    {kV6MaskSource,
     {"vendorMib.12.9.2.4.1.5", "IPv6 Mask Source IPv6 Mask", syn_ipv6address, acc_readwrite}},
    {kV6MaskDestination,
     {"vendorMib.12.9.2.4.1.6", "IPv6 Mask Destination IPv6 Mask", syn_ipv6address, acc_readwrite}},
    {kV6MaskStatus, {"vendorMib.12.9.2.4.1.7", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// Five octet-string windows, matching kPayloadWindows, cover payload offsets 0 to 79 in spans of
// sixteen.
constexpr auto kPayloadMaskRows = Ordered<PayloadMaskItem>({
    {kPayMaskId, {"vendorMib.11.5.1.3.1.1", "Payload Mask ID", syn_integer, acc_notaccess}},
    {kPayUseVlan, {"vendorMib.11.5.1.3.1.2", "Use VLAN", syn_integer, acc_readwrite, &ED}},
    {kPayMask0, {"vendorMib.11.5.1.3.1.3", "Offset 0-15 Mask", syn_octetstr, acc_readwrite}},
    {kPayMask16, {"vendorMib.11.5.1.3.1.4", "Offset 16-31 Mask", syn_octetstr, acc_readwrite}},
    {kPayMask32, {"vendorMib.11.5.1.3.1.5", "Offset 32-47 Mask", syn_octetstr, acc_readwrite}},
    {kPayMask48, {"vendorMib.11.5.1.3.1.6", "Offset 48-63 Mask", syn_octetstr, acc_readwrite}},
    {kPayMask64, {"vendorMib.11.5.1.3.1.7", "Offset 64-79 Mask", syn_octetstr, acc_readwrite}},
    {kPayMaskStatus, {"vendorMib.11.5.1.3.1.8", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// Rule tables start with two not-accessible keys, a mask or profile ID and an access ID. The
// enable-priority, priority and replace-priority rows are the enable choice and the pair that
// AclRuleForm governs; enable and replace choose from catalog::ED, while the priority is a bare
// integer. The ports are a bit string without an option list, carried with kPortListConvention.
constexpr auto kEthernetRuleRows = Ordered<EthernetRuleItem>({
    {kEthRuleMaskId, {"vendorMib.12.9.3.1.1.1", "Mask ID", syn_integer, acc_notaccess}},
    {kEthRuleAccessId, {"vendorMib.12.9.3.1.1.2", "Access ID", syn_integer, acc_notaccess}},
    {kEthRuleVlan, {"vendorMib.12.9.3.1.1.3", "Rule VLAN", syn_displaystr, acc_readwrite}},
    {kEthRuleSourceMac,
     {"vendorMib.12.9.3.1.1.4", "Rule Source MAC Address", syn_macaddress, acc_readwrite}},
    {kEthRuleDestinationMac,
     {"vendorMib.12.9.3.1.1.5", "Rule Destination MAC Address", syn_macaddress, acc_readwrite}},
    {kEthRule8021p, {"vendorMib.12.9.3.1.1.6", "Rule 8021P", syn_integer, acc_readwrite}},
    {kEthRuleEthType,
     {"vendorMib.12.9.3.1.1.7", "Rule Ethernet Type", syn_octetstr, acc_readwrite}},
    {kEthRuleEnablePriority,
     {"vendorMib.12.9.3.1.1.8", "Rule Enable Priority", syn_integer, acc_readwrite, &ED}},
    {kEthRulePriority, {"vendorMib.12.9.3.1.1.9", "Rule Priority", syn_integer, acc_readwrite}},
    {kEthRuleReplacePriority,
     {"vendorMib.12.9.3.1.1.10", "Rule Replace Priority", syn_integer, acc_readwrite, &ED}},
    {kEthRulePermit,
     {"vendorMib.12.9.3.1.1.13", "Permit Rule", syn_integer, acc_readwrite, &PermitOptions}},
    {kEthRulePorts,
     {"vendorMib.12.9.3.1.1.14", "Rule Port", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kEthRuleRxRate, {"vendorMib.12.9.3.1.1.15", "Rule RX Rate", syn_integer, acc_readwrite}},
    {kEthRuleTimeRange,
     {"vendorMib.12.9.3.1.1.16", "Time Range Name", syn_displaystr, acc_readwrite}},
    {kEthRuleStatus, {"vendorMib.12.9.3.1.1.17", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// With twenty-three rows, this is the largest table. Protocol is the only read-only row in any of
// these tables, so AclRuleForm::leaveOut counts it among the accessible items a destroy excludes.
// Replace DSCP pairs an enable choice from catalog::ED with a bare integer, in the same shape as
// the priority pair.
constexpr auto kIpRuleRows = Ordered<IpRuleItem>({
    {kIpRuleProfileId, {"vendorMib.12.9.3.2.1.1", "Profile ID", syn_integer, acc_notaccess}},
    {kIpRuleAccessId, {"vendorMib.12.9.3.2.1.2", "Access ID", syn_integer, acc_notaccess}},
    {kIpRuleSourceIp,
     {"vendorMib.12.9.3.2.1.4", "Source IP Address", syn_ipaddress, acc_readwrite}},
    {kIpRuleDestinationIp,
     {"vendorMib.12.9.3.2.1.5", "Destination IP Address", syn_ipaddress, acc_readwrite}},
    {kIpRuleDscp, {"vendorMib.12.9.3.2.1.6", "DSCP", syn_integer, acc_readwrite}},
    {kIpRuleProtocol,
     {"vendorMib.12.9.3.2.1.7", "Protocol", syn_integer, acc_readonly,
      &catalog::AclProtocolOptions}},
    {kIpRuleIcmp, {"vendorMib.12.9.3.2.1.8", "ICMP", syn_integer, acc_readwrite, &ED}},
    {kIpRuleIgmp, {"vendorMib.12.9.3.2.1.9", "IGMP", syn_integer, acc_readwrite, &ED}},
    {kIpRuleSourcePort, {"vendorMib.12.9.3.2.1.10", "Source Port", syn_integer, acc_readwrite}},
    {kIpRuleDestinationPort,
     {"vendorMib.12.9.3.2.1.11", "Destination Port", syn_integer, acc_readwrite}},
    {kIpRuleFlagBits, {"vendorMib.12.9.3.2.1.12", "Flag Bits", syn_integer, acc_readwrite}},
    {kIpRuleProtocolId, {"vendorMib.12.9.3.2.1.13", "Protocol ID", syn_integer, acc_readwrite}},
    {kIpRuleUserMask, {"vendorMib.12.9.3.2.1.14", "User Mask", syn_octetstr, acc_readwrite}},
    {kIpRuleEnablePriority,
     {"vendorMib.12.9.3.2.1.15", "Enable Priority", syn_integer, acc_readwrite, &ED}},
    {kIpRulePriority, {"vendorMib.12.9.3.2.1.16", "Priority", syn_integer, acc_readwrite}},
    {kIpRuleReplacePriority,
     {"vendorMib.12.9.3.2.1.17", "Replace Priority", syn_integer, acc_readwrite, &ED}},
    {kIpRuleEnableReplaceDscp,
     {"vendorMib.12.9.3.2.1.18", "Enable Replace DSCP", syn_integer, acc_readwrite, &ED}},
    {kIpRuleReplaceDscp, {"vendorMib.12.9.3.2.1.19", "Replace DSCP", syn_integer, acc_readwrite}},
    {kIpRulePermit,
     {"vendorMib.12.9.3.2.1.20", "Permit", syn_integer, acc_readwrite, &PermitOptions}},
    {kIpRulePorts,
     {"vendorMib.12.9.3.2.1.21", "Port", syn_bitstr, acc_readwrite, nullptr, kPortListConvention}},
    {kIpRuleRxRate, {"vendorMib.12.9.3.2.1.22", "RX Rate", syn_integer, acc_readwrite}},
    {kIpRuleTimeRange,
     {"vendorMib.12.9.3.2.1.23", "TimeRange Name", syn_displaystr, acc_readwrite}},
    {kIpRuleStatus, {"vendorMib.12.9.3.2.1.24", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// Like the Ethernet and IP rules, it carries an RX rate, to which acl_checks gives the range 0 to
// kRxRateMax, and a time range name held as a display string.
constexpr auto kIpv6RuleRows = Ordered<Ipv6RuleItem>({
    {kV6RuleProfileId, {"vendorMib.12.9.3.4.1.1", "Profile ID", syn_integer, acc_notaccess}},
    {kV6RuleAccessId, {"vendorMib.12.9.3.4.1.2", "Access ID", syn_integer, acc_notaccess}},
    {kV6RuleClass, {"vendorMib.12.9.3.4.1.3", "Class", syn_integer, acc_readwrite}},
    {kV6RuleFlowLabel, {"vendorMib.12.9.3.4.1.4", "Flowlabel", syn_octetstr, acc_readwrite}},
    {kV6RuleSourceIp,
     {"vendorMib.12.9.3.4.1.5", "Source IPv6 Address", syn_ipv6address, acc_readwrite}},
    {kV6RuleDestinationIp,
     {"vendorMib.12.9.3.4.1.6", "Destination IPv6 Address", syn_ipv6address, acc_readwrite}},
    {kV6RuleEnablePriority,
     {"vendorMib.12.9.3.4.1.7", "Enable Priority", syn_integer, acc_readwrite, &ED}},
    {kV6RulePriority, {"vendorMib.12.9.3.4.1.8", "Rule Priority", syn_integer, acc_readwrite}},
    {kV6RuleReplacePriority,
     {"vendorMib.12.9.3.4.1.9", "Rule Replace Priority", syn_integer, acc_readwrite, &ED}},
    {kV6RulePermit,
     {"vendorMib.12.9.3.4.1.10", "Permit", syn_integer, acc_readwrite, &PermitOptions}},
    {kV6RulePorts,
     {"vendorMib.12.9.3.4.1.11", "Port", syn_bitstr, acc_readwrite, nullptr, kPortListConvention}},
    {kV6RuleRxRate, {"vendorMib.12.9.3.4.1.12", "Rx Rate", syn_integer, acc_readwrite}},
    {kV6RuleTimeRange,
     {"vendorMib.12.9.3.4.1.13", "Time Range Name", syn_displaystr, acc_readwrite}},
    {kV6RuleStatus, {"vendorMib.12.9.3.4.1.14", "Row Status", syn_integer, acc_readwrite, &RS}},
});

// The Offset rows match the five windows of the payload masks span for span; unlike the other
// three rule tables, there is no RX rate or time range row.
constexpr auto kPayloadRuleRows = Ordered<PayloadRuleItem>({
    {kPayRuleMaskId, {"vendorMib.11.5.2.3.1.1", "Mask ID", syn_integer, acc_notaccess}},
    {kPayRuleAccessId, {"vendorMib.11.5.2.3.1.2", "Access ID", syn_integer, acc_notaccess}},
    {kPayRuleVlan, {"vendorMib.11.5.2.3.1.3", "Rule VLAN", syn_displaystr, acc_readwrite}},
    {kPayRule0, {"vendorMib.11.5.2.3.1.4", "Offset 0-15", syn_octetstr, acc_readwrite}},
    {kPayRule16, {"vendorMib.11.5.2.3.1.5", "Offset 16-31", syn_octetstr, acc_readwrite}},
    {kPayRule32, {"vendorMib.11.5.2.3.1.6", "Offset 32-47", syn_octetstr, acc_readwrite}},
    {kPayRule48, {"vendorMib.11.5.2.3.1.7", "Offset 48-63", syn_octetstr, acc_readwrite}},
    {kPayRule64, {"vendorMib.11.5.2.3.1.8", "Offset 64-79", syn_octetstr, acc_readwrite}},
    {kPayRuleEnablePriority,
     {"vendorMib.11.5.2.3.1.9", "Rule Enable Priority", syn_integer, acc_readwrite, &ED}},
    {kPayRulePriority, {"vendorMib.11.5.2.3.1.10", "Rule Priority", syn_integer, acc_readwrite}},
    {kPayRuleReplacePriority,
     {"vendorMib.11.5.2.3.1.11", "Rule Replace Priority", syn_integer, acc_readwrite, &ED}},
    {kPayRulePermit,
     {"vendorMib.11.5.2.3.1.12", "Permit Rule", syn_integer, acc_readwrite, &PermitOptions}},
    {kPayRulePorts,
     {"vendorMib.11.5.2.3.1.13", "Rule Port", syn_bitstr, acc_readwrite, nullptr,
      kPortListConvention}},
    {kPayRuleStatus, {"vendorMib.11.5.2.3.1.14", "Row Status", syn_integer, acc_readwrite, &RS}},
});

}  // namespace

// Each VarTable takes a display name, a pointer to the first row of its array, MVT_UMV, and a last
// number that equals the count of leading not-accessible key rows: 1 for each mask table and 2 for
// each rule table. The arrays are namespace-scope constants, so these pointers stay valid for the
// whole run.
const VarTable EthernetMasks{"Ethernet masks", kEthernetMaskRows.data(), MVT_UMV, 1};
const VarTable IpMasks{"IP masks", kIpMaskRows.data(), MVT_UMV, 1};
const VarTable Ipv6Masks{"IPv6 masks", kIpv6MaskRows.data(), MVT_UMV, 1};
const VarTable PayloadMasks{"Payload masks", kPayloadMaskRows.data(), MVT_UMV, 1};
const VarTable EthernetRules{"Ethernet rules", kEthernetRuleRows.data(), MVT_UMV, 2};
const VarTable IpRules{"IP rules", kIpRuleRows.data(), MVT_UMV, 2};
const VarTable Ipv6Rules{"IPv6 rules", kIpv6RuleRows.data(), MVT_UMV, 2};
const VarTable PayloadRules{"Payload rules", kPayloadRuleRows.data(), MVT_UMV, 2};

}  // namespace qsx::dialogs::acl
