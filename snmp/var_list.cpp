/*
 * Holds a screen's MIB items as owned copies of descriptor records and answers per-index questions
 * from their access flags. Append copies records up to the null-OID terminator, stripping leading
 * dots and expanding the vendorMib prefix; AppendInstance then extends every OID by a row
 * instance. The counting methods go through IsVisibleColumn and IsHiddenColumn, so they follow the
 * same flag tests.
 */
#include "snmp/var_list.h"

#include "snmp/vendor_oid.h"

namespace {

// Null descriptor texts become empty strings.
std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

}  // namespace

NxSNMPVarList::NxSNMPVarList(const NxSNMPVarDesc* table, uint8_t type, int keys)
    : itemType(type), keyCount(keys) {
    Append(table);
}

void NxSNMPVarList::Append(const NxSNMPVarDesc* table) {
    if (!table)
        return;
    // Counted first so the vector grows once for the whole table.
    size_t n = 0;
    while (table[n].oid)
        ++n;
    items_.reserve(items_.size() + n);
    for (size_t k = 0; k < n; ++k) {
        const NxSNMPVarDesc& d = table[k];
        // OIDs are kept without a leading dot, as the responses write them.
        const char* oid = d.oid;
        // Dots are stripped before expansion, so ".vendorMib.1" is expanded as well.
        while (*oid == '.')
            ++oid;
        items_.push_back({qsx::snmp::ExpandVendorOid(oid), text(d.label), d.syntax, d.access,
                          d.options, text(d.reserved1), text(d.reserved2), text(d.reserved3),
                          text(d.value), text(d.instance)});
    }
}

void NxSNMPVarList::AppendInstance(const std::string& suffix) {
    // Every item, keys included, gets the suffix; calling it twice appends it twice.
    for (auto& item : items_)
        item.oid += "." + suffix;
}

bool NxSNMPVarList::IsReadable(int i) const {
    uint32_t a = Item(i).access;
    return (a & acc_readonly) && !(a & acc_invalid);
}

bool NxSNMPVarList::IsEditable(int i) const {
    uint32_t a = Item(i).access;
    if (a & acc_invalid)
        return false;
    // Key columns of a table are editable even without the write bit, as long as the item is not
    // invalid.
    return (a & acc_writeonly) || (IsTable() && i < keyCount);
}

bool NxSNMPVarList::IsVisibleColumn(int i) const {
    uint32_t a = Item(i).access;
    return !(a & (acc_invalid | acc_hidden)) && (a & (acc_notaccess | acc_derived | acc_readonly));
}

bool NxSNMPVarList::IsHiddenColumn(int i) const {
    uint32_t a = Item(i).access;
    // Only an access of exactly acc_writeonly counts here; write-only combined with other flags
    // needs the invalid or hidden bit.
    return a == acc_writeonly || (a & (acc_invalid | acc_hidden));
}

// IMPLIED applies to the last index of a table only.
bool NxSNMPVarList::IsImpliedKey(int i) const {
    return (Item(i).access & acc_implied) != 0;
}

int NxSNMPVarList::VisibleColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsVisibleColumn(i);
    return n;
}

int NxSNMPVarList::HiddenColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHiddenColumn(i);
    return n;
}
