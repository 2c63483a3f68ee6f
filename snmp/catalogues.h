// The seven message catalogues: built-in texts, replaceable by files of the message directory.
#pragma once

#include <string>
#include <vector>

namespace qsx::snmp {

enum class Catalogue { Common, Snmp, SnmpV3, Usm, SnmpClass, NxSnmp, Reports };

namespace builtin {
extern const std::vector<std::string> common, snmp, snmpv3, usm, snmpclass, nxsnmp, reports;
}

// Entry k of a catalogue; the built-in text where a loaded file has no line k.
const std::string& CatalogueText(Catalogue c, size_t k);

// Loads all seven catalogues from the message directory (the directory text and the file name
// joined without a separator). Missing or blank files keep the built-in texts.
void LoadCatalogues(const std::string& messageDirectory);
// Loads one catalogue from a file; false when the built-in texts stay.
bool LoadCatalogue(Catalogue c, const std::string& path);
// Back to the built-in texts (for tests and tools).
void ResetCatalogues();

}  // namespace qsx::snmp
