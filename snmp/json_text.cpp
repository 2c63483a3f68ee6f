#include "snmp/json_text.h"

#include <cstdio>
#include <cstdlib>

namespace qsx::snmp {

namespace {

// The length of the valid UTF-8 sequence at s[i], or 0.
size_t utf8Length(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length: 0xF0 to 0xF4 gives 4, other bytes from 0xE0 up give 3, and
    // 0xC2 to 0xDF gives 2. 0xC0, 0xC1 and 0x80 to 0xBF give 0.
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // A sequence that would run past the end gives 0, and each byte after the lead must have the
    // form 10xxxxxx.
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    // Succeeds only when one value parses and nothing but blanks follows it: "1 2" fails at the 2.
    bool Whole(JsonValue& v) {
        if (!Value(v, 0))
            return false;
        Blanks();
        return i_ == s_.size();
    }

private:
    // Bounds the recursion of Value: any value nested deeper than 32 levels fails, whatever its
    // type.
    static constexpr int kMaxDepth = 32;

    void Blanks() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    bool Take(char c) {
        Blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Word(const char* w) {
        const std::string word(w);
        if (s_.compare(i_, word.size(), word) != 0)
            return false;
        i_ += word.size();
        return true;
    }
    static int Hex(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    bool Unicode(std::string& out) {
        if (i_ + 4 > s_.size())
            return false;
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = Hex(s_[i_++]);
            if (h < 0)
                return false;
            code = code * 16 + static_cast<unsigned>(h);
        }
        if (code < 0x100 && code >= 0x80) {  // a byte that was no UTF-8 of its own
            out += static_cast<char>(code);
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Codes up to 0x7FF take two bytes and larger ones three: 0x100 gives C4 80, and
            // 0x20AC gives E2 82 AC.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }
    // Every byte but a backslash is copied as it is. A text that ends before the closing quote
    // fails, and so does an unknown escape.
    bool String(std::string& out) {
        if (!Take('"'))
            return false;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                return false;
            switch (const char e = s_[i_++]) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!Unicode(out))
                        return false;
                    break;
                default:
                    return false;
            }
        }
        return false;
    }
    bool Value(JsonValue& v, int depth) {
        if (depth > kMaxDepth)
            return false;
        Blanks();
        if (i_ >= s_.size())
            return false;
        // The first byte picks the kind; anything that is not a string, object, array or literal
        // word goes to strtod as a number.
        const char c = s_[i_];
        if (c == '"') {
            v.type = JsonValue::String;
            return String(v.text);
        }
        if (c == '{') {
            ++i_;
            v.type = JsonValue::Object;
            // An empty container needs this check because the loop demands a member. A trailing
            // comma, as in "[1,]", fails when the next value cannot parse.
            if (Take('}'))
                return true;
            do {
                std::string name;
                if (!String(name) || !Take(':') || !Value(v.members[name], depth + 1))
                    return false;
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            ++i_;
            v.type = JsonValue::Array;
            if (Take(']'))
                return true;
            do {
                v.items.emplace_back();
                if (!Value(v.items.back(), depth + 1))
                    return false;
            } while (Take(','));
            return Take(']');
        }
        if (Word("null")) {
            v.type = JsonValue::Null;
            return true;
        }
        if (Word("true") || Word("false")) {
            v.type = JsonValue::Bool;
            // Both words end in 'e', and only "true" has a 'u' before it.
            v.boolean = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
            return true;
        }
        // strtod stops at the first byte that cannot continue a number, and the string's
        // terminating NUL bounds it at the end. No digits means no value.
        const char* start = s_.c_str() + i_;
        char* end = nullptr;
        v.number = std::strtod(start, &end);
        if (end == start)
            return false;
        v.type = JsonValue::Number;
        i_ += static_cast<size_t>(end - start);
        return true;
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
    // A shared null value, so a missing name can be looked up further, as in v["a"]["b"], without
    // checks.
    static const JsonValue none;
    auto it = members.find(name);
    return it == members.end() ? none : it->second;
}

std::string JsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c >= 0x80) {
            if (const size_t n = utf8Length(text, i)) {
                out.append(text, i, n);
                i += n;
                continue;
            }
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

bool ParseJson(const std::string& text, JsonValue& value) {
    value = JsonValue();
    return Parser(text).Whole(value);
}

}  // namespace qsx::snmp
