/*
 * Looks up model names: ModelIndex gives the position in kModelNames by exact match, and
 * PortsOfModel gives a port count by case-insensitive match.
 */
#include "device/models.h"

#include <QString>

namespace qsx::device {

int ModelIndex(const std::string& name) {
    for (size_t i = 0; i < kModelNames.size(); ++i)
        if (name == kModelNames[i])
            return static_cast<int>(i);
    return -1;
}

int PortsOfModel(const std::string& name) {
    // The QSX-4020, QSX-4030 and QSX-4040 have the ports their front panels show.
    static const struct {
        const char* model;
        int ports;
    } kPorts[] = {{"QSX-4020W", 26}, {"QSX-5020F", 27}, {"QSX-5020", 27}, {"QSX-5040", 50},
                  {"QSX-5010F", 12}, {"QSX-4020", 24},  {"QSX-4030", 24}, {"QSX-4040", 48}};
    // The name is read as Latin-1 and must match a whole entry, so a suffixed name never matches
    // its base name. Unknown names give 0.
    const QString wanted = QString::fromLatin1(name.c_str());
    for (const auto& p : kPorts)
        if (wanted.compare(QLatin1String(p.model), Qt::CaseInsensitive) == 0)
            return p.ports;
    return 0;
}

}  // namespace qsx::device
