// Start-up of the SNMP access library.
#pragma once

#include <string>

namespace qsx {

constexpr char kLocalEngineId[] = "NxSNMP_PP_Application";
constexpr char kBootCounterFile[] = "NxSNMP_PP_BootCounter";

// The boots counter file in the directory (the working directory when empty).
std::string BootCounterPath(const std::string& directory);

// Sets up the engine, counts this start in the boots counter file and puts the default
// settings in place. Raises -506, -507 or -508 when the engine or the counter cannot be had.
void NxSNMPInitialize(const std::string& directory);

}  // namespace qsx
