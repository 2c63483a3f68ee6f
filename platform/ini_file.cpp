#include "platform/ini_file.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qsx::platform {

namespace {

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

IniFile IniFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::stringstream s;
    s << in.rdbuf();
    return parse(s.str());
}

IniFile IniFile::parse(const std::string& text) {
    IniFile ini;
    Section* current = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        if (t.front() == '[') {
            size_t close = t.find(']');
            std::string name =
                trim(t.substr(1, close == std::string::npos ? t.size() - 1 : close - 1));
            current = ini.find(name);
            if (!current) {
                ini.sections_.push_back({name, {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        size_t eq = t.find('=');
        if (!current || eq == std::string::npos)
            continue;
        std::string key = trim(t.substr(0, eq));
        std::string value = trim(t.substr(eq + 1));
        if (value.size() > kMaxValueLength)
            value.resize(kMaxValueLength);
        bool known = false;
        for (const auto& e : current->entries)
            known = known || sameName(e.key, key);
        if (!known)
            current->entries.push_back({key, value});  // the first occurrence wins
    }
    return ini;
}

IniFile::Section* IniFile::find(const std::string& name) {
    for (auto& s : sections_)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(const std::string& name) const {
    return const_cast<IniFile*>(this)->find(name);
}

std::optional<std::string> IniFile::value(const std::string& section,
                                          const std::string& key) const {
    if (const Section* s = find(section))
        for (const auto& e : s->entries)
            if (sameName(e.key, key))
                return e.value;
    return std::nullopt;
}

bool IniFile::hasSection(const std::string& section) const {
    return find(section) != nullptr;
}

void IniFile::addSection(const std::string& section) {
    if (!find(section))
        sections_.push_back({section, {}});
}

void IniFile::setValue(const std::string& section, const std::string& key,
                       const std::string& value) {
    addSection(section);
    Section* s = find(section);
    for (auto& e : s->entries)
        if (sameName(e.key, key)) {
            e.value = value;
            return;
        }
    s->entries.push_back({key, value});
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& e : s.entries)
            out += e.key + "=" + e.value + "\n";
        out += "\n";
    }
    return out;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace qsx::platform
