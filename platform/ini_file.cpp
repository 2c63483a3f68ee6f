/*
 * Parses INI text into sections of key and value entries looked up without regard to case, and
 * edits INI text line by line without rewriting it from the parsed form. parse strips a leading
 * UTF-8 byte order mark, skips blank and ';' lines, merges a repeated section header into the
 * first section of that name, and keeps the first value of a repeated key, cut to kMaxValueLength.
 * withSectionAdded and withValueSet work on the raw text and take their line end from the first
 * line, so added lines match it. problemIn lets callers refuse text that these edits could
 * misread.
 */
#include "platform/ini_file.h"

#include <strings.h>

#include <sstream>

#include "platform/atomic_file.h"

namespace qsx::platform {

namespace {

// Blanks are space, tab, CR and LF, so a CRLF line loses its CR here; " a b\r" gives "a b", and an
// all-blank line gives an empty string.
std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// The size check comes first because strncasecmp over a.size() bytes would otherwise let "Key"
// match "Keys".
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

IniFile IniFile::load(const std::string& path) {
    std::string text;
    // A missing or unreadable file gives an IniFile with no sections.
    if (!readWholeFile(path, text))
        return {};
    return parse(text);
}

IniFile IniFile::parse(const std::string& text) {
    IniFile ini;
    Section* current = nullptr;
    // compare on text shorter than three bytes simply fails to match, so short input is fine.
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        // Only ';' starts a comment; a '#' line is read as a key if it holds '='.
        if (t.empty() || t[0] == ';')
            continue;
        if (t.front() == '[') {
            // A header without ']' takes the rest of the line as its name: "[ Net ]" and "[Net"
            // both give "Net", and "[]" gives an empty name.
            size_t close = t.find(']');
            std::string name =
                trim(t.substr(1, close == std::string::npos ? t.size() - 1 : close - 1));
            // A repeated header reopens the existing section, so entries under both headers land
            // in the first one.
            current = ini.find(name);
            if (!current) {
                ini.sections_.push_back({name, {}});
                // current points into sections_, and push_back happens only here, where current is
                // reset at once, so it never dangles.
                current = &ini.sections_.back();
            }
            continue;
        }
        size_t eq = t.find('=');
        // Lines before the first header, and lines without '=', are ignored.
        if (!current || eq == std::string::npos)
            continue;
        std::string key = trim(t.substr(0, eq));
        std::string value = trim(t.substr(eq + 1));
        if (value.size() > kMaxValueLength)
            value.resize(kMaxValueLength);
        // Duplicate keys are matched without regard to case, so "Path" after "path" is dropped.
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
    // Delegates to the non-const overload, which only searches and changes nothing.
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

// Reports only the first problem found, counting lines from 1.
std::string IniFile::problemIn(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find('\0') != std::string::npos)
            return "line " + std::to_string(number) + " holds a NUL byte";
        const std::string t = trim(line);
        // parse and withValueSet would take the rest of such a line as a section name, so it is
        // refused here.
        if (!t.empty() && t.front() == '[' && t.find(']') == std::string::npos)
            return "the section header in line " + std::to_string(number) + " has no \"]\"";
    }
    return {};
}

std::string IniFile::withSectionAdded(const std::string& text, const std::string& section) {
    // The line end is CRLF when the first line ends in one, else LF; text without any newline gets
    // LF.
    const size_t firstEnd = text.find('\n');
    const std::string eol =
        firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    std::string out = text;
    // An unterminated last line gets a line end so the header starts a line of its own: "a=1" with
    // section S gives "a=1\n[S]\n".
    if (!out.empty() && out.back() != '\n')
        out += eol;
    return out + "[" + section + "]" + eol;
}

std::string IniFile::withValueSet(const std::string& text, const std::string& section,
                                  const std::string& key, const std::string& value) {
    const size_t firstEnd = text.find('\n');
    const std::string eol =
        firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    // The lines with their ends, so that each is kept byte for byte.
    std::vector<std::string> lines;
    // Each piece keeps its '\n', and a last line without one stays without one; empty text gives
    // no lines.
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    const std::string entry = key + "=" + value;
    bool inSection = false;
    int lastOfSection = -1;  // where a new key goes: after the section's last line
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string t = trim(lines[k]);
        // The byte order mark is stripped only for matching; the line itself is written back
        // unchanged.
        if (k == 0 && t.compare(0, 3, "\xEF\xBB\xBF") == 0)
            t = trim(t.substr(3));
        if (!t.empty() && t.front() == '[') {
            const size_t close = t.find(']');
            // Every header resets inSection, so a section split over repeated headers is searched
            // in each of its parts, and lastOfSection follows the latest part.
            inSection = sameName(
                trim(t.substr(1, close == std::string::npos ? t.size() - 1 : close - 1)), section);
            if (inSection)
                lastOfSection = static_cast<int>(k);
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not extend the section, so a new key goes before the blank lines that
        // separate it from the next one; comment lines do extend it.
        if (!t.empty())
            lastOfSection = static_cast<int>(k);
        const size_t eq = t.find('=');
        // The first matching key is replaced, the same one parse keeps when the key is repeated.
        if (t.empty() || t[0] == ';' || eq == std::string::npos ||
            !sameName(trim(t.substr(0, eq)), key))
            continue;
        // The replaced line takes the file's line end, and it stays unterminated when it was the
        // unterminated last line.
        const bool ended = !lines[k].empty() && lines[k].back() == '\n';
        lines[k] = entry + (ended ? eol : "");
        std::string out;
        for (const std::string& l : lines)
            out += l;
        return out;
    }
    // With no such section anywhere, the header and then the entry are appended.
    if (lastOfSection < 0)
        return withSectionAdded(text, section) + entry + eol;
    std::string& last = lines[static_cast<size_t>(lastOfSection)];
    if (last.empty() || last.back() != '\n')
        last += eol;
    // Example: "[S]\na=1\n\n[T]\n" with b=2 in S gives lastOfSection 1 and
    // "[S]\na=1\nb=2\n\n[T]\n".
    last += entry + eol;
    std::string out;
    for (const std::string& l : lines)
        out += l;
    return out;
}

}  // namespace qsx::platform
