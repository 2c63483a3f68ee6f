#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> SnmpV3Definitions() {
    return {};
}

}  // namespace qsx
