// The generic dialog definitions and the menu tree checked as data: every list well formed, every
// adjustment pointing at a row that can take it, every menu command reaching its target. A
// definition whose source data is itself inconsistent is named in kKnownQuirks with the check it is
// excused from, so a new typing slip still fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "binding/display_format.h"
#include "catalog/generic_definitions.h"
#include "catalog/menu_tree.h"
#include "catalog/port_popup.h"
#include "snmp/oid_text.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/vendor_oid.h"
#include "snmp/write_roles.h"
#include "tests/support/descriptor_checks.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::catalog;

namespace {

// (definition name, check) pairs excused because the source data is inconsistent there.
const std::set<std::pair<std::string, std::string>> kKnownQuirks = {
    // Key count 1 over readable index columns: the first instance arc is read and decoded.
    {"PowerTable1", "key columns"},
    {"MibCapabilities1", "key columns"},
    // An editor over the first row of a table list with no keys.
    {"NetConfiguration1", "mode"},
    // Index columns the switch answers as read-only columns.
    {"StateTable1", "key columns"},          // MAC address and port number both readable
    {"SessionInformation1", "key columns"},  // the MAC address key readable, the port key not
    {"PortSecurityTable1", "key columns"},   // the port index readable
    {"RIP2RFC17241", "key columns"},         // the interface address keys of RFC 1724 are read-only
    {"AreaInfo1", "key columns"},            // the aggregate mask, fourth key, is read-create
    {"LsdbInfo1", "key columns"},            // the router ID, fourth key of the database, readable
};

bool excused(const qsx::generic::GenericDefinition& d, const char* check) {
    return kKnownQuirks.count({d.name, check}) > 0;
}

int countOf(const NxSNMPVarDesc* vars) {
    return qsxtest::DescriptorCount(vars);
}

void checkStatus(const qsx::generic::GenericDefinition& d, const qsx::generic::GenericPage& p,
                 const qsx::generic::GenericStatus& s, const char* what) {
    if (!s.text)
        return;
    SCOPED_TRACE(what);
    EXPECT_EQ(p.mode, qsx::generic::GenericMode::Table) << d.name;
    ASSERT_GE(s.row, 0) << d.name;
    ASSERT_LT(s.row, countOf(p.variables)) << d.name;
    const NxOptionList* options = p.variables[s.row].options;
    ASSERT_NE(options, nullptr) << d.name << " row " << s.row;
    EXPECT_GE(options->IndexOfText(s.text), 0) << d.name << " row " << s.row << " " << s.text;
}

void checkPage(const qsx::generic::GenericDefinition& d, const qsx::generic::GenericPage& p) {
    SCOPED_TRACE(p.caption ? p.caption : "(page)");
    ASSERT_NE(p.variables, nullptr) << d.name;
    EXPECT_NE(p.mode, qsx::generic::GenericMode::Pages) << d.name;
    const int n = countOf(p.variables);
    const bool table = p.itemType == MVT_FMV || p.itemType == MVT_UMV;
    if (!excused(d, "mode")) {
        EXPECT_EQ(table, p.mode == qsx::generic::GenericMode::Table) << d.name;
    }
    qsxtest::CheckDescriptorTable(d.name, p.variables, p.itemType, p.keyCount,
                                  [&](const char* check) { return excused(d, check); });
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

// The menus' definitions and the port popup's, which read the row of a port.
std::vector<const GenericDefinition*> allDefinitions() {
    std::vector<const GenericDefinition*> all;
    for (const auto* list : {&GenericDefinitions(), &PortPopupDefinitions()})
        for (const auto& d : *list)
            all.push_back(&d);
    return all;
}

TEST(GenericDefinitions, EveryDefinitionIsWellFormed) {
    std::set<std::string> names;
    for (const qsx::generic::GenericDefinition* definition : allDefinitions()) {
        const qsx::generic::GenericDefinition& d = *definition;
        SCOPED_TRACE(d.name ? d.name : "(no name)");
        ASSERT_TRUE(d.name && *d.name);
        EXPECT_TRUE(names.insert(d.name).second) << d.name << " defined twice";
        EXPECT_TRUE(d.captionPrefix && *d.captionPrefix) << d.name;
        if (d.mode == qsx::generic::GenericMode::Pages) {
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

// A secret a dialog masks is a secret to the road of every write too: never read back, never
// recorded.
TEST(GenericDefinitions, EverySecretRowIsASecretOfTheWrites) {
    for (const qsx::generic::GenericDefinition* d : allDefinitions())
        for (const auto& p : d->pages)
            for (int row : p.secretRows) {
                const std::string oid = qsx::snmp::ExpandVendorOid(p.variables[row].oid);
                EXPECT_EQ(qsx::snmp::RoleOf(oid + ".1"), qsx::snmp::WriteRole::Secret)
                    << d->name << " row " << row << ": " << oid << " (" << p.variables[row].label
                    << ")";
            }
}

TEST(GenericDefinitions, FoundByName) {
    for (const qsx::generic::GenericDefinition* d : allDefinitions())
        EXPECT_EQ(FindGenericDefinition(d->name), d);
    EXPECT_EQ(FindGenericDefinition("NoSuchEntry1"), nullptr);
}

// The objects that hold a community, a key or a password: every definition that shows one masks
// it, and masks nothing else. Named by object, so a row moved in its list is still found.
const std::set<std::string> kSecretObjects = {
    "1.3.6.1.6.3.18.1.1.1.2",         // snmpCommunityName
    "1.3.6.1.6.3.15.1.2.2.1.6",       // usmUserAuthKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.7",       // usmUserOwnAuthKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.9",       // usmUserPrivKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.10",      // usmUserOwnPrivKeyChange
    "1.3.6.1.2.1.23.3.1.4",           // rip2IfConfAuthKey
    "vendorMib.11.70.6.3.4.1.2",      // MD5 key
    "vendorMib.11.70.6.3.7.1.10",     // OSPF interface key
    "vendorMib.11.70.6.3.8.1.19",     // OSPF virtual interface key
    "vendorMib.11.70.6.3.14.1.1.11",  // VRRP key
    "vendorMib.12.8.1.3.1.9",         // single IP member password
};

TEST(GenericDefinitions, SecretsAreMaskedAndNothingElse) {
    int shown = 0;
    for (const qsx::generic::GenericDefinition* d : allDefinitions())
        for (const auto& p : d->pages)
            for (int row = 0; row < countOf(p.variables); ++row) {
                const bool secret = kSecretObjects.count(p.variables[row].oid) > 0;
                const bool masked =
                    std::find(p.secretRows.begin(), p.secretRows.end(), row) != p.secretRows.end();
                EXPECT_EQ(masked, secret)
                    << d->name << " row " << row << " " << p.variables[row].label;
                shown += secret;
            }
    EXPECT_GE(shown, static_cast<int>(kSecretObjects.size()));
}

void checkTree(const std::vector<MenuEntry>& entries, std::set<std::string>& names) {
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().depth, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        ASSERT_TRUE(e.name && *e.name) << "entry " << i;
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "named twice";
        EXPECT_TRUE(e.caption && *e.caption);
        EXPECT_GE(e.depth, 0);
        if (i > 0) {
            EXPECT_LE(e.depth, entries[i - 1].depth + 1) << "skips a level";
        }
        const bool hasChildren = i + 1 < entries.size() && entries[i + 1].depth > e.depth;
        if (hasChildren) {
            EXPECT_EQ(e.action, MenuAction::Submenu) << "holds entries but has an action";
        }
        const std::string target = e.target ? e.target : "";
        switch (e.action) {
            case MenuAction::Submenu:
            case MenuAction::NoAction:
                EXPECT_EQ(e.target, nullptr);
                break;
            case MenuAction::Module:
                EXPECT_TRUE(target.starts_with("/")) << target;
                break;
            case MenuAction::Dialog:
                EXPECT_TRUE(target.starts_with("T")) << target;
                EXPECT_TRUE(e.captionPrefix && *e.captionPrefix);
                break;
            case MenuAction::Command:
                EXPECT_TRUE(target == "RefreshPanel" || target == "Help" || target == "About" ||
                            target == "FindCommand" || target == "Messages" ||
                            target == "Changes" || target == "ConfirmWrites")
                    << target;
                break;
            case MenuAction::Generic:
                EXPECT_EQ(target, e.name);
                EXPECT_NE(FindGenericDefinition(target), nullptr) << "no definition";
                break;
        }
        if (e.action != MenuAction::Dialog) {
            EXPECT_EQ(e.captionPrefix, nullptr);
        }
    }
}

TEST(MenuTree, EveryEntryWellFormed) {
    std::set<std::string> names;  // one namespace: both menus belong to the main window
    {
        SCOPED_TRACE("main menu");
        checkTree(MainMenuEntries(), names);
    }
    {
        SCOPED_TRACE("port popup menu");
        checkTree(PortPopupEntries(), names);
    }
}

TEST(MenuTree, EveryDefinitionOpenedByOneEntry) {
    for (const qsx::generic::GenericDefinition* d : allDefinitions()) {
        int openers = 0;
        for (const auto* entries : {&MainMenuEntries(), &PortPopupEntries()})
            for (const auto& e : *entries)
                openers +=
                    e.action == MenuAction::Generic && e.target && d->name == std::string(e.target);
        EXPECT_EQ(openers, 1) << d->name;
    }
}

TEST(MenuTree, ExactCaptions) {
    struct Case {
        const char* name;
        const char* caption;
        bool hidden;
    };
    const Case cases[] = {
        {"N8021d1", "802.1d ", false},
        {"Information2", "STP Control ", false},
        {"StaticVLANEntry1", "802.1Q VLAN ", false},
        {"UnicastMulticastStaticFilterTable1", "Static Filtering ", false},
        {"DoubleVlanControlTable1", "Double VLAN Control  Table", false},
        {"PortTable", "STP Port Table", true},
        {"MoudleBasicConfig", "Moudle Basic Configuration", true},
    };
    const auto& entries = MainMenuEntries();
    for (const auto& c : cases) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const MenuEntry& e) { return c.name == std::string(e.name); });
        ASSERT_NE(it, entries.end()) << c.name;
        EXPECT_EQ(std::string(it->caption), c.caption) << c.name;
        EXPECT_EQ(it->hidden, c.hidden) << c.name;
    }
}

}  // namespace
