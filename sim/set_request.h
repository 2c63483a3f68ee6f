// Checks the varbinds of one SET against the store and turns them into changes, all or none.
#pragma once

#include "sim/mib_store.h"

namespace qsxsim {

struct Write {
    Oid name;
    Value value;
};

struct SetPlan {
    std::vector<Change> changes;
    int status = SNMP_ERR_NOERROR;  // the error of the refused varbind
    size_t failedIndex = 0;         // position of that varbind among the writes
};

// Rows are created and destroyed through their row status or state column, whatever the
// order of the varbinds; a refused varbind leaves the plan without changes.
SetPlan planSet(const MibStore& store, const std::vector<Write>& writes);

}  // namespace qsxsim
