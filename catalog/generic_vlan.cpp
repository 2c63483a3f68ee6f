#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> VlanDefinitions() {
    return {};
}

}  // namespace qsx
