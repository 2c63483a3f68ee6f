/*
 * Splits the launcher's arguments into one view tag and the switches left for start-up, then says
 * in words what is wrong with the tag. SplitViewerArguments must run first, because TagProblem
 * reads only the count and the first tag that it records.
 */
#include "mibview/viewer_arguments.h"

#include <algorithm>

#include "catalog/menu_tree.h"
#include "mibview/views/mib_view.h"

namespace qsx::mibview {

ViewerArguments SplitViewerArguments(const std::vector<std::string>& args) {
    ViewerArguments result;
    for (const auto& a : args) {
        if (a.rfind("/T", 0) == 0) {
            // Every tag is counted but only the first is kept: "/TMIB_Info /TBridge_Port" gives
            // tag /TMIB_Info and tagCount 2.
            if (result.tagCount++ == 0)
                result.tag = a;
        } else {
            result.switches.push_back(a);
        }
    }
    return result;
}

std::string TagProblem(const ViewerArguments& arguments) {
    if (arguments.tagCount == 0)
        return "No view tag was given. Start this program with one, such as /TMIB_Info.";
    if (arguments.tagCount > 1)
        return "More than one view tag was given: start this program with one.";
    // The module is read from the tag only to make the message more precise.
    if (!FindMibView(arguments.tag)) {
        const std::string module = catalog::ModuleOfTag(arguments.tag);
        const auto& modules = MibViewModules();
        if (std::find(modules.begin(), modules.end(), module) == modules.end())
            return "Unknown view tag: " + arguments.tag + ".";
        return "Unknown view tag: " + arguments.tag + ". The " + module +
               " module has no such view.";
    }
    return {};
}

}  // namespace qsx::mibview
