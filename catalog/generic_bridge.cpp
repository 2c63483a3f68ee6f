#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> BridgeDefinitions() {
    return {};
}

}  // namespace qsx
