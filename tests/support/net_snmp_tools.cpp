/*
 * Runs snmpwalk with numeric OIDs and the quick output form, and turns its output into one value
 * per object, in walk order. Each line starting with ".1." begins a new value. Any other line
 * continues the previous value.
 */
#include "tests/support/net_snmp_tools.h"

#include <algorithm>
#include <sstream>

#include "tests/support/child_process.h"

namespace qsxtest {

std::vector<std::string> walkValues(const std::string& peer, const std::string& oid,
                                    const std::string& community, bool hex) {
    std::vector<std::string> argv = {"snmpwalk", "-v2c", "-c",  community,           "-On",
                                     "-Oq",      "-Oe",  "-Ot", hex ? "-Ox" : "-Oa", peer,
                                     oid};
    std::istringstream in(runCommand(argv).out);
    std::vector<std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(".1.", 0) != 0) {  // a hexadecimal value continued on the next line
            if (!values.empty())
                values.back() += line;
            continue;
        }
        if (line.find("No more variables left") != std::string::npos)
            break;  // end of the view
        size_t sp = line.find(' ');
        // The value is everything after the first blank. A line with no blank gives an empty
        // value.
        values.push_back(sp == std::string::npos ? std::string() : line.substr(sp + 1));
    }
    for (auto& v : values) {
        // For example, .1.3.6.1.2.1.1.6.0 "lab" gives "lab" with its quotes, and then lab once the
        // quotes are removed.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        if (hex)
            std::erase(v, ' ');
    }
    return values;
}

}  // namespace qsxtest
