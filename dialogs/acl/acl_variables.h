// The variables of the access profile dialogs: the mask tables (which header fields a profile
// looks at) and the rule tables (the values a rule of a profile matches, its ports and its
// action), with the position of each item in its list and the option lists the dialogs
// choose entries of.
#pragma once

#include "dialogs/pattern/var_table.h"
#include "snmp/option_list.h"

namespace qsx::dialogs::acl {

// Ethernet masks, one key: the mask ID.
extern const VarTable EthernetMasks;
enum EthernetMaskItem {
    kEthMaskId,
    kEthUseVlan,
    kEthMacMaskState,
    kEthMacMaskSource,
    kEthMacMaskDestination,
    kEthUse8021p,
    kEthUseEthType,
    kEthMaskStatus
};

// IP masks, one key: the profile ID.
extern const VarTable IpMasks;
enum IpMaskItem {
    kIpMaskId,
    kIpMaskState,
    kIpMaskSource,
    kIpMaskDestination,
    kIpUseDscp,
    kIpProtocolType,
    kIpTcpOption,
    kIpUdpOption,
    kIpSourcePortMask,
    kIpDestinationPortMask,
    kIpTcpFlagBit,
    kIpTcpFlagMask,
    kIpProtocolIdOption,
    kIpProtocolId,
    kIpProtocolIdMask,
    kIpMaskStatus
};

// IPv6 masks, one key: the profile ID.
extern const VarTable Ipv6Masks;
enum Ipv6MaskItem {
    kV6MaskId,
    kV6MaskClass,
    kV6MaskFlowLabel,
    kV6MaskState,
    kV6MaskSource,
    kV6MaskDestination,
    kV6MaskStatus
};

// Payload masks, one key: the mask ID; five windows of sixteen octets of the payload.
extern const VarTable PayloadMasks;
enum PayloadMaskItem {
    kPayMaskId,
    kPayUseVlan,
    kPayMask0,
    kPayMask16,
    kPayMask32,
    kPayMask48,
    kPayMask64,
    kPayMaskStatus
};
inline constexpr int kPayloadWindows = 5;

// Ethernet rules, two keys: the mask ID and the access ID.
extern const VarTable EthernetRules;
enum EthernetRuleItem {
    kEthRuleMaskId,
    kEthRuleAccessId,
    kEthRuleVlan,
    kEthRuleSourceMac,
    kEthRuleDestinationMac,
    kEthRule8021p,
    kEthRuleEthType,
    kEthRuleEnablePriority,
    kEthRulePriority,
    kEthRuleReplacePriority,
    kEthRulePermit,
    kEthRulePorts,
    kEthRuleRxRate,
    kEthRuleTimeRange,
    kEthRuleStatus
};

// IP rules, two keys: the profile ID and the access ID.
extern const VarTable IpRules;
enum IpRuleItem {
    kIpRuleProfileId,
    kIpRuleAccessId,
    kIpRuleSourceIp,
    kIpRuleDestinationIp,
    kIpRuleDscp,
    kIpRuleProtocol,
    kIpRuleIcmp,
    kIpRuleIgmp,
    kIpRuleSourcePort,
    kIpRuleDestinationPort,
    kIpRuleFlagBits,
    kIpRuleProtocolId,
    kIpRuleUserMask,
    kIpRuleEnablePriority,
    kIpRulePriority,
    kIpRuleReplacePriority,
    kIpRuleEnableReplaceDscp,
    kIpRuleReplaceDscp,
    kIpRulePermit,
    kIpRulePorts,
    kIpRuleRxRate,
    kIpRuleTimeRange,
    kIpRuleStatus
};

// IPv6 rules, two keys: the profile ID and the access ID.
extern const VarTable Ipv6Rules;
enum Ipv6RuleItem {
    kV6RuleProfileId,
    kV6RuleAccessId,
    kV6RuleClass,
    kV6RuleFlowLabel,
    kV6RuleSourceIp,
    kV6RuleDestinationIp,
    kV6RuleEnablePriority,
    kV6RulePriority,
    kV6RuleReplacePriority,
    kV6RulePermit,
    kV6RulePorts,
    kV6RuleRxRate,
    kV6RuleTimeRange,
    kV6RuleStatus
};

// Payload rules, two keys: the mask ID and the access ID.
extern const VarTable PayloadRules;
enum PayloadRuleItem {
    kPayRuleMaskId,
    kPayRuleAccessId,
    kPayRuleVlan,
    kPayRule0,
    kPayRule16,
    kPayRule32,
    kPayRule48,
    kPayRule64,
    kPayRuleEnablePriority,
    kPayRulePriority,
    kPayRuleReplacePriority,
    kPayRulePermit,
    kPayRulePorts,
    kPayRuleStatus
};

}  // namespace qsx::dialogs::acl
