/*
 * Maps stored option values to the texts a user sees and back. Append copies each static
 * descriptor into an Entry, and numeric entries get a decimal value text. IndexOfText and
 * IndexOfValue scan the entries in order, so the first match wins. Kind decides how a match is
 * made: parsed numbers, whole texts, or prefixes, each honouring CaseSensitive. ValueToText and
 * TextToValue build on these lookups and return their input unchanged when nothing matches.
 */
#include "snmp/option_list.h"

#include <limits>

namespace {

// Case folding of the Latin-1 texts the module shows: ASCII and accented letters alike.
unsigned char fold(char c) {
    // Letters A to Z and the accented range 0xC0 to 0xDE, except 0xD7, move up by 0x20, so 0xC9
    // becomes 0xE9 and both cases compare equal.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return u + 0x20;
    return u;
}

// The case-insensitive loop does not check bounds: s must hold at least pos plus other.size()
// characters, which Equal and StartsWith ensure by comparing sizes first.
bool equalFrom(const std::string& s, size_t pos, const std::string& other, bool caseSensitive) {
    if (caseSensitive)
        return s.compare(pos, other.size(), other) == 0;
    for (size_t i = 0; i < other.size(); ++i)
        if (fold(s[pos + i]) != fold(other[i]))
            return false;
    return true;
}

// A whole decimal integer of 32 bits with an optional sign.
bool readInteger(const std::string& text, int32_t& out) {
    // An empty text or a lone sign has no digits and fails.
    size_t p = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (p >= text.size())
        return false;
    int64_t v = 0;
    for (; p < text.size(); ++p) {
        if (text[p] < '0' || text[p] > '9')
            return false;
        v = v * 10 + (text[p] - '0');
        // One past the maximum is let through so that "-2147483648" can be negated below; its
        // positive form is then rejected by the later check.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return false;
    }
    if (text[0] == '-')
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

NxOptionList::NxOptionList(const NxOptionDesc* table, uint32_t kind, bool caseSensitive)
    : Kind(kind), CaseSensitive(caseSensitive) {
    Append(table);
}

void NxOptionList::Append(const NxOptionDesc* table) {
    // Stops at a null table or at the terminating record whose text is null.
    for (const NxOptionDesc* d = table; d && d->text; ++d) {
        Entry e;
        e.number = d->value.number;
        // A numeric entry's value text is its decimal number, so 5 gives "5".
        e.value = d->value.text ? d->value.text : std::to_string(d->value.number);
        e.text = d->text;
        entries_.push_back(std::move(e));
    }
}

bool NxOptionList::Equal(const std::string& a, const std::string& b) const {
    return a.size() == b.size() && equalFrom(a, 0, b, CaseSensitive);
}

bool NxOptionList::StartsWith(const std::string& s, const std::string& prefix) const {
    return s.size() >= prefix.size() && equalFrom(s, 0, prefix, CaseSensitive);
}

int NxOptionList::IndexOfText(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& t = entries_[static_cast<size_t>(i)].text;
        // In prefix lists an earlier, shorter entry text shadows a later one that starts with it,
        // because the first match is returned.
        if (Kind == okPrefix ? StartsWith(text, t) : Equal(text, t))
            return i;
    }
    return -1;
}

int NxOptionList::IndexOfValue(const std::string& value) const {
    int32_t number = 0;
    // Numeric lists compare parsed numbers, so "+07" finds the entry numbered 7.
    if (Kind == okNumeric && !readInteger(value, number))
        return -1;
    for (int i = 0; i < Count(); ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        const bool match = Kind == okNumeric  ? e.number == number
                           : Kind == okPrefix ? StartsWith(value, e.value)
                                              : Equal(value, e.value);
        if (match)
            return i;
    }
    return -1;
}

std::string NxOptionList::ValueToText(const std::string& value) const {
    const int i = IndexOfValue(value);
    if (i < 0)
        return value;
    const Entry& e = entries_[static_cast<size_t>(i)];
    // Prefix lists keep the part of the value after the matched entry value: the value "ab.5",
    // against an entry with value "ab" and text "X", gives "X.5".
    return Kind == okPrefix ? e.text + value.substr(e.value.size()) : e.text;
}

std::string NxOptionList::TextToValue(const std::string& text) const {
    const int i = IndexOfText(text);
    if (i < 0)
        return text;
    const Entry& e = entries_[static_cast<size_t>(i)];
    if (Kind == okPrefix)
        return e.value + text.substr(e.text.size());
    // Numeric lists return the canonical decimal of the entry number rather than the stored value
    // text.
    return Kind == okNumeric ? std::to_string(e.number) : e.value;
}
