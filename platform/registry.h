// The registry of the host, kept in a settings file in INI form: each key path under
// HKEY_LOCAL_MACHINE is a section, each named value a key.
#pragma once

#include <optional>
#include <string>

namespace qsx::platform {

class Registry {
public:
    // $QSX_REGISTRY, else $XDG_CONFIG_HOME/qsx5020/registry.ini (~/.config when unset).
    static std::string settingsPath();

    // Opens a key such as "\SOFTWARE\Karvel\Modules\HelpPath". With create, a missing key is
    // added to the settings file (and the file and its folder are made when missing, readable
    // by the user alone); nullopt when the key does not exist (or cannot be created). Adding
    // a key changes nothing else in the file. A file that cannot be read as settings is left
    // as it is, and what is wrong goes to problem, naming the file and the key.
    static std::optional<Registry> openKey(const std::string& keyPath, bool create = false,
                                           std::string* problem = nullptr);

    // The string value of the name; empty when absent.
    std::string readString(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
    // Sets the string value of the name, every other line of the file kept; false (and why in
    // problem, naming the file) when the file cannot be read as settings or written.
    bool writeString(const std::string& name, const std::string& value,
                     std::string* problem = nullptr) const;

private:
    static std::string sectionName(const std::string& keyPath);
    std::string path_;
    std::string section_;
};

}  // namespace qsx::platform
