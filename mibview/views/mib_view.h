// The standard-MIB views of the sibling modules: the tag the launcher passes ("/TMIB_Info"),
// the generic dialog definition the view is shown with, and what the viewer adds to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "generic/definition.h"

namespace qsx::mibview {

// What the viewer adds to one page of a view.
struct MibViewPage {
    // Rows whose value is an interface index (a number, or an OID whose last arc is one): a
    // column with the interface's name follows the keys (or the row).
    std::vector<int> interfaceRows;
    // Counters get a rate per second beside them; off for values that do not accumulate, such
    // as the samples of a history bucket.
    bool rates = true;
};

struct MibView {
    const char* tag = nullptr;  // "/TMIB_Info"; the module is the part before the first "_"
    generic::GenericDefinition definition;
    std::vector<MibViewPage> pages;  // one per page of the definition; missing ones: defaults
    // Shown in place of this view when the agent has no instance under the first column of the
    // first page (ipRouteTable is optional beside the IP-FORWARD table).
    std::shared_ptr<const MibView> fallback;

    MibViewPage Page(size_t page) const {
        return page < pages.size() ? pages[page] : MibViewPage{};
    }
};

// The views of each module, in the launcher's order.
std::vector<MibView> MibModuleViews();
std::vector<MibView> IfMibViews();
std::vector<MibView> EthernetLikeViews();
std::vector<MibView> RmonViews();
std::vector<MibView> BridgeViews();
std::vector<MibView> Layer3Views();

// Every view, built on first use.
const std::vector<MibView>& MibViews();
// The view of a tag (exact, case-sensitive), or null.
const MibView* FindMibView(const std::string& tag);
// The six module names the launcher starts.
const std::vector<std::string>& MibViewModules();

}  // namespace qsx::mibview
