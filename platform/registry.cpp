#include "platform/registry.h"

#include <cstdlib>
#include <filesystem>

#include "platform/ini_file.h"

namespace qsx::platform {

std::string Registry::settingsPath() {
    if (const char* p = std::getenv("QSX_REGISTRY"); p && *p)
        return p;
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.config";
    else
        base = ".config";
    return base + "/qsx5020/registry.ini";
}

std::string Registry::sectionName(const std::string& keyPath) {
    size_t b = keyPath.find_first_not_of("\\/");
    return b == std::string::npos ? std::string() : keyPath.substr(b);
}

std::optional<Registry> Registry::openKey(const std::string& keyPath, bool create) {
    Registry key;
    key.path_ = settingsPath();
    key.section_ = sectionName(keyPath);
    IniFile ini = IniFile::load(key.path_);
    if (ini.hasSection(key.section_))
        return key;
    if (!create)
        return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(key.path_).parent_path(), ec);
    ini.addSection(key.section_);
    if (!writeFileAtomically(key.path_, ini.text()))
        return std::nullopt;
    return key;
}

std::optional<std::string> Registry::value(const std::string& name) const {
    return IniFile::load(path_).value(section_, name);
}

std::string Registry::readString(const std::string& name) const {
    return value(name).value_or(std::string());
}

}  // namespace qsx::platform
