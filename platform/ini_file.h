// INI files read as the host's profile functions read them: section and key names without
// regard to case, values trimmed of surrounding blanks and cut at 4095 characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qsx::platform {

class IniFile {
public:
    static constexpr size_t kMaxValueLength = 4095;

    // Reads the file; a missing or unreadable file gives an empty profile.
    static IniFile load(const std::string& path);
    static IniFile parse(const std::string& text);

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // Profile-string semantics: empty when the key is absent.
    std::string readString(const std::string& section, const std::string& key) const {
        return value(section, key).value_or(std::string());
    }
    bool hasSection(const std::string& section) const;

    // What keeps the text from being read as settings (a NUL byte, a section header without
    // its "]"), naming the line; empty when nothing does.
    static std::string problemIn(const std::string& text);
    // The text with an empty section added at its end, every line of it kept as it was (its
    // comments, its line ends, a byte order mark).
    static std::string withSectionAdded(const std::string& text, const std::string& section);
    // The text with the key of the section set to the value: its line replaced where the key
    // is, else added at the end of the section (the section added when missing); every other
    // line kept as it was.
    static std::string withValueSet(const std::string& text, const std::string& section,
                                    const std::string& key, const std::string& value);

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* find(const std::string& name);
    const Section* find(const std::string& name) const;

    std::vector<Section> sections_;
};

}  // namespace qsx::platform
