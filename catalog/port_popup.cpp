/*
 * Builds the two editor definitions of the port popup menu once, as a function-local static
 * vector, and hands out references into it. PortKey and PortPopupCaption turn a port index and a
 * medium into the instance string an editor reads and the caption of its window. Each column array
 * ends with an empty descriptor. The two accessors depend on the vector's order: information
 * first, configuration second.
 */
#include "catalog/port_popup.h"

#include "catalog/option_lists.h"
#include "catalog/shared_columns.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;

namespace {

using enum GenericMode;

constexpr int kPortsPerUnit = 64;  // every unit owns a block of 64 port indices

// PortInformation2 "Port Information", one row of vendorMib.11.70.6.2.3.1.1
const NxSNMPVarDesc kPortInformation2[] = {
    kPortInfoUnit,       kPortInfoType,         kPortInfoLinkStatus,
    kPortInfoNwayStatus, kPortInfoErrorDisable, {},
};

// PortConfiguration1 "Port Configuration", one row of vendorMib.11.70.6.2.3.2.1
const NxSNMPVarDesc kPortConfiguration1[] = {
    kPortControlUnit,
    kPortControlAdmin,
    kPortControlNway,
    kPortControlFlow,
    kPortControlLock,
    kPortControlMacNotify,
    {},
};

}  // namespace

const std::vector<GenericDefinition>& PortPopupDefinitions() {
    // Built on the first call and kept for the rest of the program, so the references handed out
    // below never dangle.
    static const std::vector<GenericDefinition> definitions = {
        {.name = "PortInformation2",
         .captionPrefix = "Port Information Table",
         .mode = GenericMode::Editor,
         .pages = {{.mode = Editor,
                    .variables = kPortInformation2,
                    .itemType = MVT_SV,
                    .editWidth = SizeAddScaled(50)}},
         .width = SizeAddScaled(50)},
        {.name = "PortConfiguration1",
         .captionPrefix = "Port Configuration",
         .mode = Editor,
         .pages = {{.mode = Editor,
                    .variables = kPortConfiguration1,
                    .itemType = MVT_SV,
                    .editWidth = SizeAddScaled(82)}},
         .width = SizeAddScaled(82)},
    };
    return definitions;
}

const GenericDefinition& PortInformationDefinition() {
    // Index 0 and index 1 below follow the order of the list above; reordering it swaps the two
    // menu entries.
    return PortPopupDefinitions()[0];
}

const GenericDefinition& PortConfigurationDefinition() {
    return PortPopupDefinitions()[1];
}

std::string PortKey(int portIndex, int medium) {
    // No check is made: PortKey(45, 2) gives "45.2", and any integers are joined the same way.
    return std::to_string(portIndex) + "." + std::to_string(medium);
}

std::string PortPopupCaption(const GenericDefinition& definition, const std::string& address,
                             int portIndex, int medium, bool stacking) {
    std::string caption = definition.captionPrefix;
    // A medium of 0, which FrontPanels::PopupMedium returns when no button was right-clicked, gets
    // the bare caption.
    if (medium != 1 && medium != 2)
        return caption;
    caption += " : " + address + " / Port ";
    // Port indices count from 1 across the stack, 64 to a unit: index 69 in stacking mode gives
    // (68 / 64) + 1 = 2 and (68 % 64) + 1 = 5, so "Port 2:5". An index below 1 falls back to the
    // plain number.
    if (stacking && portIndex >= 1)
        caption += std::to_string((portIndex - 1) / kPortsPerUnit + 1) + ":" +
                   std::to_string((portIndex - 1) % kPortsPerUnit + 1);
    else
        caption += std::to_string(portIndex);
    return caption;
}

}  // namespace qsx::catalog
