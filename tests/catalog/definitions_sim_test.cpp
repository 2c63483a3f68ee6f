// Every generic dialog's first read against the simulated switch, stacked and stand-alone: each
// readable item gets a value, a table has a first row whose keys decode from its instance, and
// enumerated values are among their option texts. A typing slip in an OID, a key count or an
// image fragment shows here.
#include <gtest/gtest.h>

#include <vector>

#include "catalog/generic_definitions.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx;

namespace {

// Notes the items whose varbind came back without a value (noSuchObject, noSuchInstance).
class CheckedRequest : public NxSNMPRequest {
public:
    std::vector<int> withoutValue;

protected:
    void DecodeValue(int i, const NxSNMPVarBind& varbind) override {
        if (varbind.HasNoValue())
            withoutValue.push_back(i);
        NxSNMPRequest::DecodeValue(i, varbind);
    }
};

class DefinitionsOnSwitch : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start(qsxtest::simImage(GetParam()))) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
    }

    qsxtest::SwitchSim sim;
};

TEST_P(DefinitionsOnSwitch, FirstReadAnswersEveryItem) {
    for (const auto& d : GenericDefinitions()) {
        for (const auto& p : d.pages) {
            SCOPED_TRACE(std::string(d.name) + (p.caption ? std::string(" / ") + p.caption : ""));
            CheckedRequest r;
            r.varList = NxSNMPVarList(p.variables, p.itemType, p.keyCount);
            const bool table = r.varList.IsTable();
            bool row = false;
            try {
                row = r.Get(true);
            } catch (const NxSNMPException& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_EQ(row, table) << "a table without rows";
            EXPECT_TRUE(r.withoutValue.empty())
                << "first item without a value: " << r.varList.Item(r.withoutValue.front()).label;
            for (int i = 0; i < r.varList.Count(); ++i) {
                const NxSNMPVariable& item = r.varList.Item(i);
                SCOPED_TRACE(item.label);
                if (!r.varList.IsReadable(i) && !(table && i < p.keyCount))
                    continue;
                EXPECT_NE(item.value, "(NOTDONE)");
                // A string key may be empty (the default context prefix); a number may not.
                if (table && i < p.keyCount && item.syntax != syn_displaystr &&
                    item.syntax != syn_octetstr) {
                    EXPECT_FALSE(item.value.empty()) << "key not decoded";
                }
                if (item.options && !item.value.empty()) {
                    EXPECT_GE(item.options->IndexOfText(item.value), 0)
                        << "value outside the option list: " << item.value;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, DefinitionsOnSwitch, ::testing::Values("stack.img", "standalone.img"),
    [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

}  // namespace
