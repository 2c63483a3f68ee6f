/*
 * Reads and rewrites the engine boots counter file. Both functions turn the binary engine ID into
 * upper-case hexadecimal, then look for lines whose text before the first blank matches it,
 * ignoring case. GetBootCounter reads the count from the first matching line. SaveBootCounter
 * replaces that line, drops later duplicates and blank lines, keeps every other line, and writes
 * the whole file back atomically.
 */
#include "snmp/boot_counter.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/atomic_file.h"

namespace qsx::snmp {

namespace {

std::string hexOf(const std::string& id) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : id) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// Only a is folded to upper case, because b always comes from hexOf. So "0a1b" in the file matches
// "0A1B".
bool sameHex(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

// Appends to lines rather than replacing them, and strips a trailing CR so files with CRLF endings
// still match.
bool readLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// With no blank this is the whole line, so a bare ID matches and then fails below as bootBadEntry.
std::string idOf(const std::string& line) {
    return line.substr(0, line.find(' '));
}

}  // namespace

int GetBootCounter(const std::string& file, const std::string& engineId, uint32_t& boots) {
    boots = 0;
    std::vector<std::string> lines;
    if (!readLines(file, lines))
        return bootCannotOpen;
    const std::string id = hexOf(engineId);
    for (const auto& line : lines) {
        if (!sameHex(idOf(line), id))
            continue;
        size_t sp = line.find(' ');
        std::string count = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        // Ten digits at most keeps stoull from overflowing. A value such as 4294967296 still gets
        // through here and is caught by the next check.
        if (count.empty() || count.size() > 10 ||
            count.find_first_not_of("0123456789") != std::string::npos)
            return bootBadEntry;
        unsigned long long v = std::stoull(count);
        if (v > 0xFFFFFFFFull)
            return bootBadEntry;
        boots = static_cast<uint32_t>(v);
        return bootOk;
    }
    return bootNoEntry;
}

int SaveBootCounter(const std::string& file, const std::string& engineId, uint32_t boots) {
    std::vector<std::string> lines;
    // A missing file is not an error here: the file is written holding only this engine's line.
    readLines(file, lines);
    const std::string id = hexOf(engineId);
    std::string out;
    bool written = false;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        if (sameHex(idOf(line), id)) {
            // Duplicates after the first are dropped, so after a save the engine has exactly one
            // line.
            if (written)
                continue;
            out += id + " " + std::to_string(boots) + "\n";
            written = true;
        } else {
            out += line + "\n";
        }
    }
    if (!written)
        out += id + " " + std::to_string(boots) + "\n";
    return platform::writeFileAtomically(file, out, 0644) ? bootOk : bootCannotWrite;
}

}  // namespace qsx::snmp
