// The generic dialog definitions checked as data: every list well formed, every adjustment
// pointing at a row that can take it. A definition whose source data is itself inconsistent is
// named in kKnownQuirks with the check it is excused from, so a new typing slip still fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "binding/display_format.h"
#include "catalog/generic_definitions.h"
#include "snmp/oid_text.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/vendor_oid.h"

using namespace qsx;

namespace {

// (definition name, check) pairs excused because the source data is inconsistent there.
const std::set<std::pair<std::string, std::string>> kKnownQuirks = {
    // Index columns the switch answers as read-only columns.
    {"StateTable1", "keys"},          // MAC address and port number both readable
    {"SessionInformation1", "keys"},  // the MAC address key readable, the port key not
    {"PortSecurityTable1", "keys"},   // the port index readable
    {"RIP2RFC17241", "keys"},         // the interface address keys of RFC 1724 are read-only
    {"AreaInfo1", "keys"},            // the aggregate mask, fourth key, is read-create
    {"LsdbInfo1", "keys"},            // the router ID, fourth key of the database, readable
};

bool excused(const GenericDefinition& d, const char* check) {
    return kKnownQuirks.count({d.name, check}) > 0;
}

constexpr uint32_t kKnownAccessBits =
    acc_notaccess | acc_readwrite | acc_derived | acc_hidden | acc_implied;

int countOf(const NxSNMPVarDesc* vars) {
    int n = 0;
    while (vars && vars[n].oid)
        ++n;
    return n;
}

void checkStatus(const GenericDefinition& d, const GenericPage& p, const GenericStatus& s,
                 const char* what) {
    if (!s.text)
        return;
    SCOPED_TRACE(what);
    EXPECT_EQ(p.mode, GenericMode::Table) << d.name;
    ASSERT_GE(s.row, 0) << d.name;
    ASSERT_LT(s.row, countOf(p.variables)) << d.name;
    const NxOptionList* options = p.variables[s.row].options;
    ASSERT_NE(options, nullptr) << d.name << " row " << s.row;
    EXPECT_GE(options->IndexOfText(s.text), 0) << d.name << " row " << s.row << " " << s.text;
}

void checkPage(const GenericDefinition& d, const GenericPage& p) {
    SCOPED_TRACE(p.caption ? p.caption : "(page)");
    ASSERT_NE(p.variables, nullptr) << d.name;
    EXPECT_NE(p.mode, GenericMode::Pages) << d.name;
    const int n = countOf(p.variables);
    EXPECT_GT(n, 0) << d.name;
    EXPECT_LE(p.itemType, MVT_UMV) << d.name;
    const bool table = p.itemType == MVT_FMV || p.itemType == MVT_UMV;
    EXPECT_EQ(table, p.mode == GenericMode::Table) << d.name;
    if (!excused(d, "keys")) {
        EXPECT_GE(p.keyCount, 0) << d.name;
        EXPECT_LE(p.keyCount, n) << d.name;
        if (!table) {
            EXPECT_EQ(p.keyCount, 0) << d.name;
        }
        // The index columns come first and are the list's only not-accessible items.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ((p.variables[i].access & acc_notaccess) != 0, i < p.keyCount)
                << d.name << " row " << i << " of " << p.keyCount << " keys";
    }
    std::set<std::string> oids;
    for (int i = 0; i < n; ++i) {
        const NxSNMPVarDesc& v = p.variables[i];
        SCOPED_TRACE(v.label ? v.label : "(no label)");
        std::vector<uint32_t> arcs;
        const std::string oid = ExpandVendorOid(v.oid);
        EXPECT_TRUE(ParseOid(oid, arcs) && arcs.size() >= 2) << d.name << " " << v.oid;
        if (!excused(d, "unique")) {
            EXPECT_TRUE(oids.insert(oid).second) << d.name << " repeats " << v.oid;
        }
        EXPECT_TRUE(v.label && *v.label) << d.name;
        EXPECT_TRUE(IsKnownSyntax(v.syntax)) << d.name << " syntax " << v.syntax;
        EXPECT_EQ(v.access & ~kKnownAccessBits, 0u) << d.name;
        EXPECT_NE(v.access & (acc_notaccess | acc_readwrite), 0u) << d.name;
        if (v.access & acc_implied) {
            EXPECT_EQ(i, p.keyCount - 1) << d.name << ": only the last key is implied";
        }
        if (v.options && !excused(d, "options")) {
            EXPECT_GT(v.options->Count(), 0) << d.name;
        }
    }
    checkStatus(d, p, p.addStatus, "add status");
    checkStatus(d, p, p.deleteStatus, "delete status");
    for (const auto& f : p.formats) {
        ASSERT_GE(f.row, 0) << d.name;
        ASSERT_LT(f.row, n) << d.name;
        EXPECT_EQ(p.variables[f.row].options, nullptr)
            << d.name << " row " << f.row << ": a choice row takes no format";
        for (const auto& piece : SplitFormat(f.format))
            EXPECT_NO_THROW(ParseSpecifier(piece)) << d.name << " " << f.format;
    }
    for (int r : p.hiddenRows)
        EXPECT_TRUE(r >= 0 && r < n) << d.name;
    for (int r : p.readOnlyRows)
        EXPECT_TRUE(r >= 0 && r < n) << d.name;
    for (int r : p.secretRows) {
        ASSERT_TRUE(r >= 0 && r < n) << d.name;
        EXPECT_EQ(p.variables[r].options, nullptr) << d.name << " row " << r << " is a choice";
    }
}

TEST(GenericDefinitions, EveryDefinitionIsWellFormed) {
    std::set<std::string> names;
    for (const auto& d : GenericDefinitions()) {
        SCOPED_TRACE(d.name ? d.name : "(no name)");
        ASSERT_TRUE(d.name && *d.name);
        EXPECT_TRUE(names.insert(d.name).second) << d.name << " defined twice";
        EXPECT_TRUE(d.captionPrefix && *d.captionPrefix) << d.name;
        if (d.mode == GenericMode::Pages) {
            EXPECT_FALSE(d.pages.empty()) << d.name;
            for (const auto& p : d.pages)
                EXPECT_TRUE(p.caption && *p.caption) << d.name;
        } else {
            ASSERT_EQ(d.pages.size(), 1u) << d.name;
            EXPECT_EQ(d.pages[0].mode, d.mode) << d.name;
        }
        for (const auto& p : d.pages)
            checkPage(d, p);
    }
}

TEST(GenericDefinitions, FoundByName) {
    for (const auto& d : GenericDefinitions())
        EXPECT_EQ(FindGenericDefinition(d.name), &d);
    EXPECT_EQ(FindGenericDefinition("NoSuchEntry1"), nullptr);
}

}  // namespace
