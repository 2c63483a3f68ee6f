// SNMPv3 with the SHA-2 authentication and AES privacy protocols, against net-snmp's own agent
// and judged by net-snmp's own snmpget: through the library and through qsx-snmp.
#include <gtest/gtest.h>

#include <memory>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/child_process.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;
using qsxtest::SnmpdAgent;

namespace {

// Two system-group columns read as scalars: the read-only sysName, and sysContact, which is
// writable so a Set can be checked.
const NxSNMPVarDesc kNameAndContact[] = {
    {"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {nullptr},
};

// One USM user per case: created in snmpd and used by snmpget under the protocol words, and used
// by the library through the enums. privName and privAgentName are separate fields, although every
// row gives them the same word.
struct ProtocolCase {
    const char* user;
    NxAuthProtocol auth;
    const char* authName;  // snmpget's -a and snmpd's createUser
    NxPrivProtocol priv;
    const char* privName;       // snmpget's -x
    const char* privAgentName;  // snmpd's createUser
};

// The last two rows pair the Reeder key-extension enums with net-snmp's AES192C and AES256C words.
const ProtocolCase kCases[] = {
    {"sha224aes192", authSHA224, "SHA-224", privAES192, "AES-192", "AES-192"},
    {"sha256aes128", authSHA256, "SHA-256", privAES128, "AES", "AES"},
    {"sha384aes256", authSHA384, "SHA-384", privAES256, "AES-256", "AES-256"},
    {"sha512aes256", authSHA512, "SHA-512", privAES256, "AES-256", "AES-256"},
    {"sha224aes192r", authSHA224, "SHA-224", privAES192Reeder, "AES192C", "AES192C"},
    {"sha256aes256r", authSHA256, "SHA-256", privAES256Reeder, "AES256C", "AES256C"},
};

constexpr char kAuthPass[] = "sha2authphrase";
constexpr char kPrivPass[] = "aesprivphrase";

class UsmProtocolsTest : public ::testing::Test {
protected:
    // One snmpd serves the whole suite, created with every case's user and the shared pass
    // phrases; the tests change users through the session settings.
    static void SetUpTestSuite() {
        std::vector<qsxtest::SnmpdUser> users;
        for (const ProtocolCase& c : kCases)
            users.push_back({c.user, c.authName, kAuthPass, c.privAgentName, kPrivPass});
        agent = std::make_unique<SnmpdAgent>();
        ASSERT_TRUE(agent->start({}, users)) << agent->output();
    }
    static void TearDownTestSuite() { agent.reset(); }

    // Points the session at the shared agent and selects the case's user at authPriv. The phrases
    // default to the right ones and are replaced to provoke failures.
    static void use(const ProtocolCase& c, const char* authPass = kAuthPass,
                    const char* privPass = kPrivPass) {
        qsxtest::UseLoopbackAgent(agent->port());
        qsxtest::UseV3User(c.user, levelAuthPriv, c.auth, authPass, c.priv, privPass);
    }
    // snmpget's value of an object, as the user of the case.
    static std::string snmpget(const ProtocolCase& c, const std::string& oid) {
        // -Oqv prints only the value. Trailing newlines and quotes and one leading quote are then
        // stripped, so a string compares as bare text with the library's value.
        auto r = qsxtest::runCommand({"snmpget", "-v3", "-Oqv", "-l", "authPriv", "-u", c.user,
                                      "-a", c.authName, "-A", kAuthPass, "-x", c.privName, "-X",
                                      kPrivPass, agent->peer(), oid});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string v = r.out;
        while (!v.empty() && (v.back() == '\n' || v.back() == '"'))
            v.pop_back();
        if (!v.empty() && v.front() == '"')
            v.erase(0, 1);
        return v;
    }
    static qsxtest::CommandResult tool(const ProtocolCase& c, const std::vector<std::string>& cmd,
                                       const std::string& authPass = kAuthPass) {
        // Runs qsx-snmp with startup switches: /l3 is authPriv in the switches' 1-based levels, /a
        // and /p pass the enum values as numbers, and --port sends to the shared agent.
        std::vector<std::string> argv = {QSX_SNMP_PATH,
                                         "--port",
                                         std::to_string(agent->port()),
                                         "/I127.0.0.1",
                                         "/v3",
                                         "/n" + std::string(c.user),
                                         "/l3",
                                         "/a" + std::to_string(c.auth),
                                         "/A" + authPass,
                                         "/p" + std::to_string(c.priv),
                                         "/P" + std::string(kPrivPass)};
        argv.insert(argv.end(), cmd.begin(), cmd.end());
        return qsxtest::runCommand(argv);
    }

    static std::unique_ptr<SnmpdAgent> agent;
};

std::unique_ptr<SnmpdAgent> UsmProtocolsTest::agent;

TEST_F(UsmProtocolsTest, GetAndSetThroughTheLibraryAsSnmpgetSeesThem) {
    for (const ProtocolCase& c : kCases) {
        SCOPED_TRACE(c.user);
        use(c);
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kNameAndContact, SVT_SV, 0);
        // Reads both columns at once; item 0 must match snmpget's answer and the name the test
        // agent reports.
        r.Get(true);
        EXPECT_EQ(r.varList.Item(0).value, snmpget(c, "1.3.6.1.2.1.1.5.0"));
        EXPECT_EQ(r.varList.Item(0).value, "qsxtest");

        const std::string contact = std::string("written by ") + c.user;
        r.varList.Item(1).value = contact;
        // Reading the contact back with snmpget shows that the agent decrypted the Set and stored
        // the value.
        r.Set();
        EXPECT_EQ(snmpget(c, "1.3.6.1.2.1.1.4.0"), contact);
    }
}

TEST_F(UsmProtocolsTest, GetAndSetThroughTheToolAsSnmpgetSeesThem) {
    for (const ProtocolCase& c : kCases) {
        SCOPED_TRACE(c.user);
        auto got = tool(c, {"get", "1.3.6.1.2.1.1.5.0", "displaystr"});
        EXPECT_EQ(got.exitCode, 0) << got.err;
        // The tool prints the bare value and a newline.
        EXPECT_EQ(got.out, snmpget(c, "1.3.6.1.2.1.1.5.0") + "\n");

        const std::string contact = std::string("tool ") + c.user;
        auto set = tool(c, {"set", "1.3.6.1.2.1.1.4.0", "displaystr", contact});
        EXPECT_EQ(set.exitCode, 0) << set.err;
        EXPECT_EQ(snmpget(c, "1.3.6.1.2.1.1.4.0"), contact);
    }
}

TEST_F(UsmProtocolsTest, WrongPassPhraseFailsWithTheCatalogueTextAndReadsNothing) {
    for (const ProtocolCase& c : kCases) {
        SCOPED_TRACE(c.user);
        // Each user is tried with a wrong authentication phrase, then with a wrong privacy phrase.
        for (bool wrongAuth : {true, false}) {
            use(c, wrongAuth ? "not-the-auth-phrase" : kAuthPass,
                wrongAuth ? kPrivPass : "not-the-priv-phrase");
            NxSNMPRequest r;
            r.varList = NxSNMPVarList(kNameAndContact, SVT_SV, 0);
            try {
                r.Get(true);
                ADD_FAILURE() << "read with a wrong pass phrase";
            } catch (const NxSNMPException& e) {
                // A wrong authentication key fails the check; a wrong privacy key decrypts to
                // garbage the agent cannot parse and leaves unanswered.
                if (wrongAuth) {
                    EXPECT_EQ(e.code(), -308);
                    EXPECT_STREQ(e.what(), "(SNMPv3USM) Authentication failure!");
                } else {
                    EXPECT_EQ(e.code(), -405);
                    EXPECT_STREQ(e.what(), "(SNMPClass) SNMP request timed out!");
                }
            }
            // A failed read leaves the value empty.
            EXPECT_EQ(r.varList.Item(0).value, "");
        }
    }
    // The tool exits with 1, prints nothing on stdout, and puts the catalogue text on stderr.
    auto wrong = tool(kCases[1], {"get", "1.3.6.1.2.1.1.5.0", "displaystr"}, "not-the-phrase");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("(SNMPv3USM) Authentication failure!"), std::string::npos);
}

