// The checks every descriptor table passes as data, whoever loads it (a generic definition's
// page, a dedicated dialog's table): OIDs that parse and stand once, labels, known syntaxes and
// access bits, the keys first and not accessible, IMPLIED only on the last key, option lists
// with entries, bit strings of ports marked as port lists. A table whose source data is itself
// inconsistent is excused from a named check.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "snmp/oid_text.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"
#include "snmp/variable.h"
#include "snmp/vendor_oid.h"

namespace qsxtest {

inline int DescriptorCount(const NxSNMPVarDesc* vars) {
    int n = 0;
    while (vars && vars[n].oid)
        ++n;
    return n;
}

// excused(check) tells whether the table is excused from the check ("keys", "key columns",
// "unique", "options").
template <typename Excused>
void CheckDescriptorTable(const std::string& owner, const NxSNMPVarDesc* vars, uint8_t itemType,
                          int keyCount, Excused excused) {
    constexpr uint32_t kKnownAccessBits =
        acc_notaccess | acc_readwrite | acc_derived | acc_hidden | acc_implied;
    ASSERT_NE(vars, nullptr) << owner;
    const int n = DescriptorCount(vars);
    EXPECT_GT(n, 0) << owner;
    EXPECT_LE(itemType, MVT_UMV) << owner;
    const bool table = itemType == MVT_FMV || itemType == MVT_UMV;
    if (!excused("keys")) {
        EXPECT_GE(keyCount, 0) << owner;
        EXPECT_LE(keyCount, n) << owner;
        if (!table) {
            EXPECT_EQ(keyCount, 0) << owner;
        }
    }
    std::set<std::string> oids;
    for (int i = 0; i < n; ++i) {
        const NxSNMPVarDesc& v = vars[i];
        SCOPED_TRACE(v.label ? v.label : "(no label)");
        std::vector<uint32_t> arcs;
        const std::string oid = qsx::snmp::ExpandVendorOid(v.oid);
        EXPECT_TRUE(qsx::snmp::ParseOid(oid, arcs) && arcs.size() >= 2) << owner << " " << v.oid;
        if (!excused("unique")) {
            EXPECT_TRUE(oids.insert(oid).second) << owner << " repeats " << v.oid;
        }
        EXPECT_TRUE(v.label && *v.label) << owner;
        EXPECT_TRUE(IsKnownSyntax(v.syntax)) << owner << " syntax " << v.syntax;
        EXPECT_EQ(v.access & ~kKnownAccessBits, 0u) << owner;
        EXPECT_NE(v.access & (acc_notaccess | acc_readwrite), 0u) << owner;
        if (table && !excused("key columns")) {
            EXPECT_EQ(i < keyCount, (v.access & acc_notaccess) != 0)
                << owner << ": the not-accessible items are the keys";
        }
        if (v.access & acc_implied) {
            EXPECT_EQ(i, keyCount - 1) << owner << ": only the last key is implied";
        }
        if (v.options && !excused("options")) {
            EXPECT_GT(v.options->Count(), 0) << owner;
        }
        // Port lists read as port ranges only when marked so, and only octets can be one.
        const bool portList = v.reserved1 == kPortListConvention;
        if (portList) {
            EXPECT_TRUE(v.syntax == syn_bitstr || v.syntax == syn_octetstr) << owner;
        }
        if (v.syntax == syn_bitstr && v.label &&
            std::string(v.label).find("Port") != std::string::npos) {
            EXPECT_TRUE(portList) << owner << ": a bit string of ports is a port list";
        }
    }
}

}  // namespace qsxtest
