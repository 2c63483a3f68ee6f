// A value spread over several edits: the fields each syntax puts in its edits (octets of an
// octet string or address, sub-identifiers, the parts of a time or a date) and back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;

namespace qsx::binding {

// Fills the edits from a value's text and raw form. Too few edits for the syntax raise -522;
// "(NULL)" leaves the edits as they are.
void ShowInEdits(const std::vector<QLineEdit*>& edits, uint32_t syntax, const std::string& text,
                 const std::string& raw);
// The value text the edits hold, in the syntax's text form. Too few edits raise -522.
std::string TextFromEdits(const std::vector<QLineEdit*>& edits, uint32_t syntax);

}  // namespace qsx::binding
