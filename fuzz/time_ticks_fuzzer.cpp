// TimeTicks input: any text is refused with the range error or gives ticks whose printed form
// reads back as the same ticks.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "snmp/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    uint32_t ticks;
    try {
        ticks = qsx::snmp::ParseTimeTicks(text);
    } catch (const NxSNMPException&) {
        return 0;
    }
    if (qsx::snmp::ParseTimeTicks(qsx::snmp::TimeTicksText(ticks)) != ticks)
        abort();
    return 0;
}
