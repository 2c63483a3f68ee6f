// The little JSON the change journal needs: its one-line records written and read back.
// Texts are byte strings: valid UTF-8 passes as it is, any other byte is written as \u00XX and
// read back as that byte, so a value text comes back with the octets it had.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qsx::snmp {

struct JsonValue {
    enum Type { Null, Bool, Number, String, Array, Object };
    Type type = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // The member of that name, or a null value.
    const JsonValue& operator[](const std::string& name) const;
    bool Has(const std::string& name) const { return members.count(name) != 0; }
    std::string Text() const { return type == String ? text : std::string(); }
};

// A JSON string literal of the text, quotes included.
std::string JsonQuoted(const std::string& text);
// Parses one JSON value that fills the whole text (blanks aside); false when it is no JSON.
bool ParseJson(const std::string& text, JsonValue& value);

}  // namespace qsx::snmp
