// NxSNMPVarList: the owned items of one screen's MIB objects, with the list's item type and,
// for tables, the number of leading key columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "snmp/syntax.h"
#include "snmp/variable.h"

class NxSNMPVarList {
public:
    NxSNMPVarList() = default;
    NxSNMPVarList(const NxSNMPVarDesc* table, uint8_t itemType, int keyCount);

    void Append(const NxSNMPVarDesc* table);
    // Appends "." and the suffix to every item's OID (a table's columns become one row).
    void AppendInstance(const std::string& suffix);

    int Count() const { return static_cast<int>(items_.size()); }
    NxSNMPVariable& Item(int i) { return items_[static_cast<size_t>(i)]; }
    const NxSNMPVariable& Item(int i) const { return items_[static_cast<size_t>(i)]; }

    bool IsTable() const { return itemType == MVT_FMV || itemType == MVT_UMV; }
    bool IsReadable(int i) const;
    bool IsEditable(int i) const;
    bool IsVisibleColumn(int i) const;
    bool IsHiddenColumn(int i) const;
    bool IsImpliedKey(int i) const;
    int VisibleColumnCount() const;
    int HiddenColumnCount() const;

    uint8_t itemType = SVT_SV;
    int keyCount = 0;
    std::string displayName;

private:
    std::vector<NxSNMPVariable> items_;
};
