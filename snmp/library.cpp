/*
 * Starts the SNMP engine in one of two ways. A normal start counts itself in a boots counter file
 * kept under a lock. A command generator starts with a count of 0. Both then reset the session
 * settings.
 */
#include "snmp/library.h"

#include <unistd.h>

#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/user_folders.h"
#include "snmp/boot_counter.h"
#include "snmp/engine.h"
#include "snmp/errors.h"
#include "snmp/settings.h"

namespace qsx::snmp {

std::string BootCounterDirectory(const std::string& directory) {
    // A given directory is used as it is. An empty one stays empty, meaning the working directory,
    // as long as the user can write there.
    if (!directory.empty() || access(".", W_OK) == 0)
        return directory;
    std::string state = platform::UserFolder("XDG_STATE_HOME", ".local/state");
    if (state.empty())
        return directory;
    state += "/qsx5020/";
    std::error_code ec;
    // Errors are ignored here; the folder is then restricted to its owner.
    std::filesystem::create_directories(state, ec);
    std::filesystem::permissions(state, std::filesystem::perms::owner_all, ec);
    return state;
}

std::string BootCounterPath(const std::string& directory) {
    if (directory.empty())
        return kBootCounterFile;
    if (directory.back() == '/')
        return directory + kBootCounterFile;
    return directory + "/" + kBootCounterFile;
}

namespace {

void startEngine(uint32_t boots) {
    if (!SnmpEngine::instance().start(kLocalEngineId, boots))
        RaiseLibraryError(errSessionCreate);
    ResetSessionSettings();
}

}  // namespace

void NxSNMPInitialize(const std::string& directory) {
    const std::string file = BootCounterPath(BootCounterDirectory(directory));
    // Modules started together take turns, so that each start is counted.
    platform::FileLock lock(file + ".lock");
    uint32_t boots = 0;
    int st = GetBootCounter(file, kLocalEngineId, boots);
    // A missing file or entry reads as 0 boots, so the first start counts 1. A file holding 4
    // starts the engine with 5 and saves 5.
    if (st != bootOk && st != bootNoEntry && st != bootCannotOpen)
        RaiseLibraryError(errBootCounterLoad);
    // A start counts only once the session works.
    startEngine(boots + 1);
    if (SaveBootCounter(file, kLocalEngineId, boots + 1) != bootOk)
        RaiseLibraryError(errBootCounterSave);
}

void NxSNMPInitializeCommandGenerator() {
    startEngine(0);
}

}  // namespace qsx::snmp
