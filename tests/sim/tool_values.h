// Values by OID as net-snmp's tools print them (with -On): hex strings without blanks, texts
// without quotes, numbers without their type, and the exceptions as noSuchInstance and
// noSuchObject.
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace qsxtest {

inline std::map<std::string, std::string> valuesOf(const std::string& out) {
    std::map<std::string, std::string> values;
    std::istringstream in(out);
    std::string last;
    for (std::string line; std::getline(in, line);) {
        size_t equals = line.find(" = ");
        if (!line.starts_with(".") || equals == std::string::npos) {
            std::erase(line, ' ');  // more hex octets of the last value
            values[last] += line;
            continue;
        }
        last = line.substr(1, equals - 1);
        std::string value = line.substr(equals + 3);
        if (value.starts_with("No Such Instance"))
            value = "noSuchInstance";
        else if (value.starts_with("No Such Object"))
            value = "noSuchObject";
        else if (size_t colon = value.find(": "); colon != std::string::npos)
            value = value.substr(colon + 2);
        if (value.starts_with("\"") && value.ends_with("\""))
            value = value.substr(1, value.size() - 2);
        else
            std::erase(value, ' ');
        values[last] = value;
    }
    return values;
}

}  // namespace qsxtest
