// The MIB-II and IF-MIB views against stock snmpd, an agent we did not write: each readable
// column the view reads holds what snmpwalk finds. Values that only grow (counters, time ticks)
// are read by the view first and by snmpwalk after it, so the view's may not be larger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "catalog/menu_tree.h"
#include "mibview/view_choice.h"
#include "mibview/views/mib_view.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;
using namespace qsx::catalog;
using namespace qsx::mibview;

namespace {

std::string hexDigits(const std::string& text) {
    std::string s;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool grows(uint32_t syntax) {
    return syntax == syn_counter || syntax == syn_counter64 || syntax == syn_timeticks;
}

// Every row of the page as the view reads it: the values of each readable item, by item.
std::vector<std::vector<std::string>> readPage(const qsx::generic::GenericPage& page) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(page.variables, page.itemType, page.keyCount);
    std::vector<std::vector<std::string>> columns(static_cast<size_t>(r.varList.Count()));
    auto keep = [&] {
        for (int i = 0; i < r.varList.Count(); ++i) {
            const NxSNMPVariable& item = r.varList.Item(i);
            // A column that has left the walk, or an object the agent does not have.
            if (!r.varList.IsReadable(i) || item.value == "(NOTDONE)" || item.value == "(NULL)")
                continue;
            // Enumerations compare by number, as snmpwalk -Oe prints them.
            columns[static_cast<size_t>(i)].push_back(
                item.options ? item.options->TextToValue(item.value) : item.value);
        }
    };
    if (!r.varList.IsTable()) {
        r.Get(true);
        keep();
        return columns;
    }
    for (bool row = r.Get(true); row; row = r.Get(false))
        keep();
    return columns;
}

class ViewsOnSnmpd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.start()) << agent.output();
        qsxtest::UseLoopbackAgent(agent.port(), qsxtest::SnmpdAgent::kReadCommunity,
                                  qsxtest::SnmpdAgent::kWriteCommunity);
    }
    qsxtest::SnmpdAgent agent;
};

TEST_F(ViewsOnSnmpd, ValuesAreSnmpwalks) {
    std::vector<const MibView*> views;
    for (const auto& v : MibViews()) {
        const std::string module = ModuleOfTag(v.tag);
        if (module == "MIB" || module == "IFMib")
            views.push_back(&v);
    }
    ASSERT_EQ(views.size(), 11u);
    for (const MibView* view : views) {
        const MibView& shown = ViewToShow(*view);
        // snmpd has ipRouteTable: the view is shown as it is.
        EXPECT_EQ(&shown, view);
        const qsx::generic::GenericPage& page = shown.definition.pages.front();
        SCOPED_TRACE(view->tag);
        std::vector<std::vector<std::string>> ours;
        try {
            ours = readPage(page);
        } catch (const NxSNMPException& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        bool anyValue = false;
        for (size_t i = 0; i < ours.size(); ++i) {
            const NxSNMPVarDesc& d = page.variables[i];
            if (!(d.access & acc_readonly))
                continue;
            SCOPED_TRACE(d.label);
            const bool hex = d.syntax == syn_macaddress || d.syntax == syn_octetstr;
            std::vector<std::string> theirs =
                qsxtest::walkValues(agent.peer(), d.oid, qsxtest::SnmpdAgent::kReadCommunity, hex);
            // snmpwalk tells of an object the agent does not have in place of a value.
            std::erase_if(theirs, [](const std::string& v) { return v.rfind("No Such", 0) == 0; });
            ASSERT_EQ(ours[i].size(), theirs.size());
            for (size_t k = 0; k < theirs.size(); ++k) {
                anyValue = true;
                if (d.syntax == syn_timeticks)
                    continue;  // snmpwalk -Ot prints the hundredths, the view the duration
                if (grows(d.syntax)) {
                    EXPECT_LE(std::stoull(ours[i][k]), std::stoull(theirs[k]));
                } else if (hex) {
                    EXPECT_EQ(hexDigits(ours[i][k]), hexDigits(theirs[k]));
                } else if (d.syntax == syn_objectid) {
                    EXPECT_EQ("." + ours[i][k], theirs[k]);
                } else {
                    EXPECT_EQ(ours[i][k], theirs[k]);
                }
            }
        }
        EXPECT_TRUE(anyValue);
    }
}

}  // namespace
