// Value texts of the syntaxes: a list item's text to and from varbinds and instance arcs.
#pragma once

#include <string>

#include "variable.h"
#include "varbind.h"

namespace qsx {

// Sets the item's value text from a response varbind (option texts applied).
void DecodeItemValue(NxSNMPVariable& item, const NxSNMPVarBind& vb);
// Puts the item's value text into a request varbind whose OID and syntax are set.
void EncodeItemValue(const NxSNMPVariable& item, NxSNMPVarBind& vb);
// Takes the arcs of a key item from the front of an instance OID text, sets the item's value
// text and returns the remaining arcs.
std::string DecodeItemIndex(NxSNMPVariable& item, bool implied, const std::string& oidText);
// The arcs a key item contributes to a row's instance (dotted, no leading or trailing dot).
std::string EncodeItemIndex(const NxSNMPVariable& item, bool implied);

}  // namespace qsx
