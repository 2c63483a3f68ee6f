// The variables of the RMON dialogs: the probe's configuration.
#pragma once

#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs::rmon {

// The probe's capabilities (one bit per RMON group), revisions and reset control.
extern const VarTable ProbeConfig;
enum ProbeItem { kCapabilities, kSoftwareRevision, kHardwareRevision, kResetControl };
inline constexpr int kCapabilityBits = 26;

}  // namespace qsx::dialogs::rmon
