// Every generic dialog definition read from the simulated switch, stacked and standing alone:
// a scalar group answers each of its variables, a table gives a first row with a value in every
// column and keys decoded from its index.
#include <gtest/gtest.h>

#include <string>

#include "catalog/generic_definitions.h"
#include "snmp/request.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx;

namespace {

class DefinitionsOnSim : public ::testing::TestWithParam<const char*> {};

TEST_P(DefinitionsOnSim, EveryListIsAnswered) {
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage(GetParam()))) << sim.output();
    qsxtest::UseLoopbackAgent(sim.port());
    for (const auto& d : GenericDefinitions()) {
        for (const auto& p : d.pages) {
            SCOPED_TRACE(std::string(d.name) + (p.caption ? std::string(" / ") + p.caption : ""));
            NxSNMPRequest r;
            r.varList = NxSNMPVarList(p.variables, p.itemType, p.keyCount);
            bool row = false;
            EXPECT_NO_THROW(row = r.Get(true));
            if (r.varList.IsTable()) {
                EXPECT_TRUE(row) << "no row";
            }
            for (int i = 0; i < r.varList.Count(); ++i) {
                const NxSNMPVariable& v = r.varList.Item(i);
                if (!r.varList.IsReadable(i) && !(r.varList.IsTable() && i < p.keyCount))
                    continue;
                EXPECT_NE(v.value, "(NULL)") << v.label;
                EXPECT_NE(v.value, "(NOTDONE)") << v.label;
                if (i < p.keyCount) {
                    EXPECT_FALSE(v.value.empty()) << v.label << ": key not decoded";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Images, DefinitionsOnSim, ::testing::Values("stack.img", "standalone.img"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
