/*
 * Keeps a fixed table of switch models and finds one by name, ignoring letter case and accepting
 * the name with or without its leading "QSX-". It also joins every model's name into one
 * comma-separated list for messages.
 */
#include "sim/models.h"

#include <algorithm>
#include <cctype>

namespace qsxsim {

namespace {

const Model kModels[] = {
    // name, ports, first combo, fibre-only ports, first uplink, uplink type, system LEDs,
    // firmware, hardware
    {"QSX-5020", 27, 21, 0, 25, 6, "020301", "2.10.B014", "A2"},
    {"QSX-5020F", 27, 21, 20, 25, 6, "020301", "2.10.B014", "A1"},
    {"QSX-5040", 50, 45, 0, 49, 7, "020301", "2.10.B014", "B1"},
    {"QSX-4020", 24, 21, 0, 0, 0, "020301", "1.40.B007", "A1"},
    {"QSX-4030", 24, 21, 0, 0, 0, "020301", "1.40.B007", "A1"},
    {"QSX-4040", 48, 45, 0, 0, 0, "020301", "1.40.B007", "B1"},
    {"QSX-4020W", 26, 21, 0, 25, 6, "0203010204", "1.40.B007", "A1"},
    {"QSX-5010F", 12, 9, 8, 0, 0, "020301", "2.10.B014", "A1"},
};

std::string upper(std::string text) {
    // Each character goes through unsigned char so that std::toupper never gets a negative value.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const Model* findModel(const std::string& name) {
    // Example: "5040" becomes "QSX-5040" and "qsx-4020w" becomes "QSX-4020W". Both then match a
    // table name exactly; anything else returns nullptr.
    std::string wanted = upper(name);
    if (!wanted.starts_with("QSX-"))
        wanted = "QSX-" + wanted;
    for (const auto& model : kModels)
        if (wanted == model.name)
            return &model;
    return nullptr;
}

std::string modelNames() {
    std::string names;
    for (const auto& model : kModels)
        names += (names.empty() ? "" : ", ") + std::string(model.name);
    return names;
}

}  // namespace qsxsim
