// Session settings of tests and benchmarks: the one agent they talk to, on loopback.
// A request copies the settings when it is made, so these come before any request or binding.
#pragma once

#include <cstdint>
#include <string>

#include "snmp/settings.h"

namespace qsxtest {

// Defaults, then a v2c agent on 127.0.0.1 with the given communities (the simulator's by
// default).
inline void UseLoopbackAgent(int port, const std::string& readCommunity = "ravelo",
                             const std::string& writeCommunity = "tembord") {
    qsx::snmp::ResetSessionSettings();
    SessionDevice.address = "127.0.0.1";
    SessionDevice.port = static_cast<uint16_t>(port);
    SessionSecurity.version = version2c;
    SessionSecurity.readCommunity = readCommunity;
    SessionSecurity.writeCommunity = writeCommunity;
}

// SNMPv3 with the USM user at the level (codes of settings.h).
inline void UseV3User(const std::string& user, NxSecurityLevel level, NxAuthProtocol auth,
                      const std::string& authPass, NxPrivProtocol priv = privNone,
                      const std::string& privPass = "") {
    SessionSecurity.version = version3;
    SessionSecurity.securityModel = 3;
    SessionSecurity.securityName = user;
    SessionSecurity.securityLevel = level;
    SessionSecurity.authProtocol = auth;
    SessionSecurity.authPassword = authPass;
    SessionSecurity.privProtocol = priv;
    SessionSecurity.privPassword = privPass;
}

}  // namespace qsxtest
