// qsx-snmp judged against net-snmp's own tools on a local snmpd.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/child_process.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/snmpd_agent.h"

namespace {

using qsxtest::SnmpdAgent;

class QsxSnmpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        agent = new SnmpdAgent;
        ASSERT_TRUE(agent->start()) << agent->output();
    }
    static void TearDownTestSuite() {
        delete agent;
        agent = nullptr;
    }
    void SetUp() override {
        setenv("QSX_STATE_DIR", state.path().c_str(), 1);
        setenv("QSX_REGISTRY", state.file("registry.ini").c_str(), 1);
    }
    // Runs the tool with the agent's port and v2c communities before the given arguments.
    qsxtest::CommandResult tool(std::vector<std::string> args) {
        std::vector<std::string> argv = {QSX_SNMP_PATH,
                                         "--port",
                                         std::to_string(agent->port()),
                                         "/I127.0.0.1",
                                         std::string("/R") + SnmpdAgent::kReadCommunity,
                                         std::string("/W") + SnmpdAgent::kWriteCommunity,
                                         "/v1"};  // v2c
        argv.insert(argv.end(), args.begin(), args.end());
        return qsxtest::runCommand(argv);
    }
    static SnmpdAgent* agent;
    qsxtest::TempDir state;
};

SnmpdAgent* QsxSnmpTest::agent = nullptr;

std::vector<std::vector<std::string>> rowsOf(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        rows.emplace_back();
        std::istringstream fields(line);
        std::string f;
        while (std::getline(fields, f, '\t'))
            rows.back().push_back(f);
        if (!line.empty() && line.back() == '\t')
            rows.back().push_back("");
    }
    return rows;
}

TEST_F(QsxSnmpTest, WalkPrintsWhatSnmpwalkPrints) {
    struct Column {
        const char* oid;
        const char* syntax;
    } columns[] = {{"1.3.6.1.2.1.2.2.1.1", "integer"},    {"1.3.6.1.2.1.2.2.1.2", "displaystr"},
                   {"1.3.6.1.2.1.2.2.1.3", "integer"},    {"1.3.6.1.2.1.2.2.1.4", "integer"},
                   {"1.3.6.1.2.1.2.2.1.6", "macaddress"}, {"1.3.6.1.2.1.2.2.1.7", "integer"}};
    std::vector<std::string> args = {"walk", "--keys", "1"};
    for (const Column& c : columns) {
        args.push_back(c.oid);
        args.push_back(c.syntax);
    }
    auto r = tool(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto rows = rowsOf(r.out);
    for (size_t c = 0; c < std::size(columns); ++c) {
        auto expected =
            qsxtest::walkValues(agent->peer(), columns[c].oid, SnmpdAgent::kReadCommunity,
                                std::string(columns[c].syntax) == "macaddress");
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row].at(c), expected[row]);
    }
}

TEST_F(QsxSnmpTest, SetThenGet) {
    auto set = tool({"set", "1.3.6.1.2.1.1.4", "displaystr", "ops desk"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    auto get = tool({"get", "1.3.6.1.2.1.1.4", "displaystr", "1.3.6.1.2.1.1.5", "displaystr"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "ops desk\tqsxtest\n");
}

TEST_F(QsxSnmpTest, ErrorsGoToStandardErrorWithoutSecrets) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* err;
    } cases[] = {
        {{"/Rsecret-word", "get", "1.3.6.1.2.1.1.5", "displaystr"},
         1,
         "(SNMPClass) SNMP request timed out!\n"},
        {{"set", "1.3.6.1.2.1.1.5", "displaystr", "x"},
         1,
         "(SNMP) Cannot create/set variable, Not Writable!\n"},
        {{"/vx", "get", "1.3.6.1.2.1.1.5", "displaystr"}, 1, "'x' is not a valid integer value\n"},
        {{"get", "1.3.6.1.2.1.1.5", "words"}, 2, nullptr},
        {{"walk"}, 2, nullptr},
        {{"fetch"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        auto r = tool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        if (c.err) {
            EXPECT_EQ(r.err, c.err);
        } else {
            EXPECT_NE(r.err.find("usage: qsx-snmp"), std::string::npos);
        }
        EXPECT_EQ(r.out.find("secret-word"), std::string::npos);
        EXPECT_EQ(r.err.find("secret-word"), std::string::npos);
    }
}

}  // namespace
