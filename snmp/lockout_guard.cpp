#include "snmp/lockout_guard.h"

#include <algorithm>

#include "snmp/oid_text.h"
#include "snmp/vendor_oid.h"

namespace qsx::snmp {

namespace {

// Which part of the session's access a column's row stands for.
enum class AccessPart {
    User,       // the row's index ends in the user's name (usmUserTable)
    Community,  // the row holds the community in its name column
    Address,    // the row's index is the management address (the IP interface table)
};

struct LockOutRule {
    const char* column;
    AccessPart part;
    // The values written that cut access, separated by commas; null: any value.
    const char* cutting;
};

constexpr LockOutRule kLockOutRules[] = {
    // usmUserStatus: notInService, destroy.
    {"1.3.6.1.6.3.15.1.2.2.1.13", AccessPart::User, "2,6"},
    // snmpCommunityName, and snmpCommunityStatus notInService, destroy.
    {"1.3.6.1.6.3.18.1.1.1.2", AccessPart::Community, nullptr},
    {"1.3.6.1.6.3.18.1.1.1.8", AccessPart::Community, "2,6"},
    // The IP interface table: subnet mask, VLAN, mode bootp or dhcp, state notInService or
    // destroy.
    {"vendorMib.11.70.6.3.2.1.1.1.4", AccessPart::Address, nullptr},
    {"vendorMib.11.70.6.3.2.1.1.1.5", AccessPart::Address, nullptr},
    {"vendorMib.11.70.6.3.2.1.1.1.6", AccessPart::Address, "3,4"},
    {"vendorMib.11.70.6.3.2.1.1.1.8", AccessPart::Address, "2,6"},
};

// The community table's name column, whose value the guard reads for a community row.
constexpr char kCommunityName[] = "1.3.6.1.6.3.18.1.1.1.2";

std::string plain(const std::string& oid) {
    return oid.starts_with('.') ? oid.substr(1) : oid;
}

struct Match {
    const LockOutRule* rule = nullptr;
    std::string index;  // the instance's arcs after the column
};

Match matchOf(const WrittenValue& v) {
    const std::string oid = plain(v.oid);
    for (const LockOutRule& r : kLockOutRules) {
        const std::string column = ExpandVendorOid(r.column);
        if (OidInSubtree(oid, column) && oid.size() > column.size() + 1)
            return {&r, oid.substr(column.size() + 1)};
    }
    return {};
}

bool cuts(const LockOutRule& rule, const WrittenValue& v) {
    if (!rule.cutting)
        return true;
    if (v.sent.state != HeldValue::Held)
        return false;
    std::string list = std::string(",") + rule.cutting + ",";
    return list.find("," + v.sent.raw + ",") != std::string::npos;
}

// usmUserTable's index: the engine ID and the user name, each its length and its octets.
std::string userOf(const std::string& index) {
    std::vector<uint32_t> arcs;
    if (!ParseOid(index, arcs) || size_t{arcs[0]} + 1 >= arcs.size())
        return {};
    const size_t at = size_t{arcs[0]} + 1;
    const size_t length = arcs[at];
    if (at + 1 + length != arcs.size())
        return {};
    std::string name;
    for (size_t k = at + 1; k < arcs.size(); ++k)
        name += static_cast<char>(arcs[k] & 0xFF);
    return name;
}

std::string communityNameOf(const std::string& index) {
    return std::string(kCommunityName) + "." + index;
}

}  // namespace

std::vector<std::string> LockOutProbes(const ChangeRecord& write, const SessionAccess& access) {
    std::vector<std::string> probes;
    if (access.v3)
        return probes;
    for (const WrittenValue& v : write.values) {
        const Match m = matchOf(v);
        if (!m.rule || m.rule->part != AccessPart::Community || !cuts(*m.rule, v))
            continue;
        const std::string probe = communityNameOf(m.index);
        if (std::find(probes.begin(), probes.end(), probe) == probes.end())
            probes.push_back(probe);
    }
    return probes;
}

std::vector<std::string> LockOuts(const ChangeRecord& write, const SessionAccess& access,
                                  const ProbedValues& probed) {
    std::vector<std::string> found;
    auto add = [&](std::string text) {
        if (std::find(found.begin(), found.end(), text) == found.end())
            found.push_back(std::move(text));
    };
    for (const WrittenValue& v : write.values) {
        const Match m = matchOf(v);
        if (!m.rule || !cuts(*m.rule, v))
            continue;
        switch (m.rule->part) {
            case AccessPart::User:
                if (access.v3 && !access.user.empty() && userOf(m.index) == access.user)
                    add("This write removes or disables the SNMPv3 user '" + access.user +
                        "' that this session uses: the module will lose its access to the "
                        "switch.");
                break;
            case AccessPart::Community: {
                if (access.v3)
                    break;
                const std::string probe = communityNameOf(m.index);
                const bool holds = std::any_of(probed.begin(), probed.end(), [&](const auto& p) {
                    return plain(p.first) == probe && p.second == access.writeCommunity;
                });
                if (holds)
                    add("This write changes the community this session writes with: the module "
                        "will no longer be able to write to the switch.");
                break;
            }
            case AccessPart::Address:
                if (m.index == access.agent)
                    add("This write changes the management IP interface " + access.agent +
                        " that this session reaches the switch through: the module may lose its "
                        "access to the switch.");
                break;
        }
    }
    return found;
}

}  // namespace qsx::snmp
