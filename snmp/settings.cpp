#include "snmp/settings.h"

#include "snmp/startup_parameters.h"

NxSNMPDevice SessionDevice;
NxSNMPScope SessionScope;
NxSNMPSecurity SessionSecurity;

namespace qsx {

unsigned RequestTimeout = 100;

void ResetSessionSettings() {
    SessionDevice = NxSNMPDevice();
    SessionScope = NxSNMPScope();
    SessionSecurity = NxSNMPSecurity();
    const Communities c = DefaultCommunities();
    SessionSecurity.readCommunity = c.read;
    SessionSecurity.writeCommunity = c.write;
    RequestTimeout = 100;
}

}  // namespace qsx
