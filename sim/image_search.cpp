/*
 * Resolves --image to a file: a name with a slash, or an existing file, is returned as given;
 * otherwise the name, then the name plus ".img", is tried in the build tree's images folder and
 * then the installed data folder.
 */
#include "sim/image_search.h"

#include <filesystem>

#include "sim/image.h"

namespace qsxsim {

namespace fs = std::filesystem;

std::string findImage(const std::string& given, const std::string& programFolder) {
    // With an error code, is_regular_file reports an unreadable path as false instead of throwing.
    std::error_code ec;
    if (given.find('/') != std::string::npos || fs::is_regular_file(given, ec))
        return given;
    const std::string folders[] = {programFolder + "images",
                                   programFolder + "../share/qsx5020/images"};
    for (const std::string& folder : folders) {
        for (const std::string& name : {given, given + ".img"}) {
            const fs::path path = fs::path(folder) / name;
            if (fs::is_regular_file(path, ec))
                return path.lexically_normal().string();
            // A name that already ends in ".img" is tried only as given, never as "x.img.img".
            if (given.ends_with(".img"))
                break;
        }
    }
    throw ImageError(given + ": no such file, and no image of that name in " +
                     fs::path(folders[0]).lexically_normal().string() + " or " +
                     fs::path(folders[1]).lexically_normal().string());
}

}  // namespace qsxsim
