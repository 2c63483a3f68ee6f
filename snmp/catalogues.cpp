/*
 * Holds the seven message catalogues, each with built-in texts that a file may replace line for
 * line. kCatalogues pairs each Catalogue value, by position, with its built-in vector and file
 * name, so the enum and the array must keep the same order. loaded holds file texts and stays
 * empty for a catalogue until LoadCatalogue succeeds. CatalogueText tries a loaded line, then the
 * built-in line, then an empty string.
 */
#include "snmp/catalogues.h"

#include <array>
#include <fstream>

namespace qsx::snmp {

namespace {

struct CatalogueInfo {
    const std::vector<std::string>* builtin;
    const char* file;
};

const std::array<CatalogueInfo, 7> kCatalogues = {{
    {&builtin::common, "errmsg/common.err"},
    {&builtin::snmp, "errmsg/snmp.err"},
    {&builtin::snmpv3, "errmsg/snmpv3.err"},
    {&builtin::usm, "errmsg/snmpusm.err"},
    {&builtin::snmpclass, "errmsg/snmpclass.err"},
    {&builtin::nxsnmp, "errmsg/nxsnmp.err"},
    {&builtin::reports, "errmsg/snmp.msg"},
}};

std::array<std::vector<std::string>, 7> loaded;

bool isBlank(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

const std::string& CatalogueText(Catalogue c, size_t k) {
    const auto i = static_cast<size_t>(c);
    if (k < loaded[i].size())
        return loaded[i][k];
    const auto& b = *kCatalogues[i].builtin;
    // A static empty string, so the returned reference stays valid after the call.
    static const std::string none;
    return k < b.size() ? b[k] : none;
}

bool LoadCatalogue(Catalogue c, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are skipped, so entry k is the file's k-th non-blank line.
        if (!isBlank(line))
            lines.push_back(line);
    }
    // A file with no text leaves the earlier texts in place.
    if (lines.empty())
        return false;
    loaded[static_cast<size_t>(c)] = std::move(lines);
    return true;
}

void LoadCatalogues(const std::string& messageDirectory) {
    for (size_t i = 0; i < kCatalogues.size(); ++i)
        LoadCatalogue(static_cast<Catalogue>(i), messageDirectory + kCatalogues[i].file);
}

void ResetCatalogues() {
    for (auto& l : loaded)
        l.clear();
}

}  // namespace qsx::snmp
