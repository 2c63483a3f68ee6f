// The whole menu as JSON, for scripts and documentation: every entry with its path, name,
// caption, visibility, action and target, and each generic dialog's definition.
#pragma once

#include <string>

namespace qsx {

std::string CommandListJson();

}  // namespace qsx
