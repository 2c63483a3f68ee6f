// Objects that follow others, as the switch keeps them: the current VLANs follow the static
// ones (with the VLAN count and the deletes counter), and the guest VLAN is cleared when its
// delete is started.
#pragma once

#include "sim/mib_store.h"

namespace qsxsim {

// The changes that bring the followers in line with the store; none when they are. The
// current VLAN table follows only when the image declares it and the static VLAN table.
std::vector<Change> followUp(const MibStore& store, unsigned long uptime);

}  // namespace qsxsim
