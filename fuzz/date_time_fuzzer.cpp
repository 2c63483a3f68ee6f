// DateAndTime: any text is refused with the range error or gives a value whose text reads back
// unchanged; any octets give a text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "snmp/errors.h"
#include "snmp/nx_date_time.h"

namespace {

void checkStable(const NxDateTime& d) {
    const std::string text = d.Text();
    if (NxDateTime::FromText(text).Text() != text)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    checkStable(NxDateTime::FromOctets(input));
    try {
        checkStable(NxDateTime::FromText(input));
    } catch (const NxSNMPException&) {
    }
    return 0;
}
