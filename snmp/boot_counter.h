// The SNMPv3 engine boots counter file: one line per engine ID, the ID in hexadecimal, a
// blank, and the decimal counter.
#pragma once

#include <cstdint>
#include <string>

namespace qsx::snmp {

enum BootCounterStatus {
    bootOk = 0,
    bootNoEntry = -1,     // no line for this engine ID
    bootCannotOpen = -2,  // the file cannot be opened
    bootBadEntry = -3,    // the engine's line has no valid counter
    bootCannotWrite = -4,
};

int GetBootCounter(const std::string& file, const std::string& engineId, uint32_t& boots);
// Rewrites the file through a temporary file of a unique name and a rename; other engines'
// lines are kept. Processes that may count at once hold the file's lock (library.cpp).
int SaveBootCounter(const std::string& file, const std::string& engineId, uint32_t boots);

}  // namespace qsx::snmp
