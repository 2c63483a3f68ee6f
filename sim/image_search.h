// Where --image finds its file: a path as given, or the name of an image that comes with the
// simulator ("stack", "standalone.img"), looked up beside the program (images/ in the build
// tree) and then in the data folder of an installed tree (bin/../share/qsx5020/images).
#pragma once

#include <string>

namespace qsxsim {

// Throws ImageError when the name is neither a file nor a shipped image. programFolder ends
// with "/" (qsx::platform::ExecutableFolder() of platform/program_start.h).
std::string findImage(const std::string& given, const std::string& programFolder);

}  // namespace qsxsim
