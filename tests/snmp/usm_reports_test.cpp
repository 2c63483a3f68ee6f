// What a manager hears when USM refuses a message: every report an agent sends comes back by
// its name (its catalogue text), never as a time-out; against the simulated switch, which
// answers a message it cannot decrypt as switches in the field do, and against stock snmpd.
// Also the AES-192 and AES-256 codes with the key extension most switches use.
#include <gtest/gtest.h>

#include <memory>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/child_process.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;

namespace {

const NxSNMPVarDesc kName[] = {{"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readonly},
                               {nullptr}};
constexpr char kSysName[] = "1.3.6.1.2.1.1.5.0";

// The same users on both agents, in the simulator's words and in snmpd's.
struct User {
    const char* name;
    const char* auth;  // both agents' and snmpget's word
    const char* authPass;
    const char* simPriv;
    const char* snmpdPriv;  // snmpd's createUser and snmpget's -x
};
const User kUsers[] = {
    {"shaaes192r", "SHA", "shaauthphrase", "AES-192-C", "AES192C"},
    {"md5aes256r", "MD5", "md5authphrase", "AES-256-C", "AES256C"},
    {"shaaes192b", "SHA", "shaauthphrase", "AES-192", "AES192"},
    {"authonly", "MD5", "md5authphrase", "", ""},
};
constexpr char kPrivPass[] = "aesprivphrase";

enum class Agent { Sim, Snmpd };

class UsmReportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qsxtest::Args simUsers;
        std::vector<qsxtest::SnmpdUser> snmpdUsers;
        for (const User& u : kUsers) {
            const std::string priv =
                *u.simPriv ? std::string(" ") + u.simPriv + " " + kPrivPass : std::string();
            simUsers.insert(simUsers.end(), {"--user", std::string(u.name) + " " + u.auth + " " +
                                                           u.authPass + priv + " rw"});
            snmpdUsers.push_back(
                {u.name, u.auth, u.authPass, u.snmpdPriv, *u.snmpdPriv ? kPrivPass : ""});
        }
        sim = std::make_unique<qsxtest::SwitchSim>();
        ASSERT_TRUE(sim->start(qsxtest::simImage("standalone.img"), simUsers)) << sim->output();
        snmpd = std::make_unique<qsxtest::SnmpdAgent>();
        ASSERT_TRUE(snmpd->start({}, snmpdUsers)) << snmpd->output();
    }
    static void TearDownTestSuite() {
        sim.reset();
        snmpd.reset();
    }
    static int port(Agent a) { return a == Agent::Sim ? sim->port() : snmpd->port(); }

    static qsxtest::CommandResult tool(Agent a, const std::string& user, int level, int auth,
                                       const std::string& authPass, int priv,
                                       const std::string& privPass) {
        return qsxtest::runCommand(
            {QSX_SNMP_PATH, "--port", std::to_string(port(a)), "/I127.0.0.1", "/v3", "/n" + user,
             "/l" + std::to_string(level), "/a" + std::to_string(auth), "/A" + authPass,
             "/p" + std::to_string(priv), "/P" + privPass, "get", kSysName, "displaystr"});
    }
    static std::string snmpget(Agent a, const User& u) {
        auto r = qsxtest::runCommand({"snmpget", "-v3", "-Oqv", "-l", "authPriv", "-u", u.name,
                                      "-a", u.auth, "-A", u.authPass, "-x", u.snmpdPriv, "-X",
                                      kPrivPass, "127.0.0.1:" + std::to_string(port(a)), kSysName});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string v = r.out;
        while (!v.empty() && (v.back() == '\n' || v.back() == '"'))
            v.pop_back();
        return v.substr(v.find_first_not_of('"'));
    }

    static std::unique_ptr<qsxtest::SwitchSim> sim;
    static std::unique_ptr<qsxtest::SnmpdAgent> snmpd;
};

std::unique_ptr<qsxtest::SwitchSim> UsmReportsTest::sim;
std::unique_ptr<qsxtest::SnmpdAgent> UsmReportsTest::snmpd;

