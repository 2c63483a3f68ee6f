/*
 * Checks the variable list built from a descriptor table that ends at its first null-OID entry. It
 * covers how each item's access bits decide whether the item is readable, editable, a visible or
 * hidden column or an IMPLIED key, and how leading dots and the vendorMib prefix are normalized.
 * It also covers how copies and appends behave and how a request turns key values into a row
 * index. Each test builds a list from a table, may change items or the key count, and checks the
 * list or the request that holds it.
 */
#include <gtest/gtest.h>

#include "snmp/request.h"
#include "snmp/var_list.h"
#include "snmp/vendor_oid.h"

namespace {

// Six columns, one for each mix of access bits, ended by a null-OID entry that stops the list;
// item 2 uses the vendorMib prefix, so its OID is expanded when the list is built.
const NxSNMPVarDesc kColumns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.2.2.1.2", "Descr", syn_displaystr, acc_readonly},
    {"vendorMib.11.70.6.2.1.1.1", "Ports", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.2.2.1.9", "Secret", syn_displaystr, acc_writeonly},
    {"1.3.6.1.2.1.2.2.1.10", "Hidden", syn_integer, acc_readwrite | acc_hidden},
    {"1.3.6.1.2.1.2.2.1.11", "Implied", syn_displaystr, acc_notaccess | acc_implied},
    {nullptr},
};

TEST(VarListTest, PredicatesFollowTheAccessBits) {
    // Built as a table with one key, so item 0 is the key column; the count of 6 shows that the
    // null entry does not become an item.
    NxSNMPVarList list(kColumns, MVT_FMV, 1);
    ASSERT_EQ(list.Count(), 6);
    // One expected outcome per item for each of the five predicates checked in the loop.
    struct Row {
        int i;
        bool readable, editable, visible, hidden, implied;
    } rows[] = {
        {0, false, true, true, false, false},  // a key column is editable in a table
        {1, true, false, true, false, false},
        {2, true, true, true, false, false},
        {3, false, true, false, true, false},  // writeonly alone is a hidden column
        {4, true, true, false, true, false},
        {5, false, false, true, false, true},  // implied, though not the last key
    };
    for (const Row& r : rows) {
        EXPECT_EQ(list.IsReadable(r.i), r.readable) << r.i;
        EXPECT_EQ(list.IsEditable(r.i), r.editable) << r.i;
        EXPECT_EQ(list.IsVisibleColumn(r.i), r.visible) << r.i;
        EXPECT_EQ(list.IsHiddenColumn(r.i), r.hidden) << r.i;
        EXPECT_EQ(list.IsImpliedKey(r.i), r.implied) << r.i;
    }
    // Items 0, 1, 2 and 5 are visible and items 3 and 4 are hidden, matching the flags in the rows
    // above: 4 and 2.
    EXPECT_EQ(list.VisibleColumnCount(), 4);
    EXPECT_EQ(list.HiddenColumnCount(), 2);

    // The invalid bit keeps an item out of everything; clearing it restores the item.
    list.Item(2).access |= acc_invalid;
    // Item 2 was readable, editable and visible before the bit was set, so each false here comes
    // from the invalid bit alone.
    EXPECT_FALSE(list.IsReadable(2) || list.IsEditable(2) || list.IsVisibleColumn(2));
    // Clearing only that bit leaves readwrite in place, so all three predicates hold again.
    list.Item(2).access &= ~acc_invalid;
    EXPECT_TRUE(list.IsReadable(2) && list.IsEditable(2) && list.IsVisibleColumn(2));

    // The same table as scalars with no keys: item 0 keeps its notaccess bit but is no longer a
    // key, so it is not editable.
    NxSNMPVarList scalars(kColumns, SVT_SV, 0);
    EXPECT_FALSE(scalars.IsEditable(0));
}

// The IMPLIED bit marks a key wherever it stands; only the last key's place lets the index
// coding drop the length arc.
TEST(VarListTest, ImpliedBitAndItsPlaceInTheIndex) {
    // Two key columns that both carry the implied bit, followed by a plain readonly value.
    const NxSNMPVarDesc keys[] = {
        {"1.3.6.1.6.3.12.1.2.1.1", "Name", syn_displaystr, acc_notaccess | acc_implied},
        {"1.3.6.1.6.3.12.1.2.1.2", "Other", syn_displaystr, acc_notaccess | acc_implied},
        {"1.3.6.1.6.3.12.1.2.1.3", "Value", syn_integer, acc_readonly},
        {nullptr},
    };
    NxSNMPRequest request;
    // The third argument is the key count, the field set directly further down; with 2, Name and
    // Other are both keys.
    request.varList = NxSNMPVarList(keys, MVT_FMV, 2);
    EXPECT_TRUE(request.varList.IsImpliedKey(0));
    EXPECT_TRUE(request.varList.IsImpliedKey(1));
    EXPECT_FALSE(request.varList.IsImpliedKey(2));
    request.varList.Item(0).value = "ab";
    request.varList.Item(1).value = "cd";
    // Worked: "ab" is not the last key, so it is written as its length 2 and then its byte values
    // 97.98; "cd" is the last key and implied, so 99.100 follows with no length.
    EXPECT_EQ(request.EncodeRowIndex(), "2.97.98.99.100");  // the first key keeps its length arc
    // With one key, Name becomes the last key and its implied bit now drops the length arc; Other
    // is no longer part of the index.
    request.varList.keyCount = 1;
    EXPECT_EQ(request.EncodeRowIndex(), "97.98");
}

TEST(VarListTest, LeadingDotsAreDropped) {
    // A leading dot is removed whether it comes before a numeric OID or before the vendorMib
    // prefix.
    const NxSNMPVarDesc dotted[] = {{".1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readonly},
                                    {".vendorMib.1.2", "Private", syn_integer, acc_readonly},
                                    {nullptr}};
    NxSNMPVarList list(dotted, SVT_SV, 0);
    EXPECT_EQ(list.Item(0).oid, "1.3.6.1.2.1.1.5");
    // The dot goes first, then vendorMib is replaced by the enterprise arc followed by
    // VENDOR_ENTERPRISE_NUMBER.
    EXPECT_EQ(list.Item(1).oid, "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".1.2");
}

TEST(VarListTest, PrivateOidsUseTheEnterpriseNumber) {
    NxSNMPVarList list(kColumns, SVT_SV, 0);
    EXPECT_EQ(list.Item(2).oid,
              "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".11.70.6.2.1.1.1");
    // A name that only starts with vendorMib, with no dot right after it, comes back unchanged.
    EXPECT_EQ(qsx::snmp::ExpandVendorOid("vendorMibX.1"), "vendorMibX.1");
}

TEST(VarListTest, CopiesAreDeepAndShareOptionLists) {
    // Only the pointer is compared below, so any address will do.
    const auto* options = reinterpret_cast<const NxOptionList*>(&kColumns);  // any shared address
    const NxSNMPVarDesc table[] = {
        {"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readwrite, options}, {nullptr}};
    NxSNMPVarList a(table, SVT_SV, 0);
    a.displayName = " System";
    // Copy construction: the copy's values are its own, while the options pointer and displayName
    // are carried over.
    NxSNMPVarList b = a;
    b.Item(0).value = "changed";
    EXPECT_EQ(a.Item(0).value, "");
    EXPECT_EQ(b.Item(0).options, options);
    EXPECT_EQ(b.displayName, " System");

    // A six-item table assigned from the one-item scalar list takes the source's count and item
    // type, not its own.
    NxSNMPVarList c(kColumns, MVT_FMV, 1);
    c = a;
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.itemType, SVT_SV);
}

TEST(VarListTest, AppendAndAppendInstance) {
    const NxSNMPVarDesc empty[] = {{nullptr}};
    // An empty descriptor table gives a list with no items, which Append can then grow.
    NxSNMPVarList list(empty, MVT_SV, 0);
    EXPECT_EQ(list.Count(), 0);
    list.Append(kColumns);
    list.Append(empty);
    list.Append(kColumns);
    // 6 from each kColumns and 0 from the empty table.
    EXPECT_EQ(list.Count(), 12);

    const NxSNMPVarDesc two[] = {{"1.3.6.1.2.1.2.2.1.1", "a", syn_integer, acc_readonly},
                                 {"1.3.6.1.2.1.2.2.1.2", "b", syn_integer, acc_readonly},
                                 {nullptr}};
    NxSNMPVarList row(two, MVT_SV, 0);
    // The instance is appended to every item's OID after a dot, turning both columns into
    // instances of row 3.
    row.AppendInstance("3");
    EXPECT_EQ(row.Item(0).oid, "1.3.6.1.2.1.2.2.1.1.3");
    EXPECT_EQ(row.Item(1).oid, "1.3.6.1.2.1.2.2.1.2.3");
}

}  // namespace
