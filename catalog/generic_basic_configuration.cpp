#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> BasicConfigurationDefinitions() {
    return {};
}

}  // namespace qsx
