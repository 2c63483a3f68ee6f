#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> RmonDefinitions() {
    return {};
}

}  // namespace qsx
