/*
 * Checks that an agent address is IPv4, given either dotted or as a name that resolves, and copies
 * the session's device, scope and security settings into the engine target for one exchange.
 * BuildTarget validates first and raises before building anything. A v3 target carries the
 * user-based security fields; earlier versions carry only a community.
 */
#include "snmp/target.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <set>

#include "snmp/errors.h"

namespace qsx::snmp {

bool IsValidAgentAddress(const std::string& address) {
    if (address.empty())
        return false;
    in_addr a{};
    // A dotted IPv4 address is accepted at once, without touching the cache.
    if (inet_pton(AF_INET, address.c_str(), &a) == 1)
        return true;
    // A name that resolved once is taken as valid from then on; a failed look-up is tried
    // again next time (the name service may have been down).
    static std::set<std::string> resolved;
    // The cache is static, so every call shares it for the life of the process.
    if (resolved.count(address))
        return true;
    if (address.find_first_not_of("0123456789.") == std::string::npos)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const bool ok = getaddrinfo(address.c_str(), nullptr, &hints, &found) == 0;
    // The list is freed whenever the call left one, whatever the call returned.
    if (found)
        freeaddrinfo(found);
    if (ok)
        resolved.insert(address);
    return ok;
}

EngineTarget BuildTarget(const NxSNMPDevice& device, const NxSNMPScope& scope,
                         const NxSNMPSecurity& security, unsigned timeout, int retries,
                         bool write) {
    if (!IsValidAgentAddress(device.address))
        RaiseLibraryError(errInvalidAddress);
    EngineTarget t;
    t.address = device.address;
    t.port = device.port;
    t.version = security.version;
    t.timeout = timeout;
    t.retries = retries;
    t.contextName = scope.contextName;
    t.contextEngineID = scope.contextEngineID;
    if (security.version == version3) {
        t.securityLevel = security.securityLevel;
        t.securityName = security.securityName;
        t.authProtocol = security.authProtocol;
        t.privProtocol = security.privProtocol;
        t.authPassword = security.authPassword;
        t.privPassword = security.privPassword;
    } else {
        // The community follows the direction: writeCommunity for a write, readCommunity
        // otherwise.
        t.community = write ? security.writeCommunity : security.readCommunity;
    }
    return t;
}

}  // namespace qsx::snmp
