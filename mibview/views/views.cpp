/*
 * Gathers every module's views into one list that is built once, and looks views up by tag.
 */
#include "mibview/views/mib_view.h"

namespace qsx::mibview {

const std::vector<MibView>& MibViews() {
    // Built on the first call as a function-local static, which C++11 initializes thread-safely,
    // by appending each module's views in launcher order.
    static const std::vector<MibView> all = [] {
        std::vector<MibView> v;
        for (auto module :
             {MibModuleViews, IfMibViews, EthernetLikeViews, RmonViews, BridgeViews, Layer3Views}) {
            auto views = module();
            v.insert(v.end(), std::make_move_iterator(views.begin()),
                     std::make_move_iterator(views.end()));
        }
        return v;
    }();
    return all;
}

const MibView* FindMibView(const std::string& tag) {
    // Linear scan in list order; if two views share a tag, the first one wins.
    for (const auto& v : MibViews())
        if (tag == v.tag)
            return &v;
    return nullptr;
}

const std::vector<std::string>& MibViewModules() {
    static const std::vector<std::string> modules = {"MIB",  "IFMib",  "EthernetLike",
                                                     "Rmon", "Bridge", "Layer3"};
    return modules;
}

}  // namespace qsx::mibview
