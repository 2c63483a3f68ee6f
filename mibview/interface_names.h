// The names of the agent's interfaces by ifIndex: ifName (IF-MIB), or ifDescr where the agent
// has no ifXTable. Read once when a view that shows them opens.
#pragma once

#include <map>
#include <string>

namespace qsx::mibview {

class InterfaceNames {
public:
    // Walks the names with the session settings; a failure leaves the names it had.
    void Read();
    // The name of the interface a value designates: a decimal ifIndex, or an OID whose last arc
    // is one (an RMON data source, ifIndex.5); "" when unknown.
    std::string NameOf(const std::string& value) const;

    std::map<long, std::string> names;
};

}  // namespace qsx::mibview
