#include "catalog/generic_definitions.h"

namespace qsx {

std::vector<GenericDefinition> SingleIpDefinitions() {
    return {};
}

}  // namespace qsx
