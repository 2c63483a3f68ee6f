// A dialog's descriptor table with the kind of list it is loaded as. Rows are written with the
// item they stand for, so the compiler checks that each item enum follows its table's order:
//
//     constexpr auto kStaticRows = Ordered<StaticItem>({
//         {kStaticId, {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", syn_guage, acc_notaccess}},
//         {kStaticName, {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", ...}},
//     });
//     const VarTable Static{"Static VLANs", kStaticRows.data(), MVT_UMV, 1};
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "snmp/variable.h"

namespace qsx::dialogs {

struct VarTable {
    const char* name;           // how the data checks name it
    const NxSNMPVarDesc* rows;  // ended by an empty record
    uint8_t itemType;           // SVT_SV, MVT_SV, MVT_FMV or MVT_UMV
    int keyCount;               // the index columns, first in the table
};

template <typename Item>
struct ItemRow {
    Item item;
    NxSNMPVarDesc desc;
};

// The rows as a descriptor table ended by an empty record. A row out of its item's place makes
// the table no constant, which the compiler refuses where the table is declared constexpr.
template <typename Item, size_t N>
constexpr std::array<NxSNMPVarDesc, N + 1> Ordered(const ItemRow<Item> (&rows)[N]) {
    std::array<NxSNMPVarDesc, N + 1> table{};
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(rows[i].item) != i)
            throw "a row stands where another item belongs";
        table[i] = rows[i].desc;
    }
    return table;
}

}  // namespace qsx::dialogs
