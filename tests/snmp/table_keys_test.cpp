// Tables keyed by an IP address or an object identifier, empty and with rows, their keys
// readable or not: a read ends quietly at the end of the table whatever the keys hold.
#include <gtest/gtest.h>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;

namespace {

// Four tables under vendorMib.99: .1 keyed by an address and .2 by an OID, with three rows
// each; .3 and .4 likewise, empty.
constexpr char kImage[] = R"(
table vendorMib.99.1.1
vendorMib.99.1.1.2.10.0.0.1 INTEGER 1
vendorMib.99.1.1.2.10.0.0.2 INTEGER 2
vendorMib.99.1.1.2.192.168.7.1 INTEGER 3
table vendorMib.99.2.1
vendorMib.99.2.1.2.3.1.3.6 INTEGER 1
vendorMib.99.2.1.2.4.1.3.6.1 INTEGER 2
vendorMib.99.2.1.2.2.0.0 INTEGER 3
table vendorMib.99.3.1
table vendorMib.99.4.1
)";

// One table entry: the OID of its row, the syntax of its key column, and the keys a full read
// should yield.
struct KeyCase {
    const char* entry;
    uint32_t keySyntax;
    std::vector<std::string> keys;  // in the agent's order
};

// Each test gets a fresh simulator loaded from the image, and the session is pointed at its
// loopback port; a failed start prints the simulator's output.
class TableKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        qsxtest::writeFile(dir.file("keys.img"), kImage);
        ASSERT_TRUE(sim.start(dir.file("keys.img"))) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
    }
    qsxtest::TempDir dir;
    qsxtest::SwitchSim sim;
};

TEST_F(TableKeysTest, ReadsEndQuietlyWhateverTheKeyKind) {
    const KeyCase cases[] = {
        {"vendorMib.99.1.1", syn_ipaddress, {"10.0.0.1", "10.0.0.2", "192.168.7.1"}},
        {"vendorMib.99.2.1", syn_objectid, {"0.0", "1.3.6", "1.3.6.1"}},
        {"vendorMib.99.3.1", syn_ipaddress, {}},
        {"vendorMib.99.4.1", syn_objectid, {}},
    };
    // Each table is read four ways: with a not-accessible or a read-only key column, each
    // synchronously and asynchronously.
    for (const auto& c : cases)
        for (uint32_t keyAccess : {acc_notaccess, acc_readonly})
            for (bool async : {false, true}) {
                SCOPED_TRACE(std::string(c.entry) + (keyAccess == acc_readonly ? " readable" : "") +
                             (async ? " async" : " sync"));
                // Column 1 is the key and column 2 the integer value; the keys are collected from
                // item 0.
                const std::string key = std::string(c.entry) + ".1";
                const std::string value = std::string(c.entry) + ".2";
                const NxSNMPVarDesc table[] = {{key.c_str(), "Key", c.keySyntax, keyAccess},
                                               {value.c_str(), "Value", syn_integer, acc_readonly},
                                               {nullptr}};
                NxSNMPRequest r;
                r.varList = NxSNMPVarList(table, MVT_FMV, 1);
                std::vector<std::string> keys;
                int code = 0;
                if (!async) {
                    try {
                        // Get(true) starts at the table's first row and Get(false) moves to the
                        // next one. A false return is the quiet end of the table; any throw sets
                        // code and fails the check below.
                        for (bool row = r.Get(true); row; row = r.Get(false))
                            keys.push_back(r.varList.Item(0).value);
                    } catch (const NxSNMPException& e) {
                        code = e.code();
                    }
                } else {
                    bool done = false;
                    // Each row's callback asks for the next row from inside itself. An error or
                    // the finished flag ends the chain and releases the wait, so a quiet end gives
                    // code 0.
                    NxSNMPCompletion next = [&](const NxSNMPError& e, NxSNMPVarList& list) {
                        if (e.code == 0 && !e.finished) {
                            keys.push_back(list.Item(0).value);
                            r.GetAsync(next, false);
                            return;
                        }
                        code = e.code;
                        done = true;
                    };
                    r.GetAsync(next, true);
                    ASSERT_TRUE(qsxtest::waitUntil([&] { return done; }, 10000));
                }
                EXPECT_EQ(code, 0);
                EXPECT_EQ(keys, c.keys);  // OID keys come by their length arc first
            }
}

}  // namespace
