// The whole menu as JSON, for scripts and documentation: every entry with its path, name,
// caption, visibility, action and target, each generic dialog's definition, and for a sibling
// module's command the module and the program that would start.
#pragma once

#include <string>

namespace qsx::shell {

std::string CommandListJson();

}  // namespace qsx::shell
