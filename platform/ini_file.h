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

    // Editing, for the settings file: adds the section when missing; sets or adds the key.
    void addSection(const std::string& section);
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    std::string text() const;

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

// Writes a file through a temporary file and a rename, so a crash never leaves it half written.
bool writeFileAtomically(const std::string& path, const std::string& content);

}  // namespace qsx::platform
