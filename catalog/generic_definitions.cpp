/*
 * Merges the per-menu dialog lists into one list built on first use. Finds a dialog by name across
 * that list and the port popup list.
 */
#include "catalog/generic_definitions.h"

#include "catalog/port_popup.h"

namespace qsx::catalog {

using generic::GenericDefinition;

const std::vector<GenericDefinition>& GenericDefinitions() {
    // A function-local static, so the lambda runs only once and every later call returns the same
    // vector.
    static const std::vector<GenericDefinition> all = [] {
        std::vector<GenericDefinition> v;
        for (auto part : {BasicConfigurationDefinitions, RmonDefinitions, BridgeDefinitions,
                          VlanDefinitions, SnmpV3Definitions, SecurityDefinitions,
                          Layer2Definitions, Layer3Definitions, SingleIpDefinitions}) {
            auto defs = part();
            v.insert(v.end(), std::make_move_iterator(defs.begin()),
                     std::make_move_iterator(defs.end()));
        }
        return v;
    }();
    return all;
}

const GenericDefinition* FindGenericDefinition(const std::string& name) {
    // The menu list is searched before the port popup list, so the first matching name wins.
    for (const auto* all : {&GenericDefinitions(), &PortPopupDefinitions()})
        for (const auto& d : *all)
            if (name == d.name)
                return &d;
    return nullptr;
}

}  // namespace qsx::catalog
