// The raw form of a value: its byte image by syntax, for controls that show or edit a part of
// a value (a byte, a bit group, a 16-bit field) or spread it over several edits.
// 32- and 64-bit integers are little-endian, the 16-bit partial syntaxes big-endian.
#pragma once

#include <cstdint>
#include <string>

namespace qsx::snmp {

// "(NULL)" gives no octets whatever the syntax. Decimal texts of the 8- and 16-bit partial
// syntaxes are truncated to their width; those beyond the 32-bit types raise the range error of
// value_text.h. The dotted numbers of an address give the low octet of each. An empty text
// gives no octets for the object identifier, address and bcdatetime syntaxes. An unknown
// syntax raises -511, a text that cannot be read as an object identifier or a bcdatetime -518.
std::string TextToRaw(const std::string& text, uint32_t syntax);
// No octets give "(NULL)" (whatever the syntax), or "" for displaystr. Fewer octets than the
// syntax's part raise -518, an unknown syntax -511.
std::string RawToText(const std::string& raw, uint32_t syntax);
// The part of the syntax at a byte offset: its fixed size, or the rest of the value for the
// string and object identifier syntaxes. A fixed part beyond the value (or a negative offset)
// raises -519, an unknown syntax -511.
std::string ExtractPart(const std::string& raw, int offset, uint32_t syntax);

}  // namespace qsx::snmp
