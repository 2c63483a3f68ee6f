// Every generic dialog's first read against the simulated switch, stacked and stand-alone: each
// readable item gets a value, a table has a first row whose keys decode from its instance, and
// enumerated values are among their option texts. A typing slip in an OID, a key count or an
// image fragment shows here.
#include <gtest/gtest.h>

#include <vector>

#include "catalog/generic_definitions.h"
#include "tests/support/first_read_check.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::catalog;

namespace {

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
            qsxtest::ExpectFirstReadAnswersEveryItem(p, qsxtest::NumbersRead::KeysNotEmpty);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, DefinitionsOnSwitch, ::testing::Values("stack.img", "standalone.img"),
    [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

}  // namespace
