/*
 * Lists the access profile dialogs, four mask dialogs then four rule dialogs, each as a name, a
 * factory that builds that dialog, and the variable table it edits.
 */
#include "dialogs/acl/acl_index.h"

#include "dialogs/acl/acl_variables.h"
#include "dialogs/acl/ethernet_mask_form.h"
#include "dialogs/acl/ethernet_rule_form.h"
#include "dialogs/acl/ip_mask_form.h"
#include "dialogs/acl/ip_rule_form.h"
#include "dialogs/acl/ipv6_mask_form.h"
#include "dialogs/acl/ipv6_rule_form.h"
#include "dialogs/acl/payload_mask_form.h"
#include "dialogs/acl/payload_rule_form.h"

namespace qsx::dialogs::acl {

const std::vector<DialogEntry>& AclDialogs() {
    // A function-local static is built on the first call only, so every caller gets the same
    // vector and the returned reference stays valid until the program ends.
    static const std::vector<DialogEntry> entries = {
        {"TEthernetMaskInformationForm", &Create<TEthernetMaskInformationForm>, {&EthernetMasks}},
        {"TIPMaskInformationForm", &Create<TIPMaskInformationForm>, {&IpMasks}},
        {"TIPv6MaskInfoForm", &Create<TIPv6MaskInfoForm>, {&Ipv6Masks}},
        {"TUserMaskInfoForm", &Create<TUserMaskInfoForm>, {&PayloadMasks}},
        {"TEthernetInformationRuleForm", &Create<TEthernetInformationRuleForm>, {&EthernetRules}},
        {"TIPRuleForm", &Create<TIPRuleForm>, {&IpRules}},
        {"TIpv6RuleForm", &Create<TIpv6RuleForm>, {&Ipv6Rules}},
        {"TUserDefinedInformationRuleForm",
         &Create<TUserDefinedInformationRuleForm>,
         {&PayloadRules}},
    };
    return entries;
}

}  // namespace qsx::dialogs::acl
