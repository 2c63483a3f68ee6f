// Values as net-snmp's own command-line tools print them, for judging our results.
#pragma once

#include <string>
#include <vector>

namespace qsxtest {

// The values snmpwalk (v2c) prints for a subtree, in the module's text forms: octet strings
// as characters, or in hexadecimal without blanks when hex is asked for.
std::vector<std::string> walkValues(const std::string& peer, const std::string& oid,
                                    const std::string& community, bool hex = false);

}  // namespace qsxtest
