// SNMPv3 users of the simulated switch, from the command line or a users file.
#pragma once

#include <string>
#include <vector>

namespace qsxsim {

constexpr char kUserSyntax[] =
    "NAME [MD5|SHA|SHA-224|SHA-256|SHA-384|SHA-512 AUTHPASS "
    "[DES|AES|AES-192|AES-256|AES-192-C|AES-256-C PRIVPASS]] "
    "[ro|rw]";

struct UsmUser {
    std::string name;
    std::string auth;  // "MD5", "SHA", "SHA-224" ... "SHA-512", or empty for noAuthNoPriv
    std::string authPass;
    std::string priv;  // "DES", "AES", "AES-192", "AES-256", "AES-192-C", "AES-256-C" or empty
    std::string privPass;
    bool readOnly = false;
};

// kUserSyntax; throws std::invalid_argument with a
// message that never repeats a pass phrase.
UsmUser parseUser(const std::string& line);
// One user a line; blank lines and "#" comments are skipped.
std::vector<UsmUser> loadUsers(const std::string& path);
// The users served when none are given (documented in the README).
std::vector<UsmUser> defaultUsers();

// The net-snmp configuration lines that create the user and grant its access.
std::vector<std::string> configLines(const UsmUser& user);

}  // namespace qsxsim
