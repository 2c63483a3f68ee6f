// Writes that would cut the module's own access to the switch: removing or disabling the
// SNMPv3 user the session uses, changing the community it writes with, or changing the
// management IP interface it reaches the switch through. The module asks before such a write.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "snmp/change_record.h"

namespace qsx::snmp {

// What the session reaches the switch with.
struct SessionAccess {
    std::string agent;  // the agent address as the session names it
    bool v3 = false;
    std::string user;            // the SNMPv3 user
    std::string writeCommunity;  // the community of v1 and v2c writes
};

// The instances to read with the values before so that the write can be judged: the community
// a community row holds. What they hold is compared and forgotten, never recorded.
std::vector<std::string> LockOutProbes(const ChangeRecord& write, const SessionAccess& access);

// What the probes read: the instance and its octets, or no entry when it could not be read.
using ProbedValues = std::vector<std::pair<std::string, std::string>>;

// The consequence of each way the write cuts the session's access; empty when it cuts none.
std::vector<std::string> LockOuts(const ChangeRecord& write, const SessionAccess& access,
                                  const ProbedValues& probed);

}  // namespace qsx::snmp
