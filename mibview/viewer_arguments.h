// The command line a sibling module receives from the launcher: the console's connection
// switches and one view tag ("/TMIB_Info"), in any order.
#pragma once

#include <string>
#include <vector>

namespace qsx::mibview {

struct ViewerArguments {
    std::string tag;                    // empty when none was given
    std::vector<std::string> switches;  // every other argument, in order
    int tagCount = 0;
};

// An argument that starts with "/T" (case-sensitive; "/t" is the port switch) is the tag.
ViewerArguments SplitViewerArguments(const std::vector<std::string>& args);

// What is wrong with the tag, for a message box; empty when it names a view.
std::string TagProblem(const ViewerArguments& arguments);

}  // namespace qsx::mibview
