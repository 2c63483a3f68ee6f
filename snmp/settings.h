// Session settings of the one agent this process manages, filled at start-up and read-only
// afterwards; every request copies them when it is created.
#pragma once

#include <cstdint>
#include <string>

struct NxSNMPDevice {
    std::string address = "127.0.0.1";  // dotted IPv4 address or DNS name, as received
    uint16_t port = 161;
    // Rows a GETBULK asks for when a table is walked; 0 walks with GET-NEXT, one row a request;
    // kAutoRepetitions finds the size that suits the agent. SNMPv1 has no GETBULK and always
    // walks with GET-NEXT.
    int maxRepetitions = 0;
};
constexpr int kAutoRepetitions = -1;

struct NxSNMPScope {
    std::string contextEngineID;
    std::string contextName;
};

// Version, security level and protocol codes of the engine's vocabulary. The types are wide
// enough for any number a console passes; unknown codes are refused when a target is built.
enum NxVersion : uint8_t { version1 = 0, version2c = 1, version3 = 3 };
enum NxSecurityLevel : int { levelNoAuthNoPriv = 1, levelAuthNoPriv = 2, levelAuthPriv = 3 };
// The codes past SHA and DES came later, so every older file and command line keeps its meaning.
enum NxAuthProtocol : int {
    authNone = 1,
    authMD5 = 2,
    authSHA = 3,
    authSHA224 = 4,
    authSHA256 = 5,
    authSHA384 = 6,
    authSHA512 = 7,
};
enum NxPrivProtocol : int {
    privNone = 1,
    privDES = 2,
    privAES128 = 3,
    privAES192 = 4,
    privAES256 = 5,
    // AES-192 and AES-256 whose keys are lengthened as most switches in the field do it (the
    // Reeder key extension); 4 and 5 lengthen them the other way (Blumenthal).
    privAES192Reeder = 6,
    privAES256Reeder = 7,
};

struct NxSNMPSecurity {
    NxVersion version = version1;
    std::string readCommunity;
    std::string writeCommunity;
    int securityModel = 1;
    NxSecurityLevel securityLevel = levelNoAuthNoPriv;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    NxAuthProtocol authProtocol = authNone;
    NxPrivProtocol privProtocol = privNone;
};

extern NxSNMPDevice SessionDevice;
extern NxSNMPScope SessionScope;
extern NxSNMPSecurity SessionSecurity;

namespace qsx::snmp {

// The request timeout in hundredths of a second, and the retry count of every request.
extern unsigned RequestTimeout;
constexpr int kRequestRetries = 1;

struct Communities {
    std::string read, write;
};
// The default communities: named values of the settings file, "ravelo" and "tembord" when unset.
Communities DefaultCommunities();

// Puts the defaults into the three settings objects. The default communities come from the
// settings file (see DefaultCommunities in startup_parameters.h).
void ResetSessionSettings();

}  // namespace qsx::snmp
