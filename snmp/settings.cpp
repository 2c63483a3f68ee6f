/*
 * Holds the process-wide session settings and puts back their defaults, taking the default
 * communities from the module's settings key when it has them.
 */
#include "snmp/settings.h"

#include "platform/registry.h"
#include "snmp/module_key.h"

NxSNMPDevice SessionDevice;
NxSNMPScope SessionScope;
NxSNMPSecurity SessionSecurity;

namespace qsx::snmp {

unsigned RequestTimeout = 100;

Communities DefaultCommunities() {
    Communities c{"ravelo", "tembord"};
    // Each named value replaces its built-in community on its own, so a key holding only one of
    // them keeps the other built-in value.
    if (auto key = platform::Registry::openKey(kModuleKey)) {
        if (auto v = key->value("DefaultReadCommunity"))
            c.read = *v;
        if (auto v = key->value("DefaultWriteCommunity"))
            c.write = *v;
    }
    return c;
}

void ResetSessionSettings() {
    SessionDevice = NxSNMPDevice();
    SessionScope = NxSNMPScope();
    SessionSecurity = NxSNMPSecurity();
    const Communities c = DefaultCommunities();
    SessionSecurity.readCommunity = c.read;
    SessionSecurity.writeCommunity = c.write;
    // In hundredths of a second: 100 waits one second per try.
    RequestTimeout = 100;
}

}  // namespace qsx::snmp
