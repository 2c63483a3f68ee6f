// NxOptionList: the names of an enumerated object's values, mapping value texts to the texts a
// user sees and back. Unknown values and texts pass through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The value of a static option entry: a number (numeric lists) or a text (text and prefix
// lists).
struct NxOptionValue {
    constexpr NxOptionValue() = default;
    constexpr NxOptionValue(int32_t n) : number(n) {}
    constexpr NxOptionValue(const char* t) : text(t) {}
    int32_t number = 0;
    const char* text = nullptr;
};

// A record of a static option table; a table ends with a record whose text is null.
struct NxOptionDesc {
    NxOptionValue value;
    const char* text = nullptr;
};

enum NxOptionKind : uint32_t {
    okNumeric = 1,  // values are numbers
    okText = 2,     // values are whole texts
    okPrefix = 3,   // values and texts are prefixes; the rest of a value follows its text
};

class NxOptionList {
public:
    struct Entry {
        int32_t number = 0;  // a numeric entry's value
        std::string value;   // the value as text (the decimal number for numeric entries)
        std::string text;
    };

    NxOptionList(const NxOptionDesc* table, uint32_t kind = okNumeric, bool caseSensitive = false);

    void Append(const NxOptionDesc* table);
    void Clear() { entries_.clear(); }

    int Count() const { return static_cast<int>(entries_.size()); }
    const Entry& Item(int i) const { return entries_[static_cast<size_t>(i)]; }

    // First position whose text matches (kind prefix: is a prefix of the text), or -1.
    int IndexOfText(const std::string& text) const;
    // First position whose value matches the value text, or -1; for numeric lists a text that
    // is not an integer (such as "(NULL)") is -1.
    int IndexOfValue(const std::string& value) const;
    std::string ValueToText(const std::string& value) const;
    std::string TextToValue(const std::string& text) const;

    uint32_t Kind;
    bool CaseSensitive;

private:
    bool Equal(const std::string& a, const std::string& b) const;
    bool StartsWith(const std::string& s, const std::string& prefix) const;

    std::vector<Entry> entries_;
};
