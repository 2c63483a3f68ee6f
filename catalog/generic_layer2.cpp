#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> Layer2Definitions() {
    return {};
}

}  // namespace qsx
