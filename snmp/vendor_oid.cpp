/*
 * Expands the "vendorMib" shorthand into the numeric enterprise OID, which is built once from the
 * build-time enterprise number.
 */
#include "snmp/vendor_oid.h"

namespace qsx::snmp {

namespace {
constexpr char kVendorName[] = "vendorMib";
}

const std::string& VendorMibPrefix() {
    static const std::string prefix = "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER);
    return prefix;
}

std::string ExpandVendorOid(const std::string& text) {
    constexpr size_t n = sizeof kVendorName - 1;
    // "vendorMibX" is returned unchanged, while a bare "vendorMib" becomes the prefix alone.
    if (text.compare(0, n, kVendorName) != 0 || (text.size() > n && text[n] != '.'))
        return text;
    return VendorMibPrefix() + text.substr(n);
}

}  // namespace qsx::snmp
