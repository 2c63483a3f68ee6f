// A view made ready for one session: its definition with the columns the viewer adds (a rate
// beside each counter, an interface name after an interface index), and read-only throughout
// when the session cannot write.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "mibview/views/mib_view.h"

namespace qsx::mibview {

struct DerivedItem {
    enum Kind { Rate, InterfaceName };
    Kind kind = Rate;
    int source = 0;  // the item it is computed from, in the prepared list
};

struct PreparedPage {
    std::vector<NxSNMPVarDesc> variables;  // ended by a record whose oid is null
    std::map<int, DerivedItem> derived;    // by item, in the prepared list
};

class PreparedView {
public:
    PreparedView(const MibView& view, bool writable);
    PreparedView(const PreparedView&) = delete;
    PreparedView& operator=(const PreparedView&) = delete;

    const generic::GenericDefinition& Definition() const { return definition_; }
    const PreparedPage& Page(size_t page) const { return pages_[page]; }
    size_t PageCount() const { return pages_.size(); }
    bool NeedsInterfaceNames() const;

private:
    generic::GenericDefinition definition_;
    std::vector<PreparedPage> pages_;
    std::deque<std::string> labels_;  // the derived items' labels
};

// Whether the session may write: v3 (the agent decides per user), or a write community.
bool SessionCanWrite();

}  // namespace qsx::mibview
