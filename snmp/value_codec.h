// Value texts of the syntaxes: a list item's text to and from varbinds and instance arcs.
// An unknown syntax code raises -511 from all four operations. Syntaxes without a text form of
// their own (boolean, null, opaque, nsapaddr, uinteger, double, bcdatetime) read in the form of
// the varbind's type, and raise -511 for keys and for any text but "(NULL)" written. A text
// that cannot be sent as it is (a number beyond its type, an address or OID that is not
// dotted) raises an error before anything is put into the varbind.
#pragma once

#include <string>

#include "snmp/varbind.h"
#include "snmp/variable.h"

namespace qsx::snmp {

// Sets the item's value text from a response varbind (option texts applied). A varbind whose
// type differs from the syntax reads in the form of its own type.
void DecodeItemValue(NxSNMPVariable& item, const NxSNMPVarBind& vb);
// Puts the item's value text into a request varbind whose OID and syntax are set.
void EncodeItemValue(const NxSNMPVariable& item, NxSNMPVarBind& vb);
// Takes the arcs of a key item from the front of an instance OID text, sets the item's value
// text and returns the remaining arcs. Too few arcs for the key raise -514.
std::string DecodeItemIndex(NxSNMPVariable& item, bool implied, const std::string& oidText);
// The arcs a key item contributes to a row's instance (dotted, no leading or trailing dot).
std::string EncodeItemIndex(const NxSNMPVariable& item, bool implied);

}  // namespace qsx::snmp
