#include "mibview/interface_names.h"

#include <cstdlib>

#include "snmp/errors.h"
#include "snmp/request.h"

namespace qsx::mibview {

namespace {

// A stack has at most 12 × 64 ports, and an agent its other interfaces: a bound for an agent
// whose walk never ends.
constexpr int kMostInterfaces = 4096;

std::map<long, std::string> walkNames(const char* column) {
    const NxSNMPVarDesc list[] = {
        {column, "Index", syn_integer, acc_notaccess},
        {column, "Name", syn_displaystr, acc_readonly},
        {},
    };
    NxSNMPRequest request;
    request.varList = NxSNMPVarList(list, MVT_FMV, 1);
    std::map<long, std::string> found;
    bool row = request.Get(true);
    for (int n = 0; row && n < kMostInterfaces; ++n) {
        found[std::strtol(request.varList.Item(0).value.c_str(), nullptr, 10)] =
            request.varList.Item(1).value;
        row = request.Get(false);
    }
    return found;
}

}  // namespace

void InterfaceNames::Read() {
    try {
        auto found = walkNames("1.3.6.1.2.1.31.1.1.1.1");
        if (found.empty())
            found = walkNames("1.3.6.1.2.1.2.2.1.2");
        names = std::move(found);
    } catch (const NxSNMPException&) {
        // The view's own read reports what is wrong with the agent.
    }
}

std::string InterfaceNames::NameOf(const std::string& value) const {
    const size_t dot = value.rfind('.');
    const std::string number = dot == std::string::npos ? value : value.substr(dot + 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return {};
    auto it = names.find(std::strtol(number.c_str(), nullptr, 10));
    return it == names.end() ? std::string() : it->second;
}

}  // namespace qsx::mibview