// Protocol codes the library refuses throw from both Get and GetAsync. The async callback never
// runs, and no request is left pending.
TEST_F(UsmProtocolsTest, CodeOutsideTheTableIsRefusedBeforeAnythingIsSent) {
    struct Refusal {
        int auth, priv;
        int code;
        const char* message;
    };
    const Refusal refusals[] = {
        {8, privAES128, -312, "(SNMPv3USM) Unsupported AuthProtocol!"},
        {0, privAES128, -312, "(SNMPv3USM) Unsupported AuthProtocol!"},
        {authNone, privAES128, -312, "(SNMPv3USM) Unsupported AuthProtocol!"},
        {authSHA256, 8, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {authSHA256, privNone, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
    };
    // A port where nobody listens: a packet sent would time out instead.
    const int silent = qsxtest::freeUdpPort();
    for (const Refusal& f : refusals) {
        qsxtest::UseLoopbackAgent(silent);
        qsxtest::UseV3User("sha256aes128", levelAuthPriv, NxAuthProtocol(f.auth), kAuthPass,
                           NxPrivProtocol(f.priv), kPrivPass);
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kNameAndContact, SVT_SV, 0);
        // The same request object tries both paths, and pending must be 0 after each.
        for (bool async : {false, true}) {
            try {
                if (async)
                    r.GetAsync([](const NxSNMPError&, NxSNMPVarList&) { ADD_FAILURE(); }, true);
                else
                    r.Get(true);
                ADD_FAILURE() << f.auth << "/" << f.priv;
            } catch (const NxSNMPException& e) {
                EXPECT_EQ(e.code(), f.code);
                EXPECT_STREQ(e.what(), f.message);
            }
            EXPECT_EQ(r.pending, 0);
        }
    }
}

}  // namespace
