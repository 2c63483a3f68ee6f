// The snmp group of SNMPv2-MIB (1.3.6.1.2.1.11), which every agent serves about itself.
#pragma once

#include "sim/image.h"

namespace qsxsim {

// Adds the group's counters, answered live from net-snmp's own message statistics, and
// snmpEnableAuthenTraps (writable, disabled); instances the image gives itself stay.
void addSnmpGroup(Image& image);

}  // namespace qsxsim
