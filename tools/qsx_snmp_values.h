// The value texts qsx-snmp accepts for a set, by syntax word, and their description.
#pragma once

#include <cstdint>
#include <string>

namespace qsx::tool {

// The value text to hand to the library for a set of the syntax. Raises UsageError, saying
// what the syntax takes, for a text that is not exactly such a value ("rstp" or "2x" for an
// integer), where the library's own reading would make something else of it. "(NULL)" sends
// a NULL value with any syntax, as in the module.
std::string CheckedValue(uint32_t syntax, const std::string& text);

// One line per syntax word of the library: the word and the value form a set takes.
std::string SyntaxWordsText();

}  // namespace qsx::tool
