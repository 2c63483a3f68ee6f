#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> SecurityDefinitions() {
    return {};
}

}  // namespace qsx
