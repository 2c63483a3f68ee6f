// The save-exclude-set-restore protocol of every dialog that leaves items out of a write: the
// guard saves the access value of every item of the list, the dialog marks items invalid (or
// gives one its access back between two writes), and whatever happens the saved values are
// written back when the guard goes out of scope.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::binding {

class AccessGuard {
public:
    explicit AccessGuard(NxSNMPVarList& list) : list_(list) {
        saved_.reserve(static_cast<size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i)
            saved_.push_back(list.Item(i).access);
    }
    ~AccessGuard() { RestoreAll(); }
    AccessGuard(const AccessGuard&) = delete;
    AccessGuard& operator=(const AccessGuard&) = delete;

    // Leaves the items out of the next write. The item keeps its own access bits beside the
    // mark, so the road of the write still knows which columns of the row can be written.
    void Exclude(std::initializer_list<int> items) {
        for (int i : items)
            Exclude(i);
    }
    void Exclude(int item) {
        if (valid(item))
            list_.Item(item).access |= acc_invalid;
    }
    // Gives the item its saved access back before a further write.
    void Restore(int item) {
        if (valid(item))
            list_.Item(item).access = saved_[static_cast<size_t>(item)];
    }
    void RestoreAll() {
        for (int i = 0; i < list_.Count() && static_cast<size_t>(i) < saved_.size(); ++i)
            list_.Item(i).access = saved_[static_cast<size_t>(i)];
    }

private:
    bool valid(int item) const {
        return item >= 0 && item < list_.Count() && static_cast<size_t>(item) < saved_.size();
    }

    NxSNMPVarList& list_;
    std::vector<uint32_t> saved_;
};

}  // namespace qsx::binding
