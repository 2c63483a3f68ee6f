/*
 * Returns the named variable when it is set and not empty, else underHome inside $HOME, else an
 * empty string.
 */
#include "platform/user_folders.h"

#include <cstdlib>

namespace qsx::platform {

std::string UserFolder(const char* variable, const char* underHome) {
    if (const char* x = std::getenv(variable); x && *x)
        return x;
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/" + underHome;
    return {};
}

}  // namespace qsx::platform
