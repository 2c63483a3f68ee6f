// Start-up of the SNMP access library.
#pragma once

#include <string>

namespace qsx::snmp {

constexpr char kLocalEngineId[] = "NxSNMP_PP_Application";
constexpr char kBootCounterFile[] = "NxSNMP_PP_BootCounter";

// The boots counter file in the directory (the working directory when empty).
std::string BootCounterPath(const std::string& directory);
// Where the counter is kept: the directory given; for the working directory, when the user
// cannot write there, the per-user state folder ($XDG_STATE_HOME/qsx5020, else
// ~/.local/state/qsx5020), made when missing.
std::string BootCounterDirectory(const std::string& directory);

// Sets up the engine, counts this start in the boots counter file and puts the default
// settings in place. Raises -506, -507 or -508 when the engine or the counter cannot be had.
void NxSNMPInitialize(const std::string& directory);

// Sets up the engine and puts the default settings in place, without the boots counter: for a
// command generator such as the command-line tool, which is never the authoritative engine of
// an exchange and so has no use for the count. Raises -506 when the engine cannot be had.
void NxSNMPInitializeCommandGenerator();

}  // namespace qsx::snmp
