// What the switch does with a written value, where it is not simply to keep it: secrets (keys,
// pass phrases, communities) are never read back nor recorded, and commands (resets, saves,
// tests, ping, the delete commands) act and reset themselves, so what they read afterwards says
// nothing about the write.
#pragma once

#include <string>

namespace qsx::snmp {

enum class WriteRole { Value, Secret, Command };

// The role of an instance, by the object it belongs to (the longest subtree that has one).
WriteRole RoleOf(const std::string& instanceOid);

}  // namespace qsx::snmp
