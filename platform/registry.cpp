/*
 * Stores the host's registry as sections of one INI file, where a Registry object holds only the
 * file path and a section name. Each read loads and parses the file again, so nothing is cached.
 * Each write takes a lock, rereads the file, edits only the value's line and replaces the file as
 * a whole. openKey checks that the section exists and, with create, appends it, leaving a file
 * that cannot be read as settings untouched.
 */
#include "platform/registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/user_folders.h"

namespace qsx::platform {

std::string Registry::settingsPath() {
    // A non-empty QSX_REGISTRY overrides the XDG location.
    if (const char* p = std::getenv("QSX_REGISTRY"); p && *p)
        return p;
    const std::string base = UserFolder("XDG_CONFIG_HOME", ".config");
    // With neither XDG_CONFIG_HOME nor HOME set, the path is relative to the working folder.
    return (base.empty() ? ".config" : base) + "/qsx5020/registry.ini";
}

std::string Registry::sectionName(const std::string& keyPath) {
    // Leading separators are stripped and inner ones kept: "\SOFTWARE\X" gives "SOFTWARE\X", and a
    // path made only of separators gives an empty name.
    size_t b = keyPath.find_first_not_of("\\/");
    return b == std::string::npos ? std::string() : keyPath.substr(b);
}

std::optional<Registry> Registry::openKey(const std::string& keyPath, bool create,
                                          std::string* problem) {
    Registry key;
    key.path_ = settingsPath();
    key.section_ = sectionName(keyPath);
    std::string text;
    const bool exists = readWholeFile(key.path_, text);
    if (exists && IniFile::parse(text).hasSection(key.section_))
        return key;
    if (!create)
        return std::nullopt;
    auto fail = [&](const std::string& why) -> std::optional<Registry> {
        if (problem)
            *problem = "The settings file " + key.path_ + " " + why + "; the key " + key.section_ +
                       " was not added.";
        return std::nullopt;
    };
    // Only text that passes problemIn gets the section appended; otherwise the file is left as it
    // is.
    if (exists) {
        if (const std::string wrong = IniFile::problemIn(text); !wrong.empty())
            return fail("cannot be read as settings (" + wrong + ") and was left as it is");
        text = IniFile::withSectionAdded(text, key.section_);
    } else {
        std::error_code ec;
        const auto folder = std::filesystem::path(key.path_).parent_path();
        // The folder is made owner-only, and only when it was missing; errors land in ec and show
        // up when the write fails.
        if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
            std::filesystem::create_directories(folder, ec);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
        }
        text = IniFile::withSectionAdded({}, key.section_);
    }
    if (!writeFileAtomically(key.path_, text, 0600))
        return fail(std::string("cannot be written (") + std::strerror(errno) + ")");
    return key;
}

std::optional<std::string> Registry::value(const std::string& name) const {
    return IniFile::load(path_).value(section_, name);
}

bool Registry::writeString(const std::string& name, const std::string& value,
                           std::string* problem) const {
    auto fail = [&](const std::string& why) {
        if (problem)
            *problem = "The settings file " + path_ + " " + why + "; " + name + " was not saved.";
        return false;
    };
    // Another module may save its settings at the same time.
    FileLock lock(path_ + ".lock");
    if (!lock.locked())
        return fail(std::string("cannot be locked (") + std::strerror(errno) + ")");
    std::string text;
    // The result is not checked; from empty text, withValueSet yields just the section header and
    // the entry.
    readWholeFile(path_, text);
    if (const std::string wrong = IniFile::problemIn(text); !wrong.empty())
        return fail("cannot be read as settings (" + wrong + ") and was left as it is");
    // The rewrite happens while the lock is still held, so writers sharing the lock file never
    // interleave their read and write.
    if (!writeFileAtomically(path_, IniFile::withValueSet(text, section_, name, value), 0600))
        return fail(std::string("cannot be written (") + std::strerror(errno) + ")");
    return true;
}

std::string Registry::readString(const std::string& name) const {
    return value(name).value_or(std::string());
}

}  // namespace qsx::platform
