// The per-user folders of the XDG base directory rules.
#pragma once

#include <string>

namespace qsx::platform {

// The folder the variable names (XDG_CONFIG_HOME, XDG_STATE_HOME ...), else underHome inside
// $HOME (".config", ".local/state"); empty when neither is set.
std::string UserFolder(const char* variable, const char* underHome);

}  // namespace qsx::platform