TEST_F(UsmReportsTest, ReederKeyExtensionCodesReadWhatSnmpgetReads) {
    struct Case {
        const User& user;
        NxAuthProtocol auth;
        NxPrivProtocol priv;
    };
    // SHA-1 and MD5 keys are shorter than AES-192 and AES-256 keys: only the extension makes
    // up the rest, so a wrong one cannot pass unnoticed.
    const Case cases[] = {{kUsers[0], authSHA, privAES192Reeder},
                          {kUsers[1], authMD5, privAES256Reeder},
                          {kUsers[2], authSHA, privAES192}};
    for (Agent a : {Agent::Sim, Agent::Snmpd})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.user.name) + (a == Agent::Sim ? " sim" : " snmpd"));
            auto got =
                tool(a, c.user.name, levelAuthPriv, c.auth, c.user.authPass, c.priv, kPrivPass);
            EXPECT_EQ(got.exitCode, 0) << got.err;
            EXPECT_EQ(got.out, snmpget(a, c.user) + "\n");
        }
    // The other extension of the same key length is another key.
    auto blumenthal = tool(Agent::Sim, kUsers[0].name, levelAuthPriv, authSHA, "shaauthphrase",
                           privAES192, kPrivPass);
    EXPECT_NE(blumenthal.err.find("(SNMPv3USM) Decryption error!"), std::string::npos)
        << blumenthal.err;
}

TEST_F(UsmReportsTest, EveryReportIsShownByItsCatalogueText) {
    struct Case {
        const char* report;
        Agent agent;
        const char* user;
        NxSecurityLevel level;
        const char* authPass;
        NxPrivProtocol priv;
        const char* privPass;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"unknownUserName", Agent::Sim, "nobody", levelAuthNoPriv, "md5authphrase", privNone, "",
         -304, "(SNMPv3USM) Unknown SecurityName!"},
        {"unknownUserName", Agent::Snmpd, "nobody", levelAuthNoPriv, "md5authphrase", privNone, "",
         -304, "(SNMPv3USM) Unknown SecurityName!"},
        {"wrongDigest", Agent::Sim, "authonly", levelAuthNoPriv, "not-the-phrase", privNone, "",
         -308, "(SNMPv3USM) Authentication failure!"},
        {"wrongDigest", Agent::Snmpd, "authonly", levelAuthNoPriv, "not-the-phrase", privNone, "",
         -308, "(SNMPv3USM) Authentication failure!"},
        {"unsupportedSecLevel", Agent::Sim, "authonly", levelAuthPriv, "md5authphrase", privAES128,
         kPrivPass, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
        {"unsupportedSecLevel", Agent::Snmpd, "authonly", levelAuthPriv, "md5authphrase",
         privAES128, kPrivPass, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
        {"decryptionError", Agent::Sim, "md5aes256r", levelAuthPriv, "md5authphrase",
         privAES256Reeder, "not-the-priv-phrase", -306, "(SNMPv3USM) Decryption error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + (c.agent == Agent::Sim ? " sim" : " snmpd"));
        qsxtest::UseLoopbackAgent(port(c.agent));
        qsxtest::UseV3User(c.user, c.level, authMD5, c.authPass, c.priv, c.privPass);
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kName, SVT_SV, 0);
        // A time-out would take three seconds: the report must come well before.
        r.timeout = 300;
        bool called = false;
        NxSNMPError error;
        r.GetAsync(
            [&](const NxSNMPError& e, NxSNMPVarList&) {
                called = true;
                error = e;
            },
            true);
        ASSERT_TRUE(qsxtest::waitUntil([&] { return called; }, 2000));
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.message, c.says);
        EXPECT_EQ(r.varList.Item(0).value, "");
    }
}

// An agent that restarted is found again without the user noticing: the simulator comes back
// with a new engine ID (unknownEngineID), snmpd with its old one a boot later (notInTimeWindow).
TEST_F(UsmReportsTest, RestartedAgentIsReadAgain) {
    for (Agent a : {Agent::Sim, Agent::Snmpd}) {
        SCOPED_TRACE(a == Agent::Sim ? "sim" : "snmpd");
        qsxtest::UseLoopbackAgent(port(a));
        qsxtest::UseV3User("shaaes192r", levelAuthPriv, authSHA, "shaauthphrase", privAES192Reeder,
                           kPrivPass);
        // As the panels poll: asynchronously.
        auto read = [] {
            NxSNMPRequest r;
            r.varList = NxSNMPVarList(kName, SVT_SV, 0);
            bool called = false;
            r.GetAsync(
                [&](const NxSNMPError& e, NxSNMPVarList&) {
                    called = true;
                    EXPECT_EQ(e.code, 0) << e.message;
                },
                true);
            EXPECT_TRUE(qsxtest::waitUntil([&] { return called; }, 10000));
            return r.varList.Item(0).value;
        };
        const std::string before = read();
        EXPECT_FALSE(before.empty());
        ASSERT_TRUE(a == Agent::Sim ? sim->restart() : snmpd->restart());
        EXPECT_EQ(read(), before);
    }
}

}  // namespace
