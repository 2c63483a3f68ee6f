// Items are left out of one write by their invalid access bit; the saved access comes back
// however the write ends.
#pragma once

#include <cstdint>
#include <vector>

#include "snmp/var_list.h"

namespace qsx {

class AccessGuard {
public:
    explicit AccessGuard(NxSNMPVarList& list) : list_(list) {
        for (int i = 0; i < list.Count(); ++i)
            saved_.push_back(list.Item(i).access);
    }
    ~AccessGuard() {
        for (int i = 0; i < list_.Count() && i < static_cast<int>(saved_.size()); ++i)
            list_.Item(i).access = saved_[static_cast<size_t>(i)];
    }
    AccessGuard(const AccessGuard&) = delete;
    AccessGuard& operator=(const AccessGuard&) = delete;

    // Leaves the item out until the guard ends.
    void Exclude(int item) { list_.Item(item).access |= acc_invalid; }

private:
    NxSNMPVarList& list_;
    std::vector<uint32_t> saved_;
};

}  // namespace qsx
