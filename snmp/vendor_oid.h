// Private OIDs are written "vendorMib" followed by their remaining arcs; vendorMib is
// 1.3.6.1.4.1 and the vendor's enterprise number, fixed when the module is built.
#pragma once

#include <string>

namespace qsx::snmp {

const std::string& VendorMibPrefix();
// "vendorMib.11.70.6" becomes "1.3.6.1.4.1.<enterprise>.11.70.6"; other texts are unchanged.
std::string ExpandVendorOid(const std::string& text);

}  // namespace qsx::snmp
