// The standard-MIB views as data, and each view's first read against the simulated switch: every
// readable item gets a value, a table has a first row whose keys decode from its instance, and
// enumerated values are among their option texts. A typing slip in an OID, a key count or the
// simulated switch's standard_mib.img shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/menu_tree.h"
#include "mibview/view_choice.h"
#include "mibview/views/mib_view.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "tests/support/first_read_check.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;
using namespace qsx::catalog;
using namespace qsx::mibview;

namespace {

int countOf(const NxSNMPVarDesc* vars) {
    int n = 0;
    while (vars && vars[n].oid)
        ++n;
    return n;
}

void checkView(const MibView& v) {
    const qsx::generic::GenericDefinition& d = v.definition;
    ASSERT_FALSE(d.pages.empty());
    EXPECT_TRUE(d.mode == qsx::generic::GenericMode::Pages || d.pages.size() == 1);
    EXPECT_LE(v.pages.size(), d.pages.size());
    for (size_t p = 0; p < d.pages.size(); ++p) {
        const qsx::generic::GenericPage& page = d.pages[p];
        SCOPED_TRACE(page.caption ? page.caption : "page");
        const int n = countOf(page.variables);
        ASSERT_GT(n, page.keyCount);
        EXPECT_EQ(page.mode == qsx::generic::GenericMode::Table, page.itemType == MVT_FMV);
        for (int row : v.Page(p).interfaceRows) {
            ASSERT_LT(row, n);
            EXPECT_EQ(page.variables[row].syntax == syn_integer ||
                          page.variables[row].syntax == syn_objectid,
                      true);
        }
        for (const qsx::generic::GenericStatus* s : {&page.addStatus, &page.deleteStatus}) {
            if (!s->text)
                continue;
            ASSERT_LT(s->row, n);
            ASSERT_NE(page.variables[s->row].options, nullptr);
            EXPECT_GE(page.variables[s->row].options->IndexOfText(s->text), 0) << s->text;
            EXPECT_TRUE(page.variables[s->row].access & acc_writeonly);
        }
    }
}

TEST(MibViews, TheLaunchersTwentyFiveTagsInTheSixModules) {
    const auto& views = MibViews();
    EXPECT_EQ(views.size(), 25u);
    std::set<std::string> tags;
    for (const auto& v : views) {
        SCOPED_TRACE(v.tag);
        EXPECT_TRUE(tags.insert(v.tag).second) << "tag twice";
        const auto& modules = MibViewModules();
        EXPECT_NE(std::find(modules.begin(), modules.end(), ModuleOfTag(v.tag)), modules.end());
        EXPECT_EQ(FindMibView(v.tag), &v);
        checkView(v);
        if (v.fallback)
            checkView(*v.fallback);
    }
    EXPECT_EQ(FindMibView("/Tmib_info"), nullptr);
    EXPECT_EQ(ModuleOfTag("/TEthernetLike_dot3StatsTable"), "EthernetLike");
    EXPECT_EQ(ModuleOfTag("/TMIB"), "MIB");
}

// Every sibling command of the menus opens a view, named as its menu item.
TEST(MibViews, EverySiblingCommandOfTheMenusHasItsView) {
    int commands = 0;
    for (const auto* entries : {&MainMenuEntries(), &PortPopupEntries()})
        for (const MenuEntry& e : *entries) {
            if (e.action != MenuAction::Module)
                continue;
            ++commands;
            const MibView* view = FindMibView(e.target);
            ASSERT_NE(view, nullptr) << e.target;
            EXPECT_STREQ(view->definition.name, e.name);
        }
    EXPECT_EQ(commands, 25);
}

class ViewsOnSwitch : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start(qsxtest::simImage(GetParam()))) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
    }

    qsxtest::SwitchSim sim;
};

TEST_P(ViewsOnSwitch, FirstReadAnswersEveryItem) {
    for (const auto& view : MibViews()) {
        const MibView& shown = ViewToShow(view);
        // The simulated switch has no ipRouteTable: the IP-FORWARD table stands in for it.
        EXPECT_EQ(&shown != &view, std::string(view.tag) == "/TMIB_IPRouting") << view.tag;
        for (const auto& p : shown.definition.pages) {
            SCOPED_TRACE(std::string(view.tag) + (p.caption ? std::string(" / ") + p.caption : ""));
            qsxtest::ExpectFirstReadAnswersEveryItem(p, qsxtest::NumbersRead::AllNotEmpty);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, ViewsOnSwitch, ::testing::Values("stack.img", "standalone.img"), [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

}  // namespace
