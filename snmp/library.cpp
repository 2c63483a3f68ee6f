#include "snmp/library.h"

#include "snmp/boot_counter.h"
#include "snmp/engine.h"
#include "snmp/errors.h"
#include "snmp/settings.h"

namespace qsx::snmp {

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
    const std::string file = BootCounterPath(directory);
    uint32_t boots = 0;
    int st = GetBootCounter(file, kLocalEngineId, boots);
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
