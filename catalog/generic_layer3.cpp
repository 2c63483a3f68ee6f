#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> Layer3Definitions() {
    return {};
}

}  // namespace qsx
