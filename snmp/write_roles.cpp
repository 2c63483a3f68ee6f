#include "snmp/write_roles.h"

#include <vector>

#include "snmp/oid_text.h"
#include "snmp/vendor_oid.h"

namespace qsx::snmp {

namespace {

struct RoleEntry {
    const char* subtree;
    WriteRole role;
};

// The objects of the switch's MIB and of the standard MIBs it serves whose role is not Value.
constexpr RoleEntry kRoles[] = {
    // Secrets.
    {"vendorMib.12.3.2.4.1.3", WriteRole::Secret},         // RADIUS server key
    {"vendorMib.12.5.10.1.4", WriteRole::Secret},          // authentication server key
    {"1.3.6.1.6.3.15.1.2.2.1.6", WriteRole::Secret},       // usmUserAuthKeyChange
    {"1.3.6.1.6.3.15.1.2.2.1.7", WriteRole::Secret},       // usmUserOwnAuthKeyChange
    {"1.3.6.1.6.3.15.1.2.2.1.9", WriteRole::Secret},       // usmUserPrivKeyChange
    {"1.3.6.1.6.3.15.1.2.2.1.10", WriteRole::Secret},      // usmUserOwnPrivKeyChange
    {"1.3.6.1.6.3.18.1.1.1.2", WriteRole::Secret},         // snmpCommunityName
    {"1.3.6.1.2.1.23.3.1.4", WriteRole::Secret},           // rip2IfConfAuthKey
    {"vendorMib.11.70.6.3.4.1.2", WriteRole::Secret},      // MD5 key
    {"vendorMib.11.70.6.3.7.1.10", WriteRole::Secret},     // OSPF interface authentication key
    {"vendorMib.11.70.6.3.8.1.19", WriteRole::Secret},     // OSPF interface authentication key
    {"vendorMib.11.70.6.3.14.1.1.11", WriteRole::Secret},  // VRRP authentication key
    {"vendorMib.12.8.1.3.1.9", WriteRole::Secret},         // single IP member password
    // Commands.
    {"vendorMib.12.1.2.3", WriteRole::Command},            // system reset
    {"vendorMib.12.1.2.7", WriteRole::Command},            // save configuration
    {"vendorMib.12.1.2.8.4.1.2", WriteRole::Command},      // configuration action
    {"vendorMib.12.1.4.3", WriteRole::Command},            // ping control
    {"vendorMib.12.14.4.2.1", WriteRole::Command},         // file delete
    {"vendorMib.11.70.6.2.7.2", WriteRole::Command},       // delete commands of the VLAN tables
    {"vendorMib.11.70.6.2.15.1.1.6", WriteRole::Command},  // delete state
    {"vendorMib.12.30.1.3", WriteRole::Command},           // guest VLAN delete
    {"1.3.6.1.2.1.16.19.5", WriteRole::Command},           // RMON probe reset
};

struct ExpandedRole {
    std::string subtree;
    WriteRole role;
};

const std::vector<ExpandedRole>& roles() {
    static const std::vector<ExpandedRole> expanded = [] {
        std::vector<ExpandedRole> v;
        for (const RoleEntry& e : kRoles)
            v.push_back({ExpandVendorOid(e.subtree), e.role});
        return v;
    }();
    return expanded;
}

}  // namespace

WriteRole RoleOf(const std::string& instanceOid) {
    const std::string oid = instanceOid.starts_with('.') ? instanceOid.substr(1) : instanceOid;
    WriteRole found = WriteRole::Value;
    size_t longest = 0;
    for (const ExpandedRole& r : roles())
        if (r.subtree.size() > longest && (oid == r.subtree || OidInSubtree(oid, r.subtree))) {
            found = r.role;
            longest = r.subtree.size();
        }
    return found;
}

}  // namespace qsx::snmp
