// qsx-snmp run as a network engineer runs it, against the simulated switch, and judged by
// net-snmp's own tools.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "tests/snmp/scripted_agent.h"
#include "tests/support/child_process.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace {

using qsxtest::Args;
using qsxtest::CommandResult;

// MIB-2 sysName.0 and sysContact.0 are scalar instances ending in .0. The two table cells end in
// interface index 3.
constexpr char kSysName[] = "1.3.6.1.2.1.1.5.0";
constexpr char kSysContact[] = "1.3.6.1.2.1.1.4.0";
constexpr char kAdminStatus3[] = "1.3.6.1.2.1.2.2.1.7.3";  // ifAdminStatus of interface 3
constexpr char kDescr3[] = "1.3.6.1.2.1.2.2.1.2.3";        // ifDescr, read-only

// One simulator serves the whole suite, so a test that writes to it puts the original value back
// (admin status 1, location "lab rack 2"). Each test gets its own scratch folder for the registry
// and the change journal.
class QsxSnmpTest : public ::testing::Test {
protected:
    // An ASSERT failure here does not stop the suite's tests from running, so the result is kept
    // in started and checked again in each SetUp.
    static void SetUpTestSuite() {
        sim = new qsxtest::SwitchSim;
        started = sim->start(qsxtest::simImage("stack.img"));
        ASSERT_TRUE(started) << sim->output();
    }
    static void TearDownTestSuite() {
        delete sim;
        sim = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(started);  // a test does not go on without its switch
        // With these variables set, the tool runs in this test read this test's registry file and
        // write its journal into this test's folder.
        setenv("QSX_REGISTRY", state.file("registry.ini").c_str(), 1);
        // The change journal of each test is its own.
        setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    }

    static std::string port() { return std::to_string(sim->port()); }
    static std::string agent() { return "127.0.0.1:" + port(); }
    // The tool as is, with nothing added.
    static CommandResult bare(const Args& args) {
        Args argv = {QSX_SNMP_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        return qsxtest::runCommand(argv);
    }
    // The tool pointed at the simulator with v2c communities.
    static CommandResult tool(const Args& args) {
        // The communities match kV2cRead and kV2cWrite. With /v1 a missing object is reported with
        // the v2c exceptions, while /v0 gives the version 1 error, as MissingObjectFailsNamingIt
        // shows.
        Args argv = {"--port", port(), "/I127.0.0.1", "/Rravelo", "/Wtembord", "/v1"};
        argv.insert(argv.end(), args.begin(), args.end());
        return bare(argv);
    }
    static std::string snmpget(const std::string& oid) {
        // net-snmp's snmpget is the independent judge. -Oqv prints only the value, for example
        // "1\n" for an integer or "\"hall\"\n" for a string.
        auto r = sim->run("snmpget", qsxtest::kV2cRead, {"-Oqv", oid});
        return r.out;
    }

    static qsxtest::SwitchSim* sim;
    static bool started;
    qsxtest::TempDir state;
};

qsxtest::SwitchSim* QsxSnmpTest::sim = nullptr;
bool QsxSnmpTest::started = false;

// The final newline adds no empty line: "a\nb\n" gives {"a","b"}, and empty output gives no lines.
std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    // As in recordedSets, a trailing tab means a last empty field: "5\t" gives {"5",""}.
    if (!line.empty() && line.back() == '\t')
        fields.push_back("");
    return fields;
}

TEST_F(QsxSnmpTest, HelpAndVersionGoToStandardOutput) {
    // The third form checks that --help after a command still prints the usage, exits 0 and writes
    // nothing to standard error.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"/I127.0.0.1", "get", "--help"}}) {
        auto r = bare(args);
        EXPECT_EQ(r.exitCode, 0) << args[0];
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("usage: qsx-snmp", 0), 0u) << r.out;
        for (const char* word : {"--timeout", "--retries", "--oids", "--scalar", "/I", "/A",
                                 "integer", "guage", "displaystr", "macaddress", "datetime"})
            EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    auto v = bare({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_EQ(v.out.rfind("qsx-snmp ", 0), 0u);
    EXPECT_EQ(v.err, "");
}

TEST_F(QsxSnmpTest, ArgumentErrorsAreUsageErrors) {
    const std::string cell = kAdminStatus3;
    // Starts with 2 arcs, and the loop adds 132 more, giving 134 arcs, more than the 128 the tool
    // allows.
    std::string arcs134 = "1.3";
    for (int i = 2; i < 134; ++i)
        arcs134 += ".1";
    const struct {
        Args args;
        const char* says;
    } cases[] = {
        {{}, "no command"},
        {{"fetch"}, "unknown argument 'fetch'"},
        {{"--verbose", "get", kSysName, "displaystr"}, "unknown option --verbose"},
        {{"-v2c", "get", kSysName, "displaystr"}, "unknown option -v2c"},
        {{"/x1", "get", kSysName, "displaystr"}, "unknown switch /x"},
        {{"get", kSysName, "words"}, "unknown syntax 'words'"},
        {{"get", kSysName}, "the last is incomplete"},
        {{"set", cell, "integer"}, "the last is incomplete"},
        {{"walk"}, "walk needs COLUMN SYNTAX pairs"},
        {{"get", "sysName.0", "displaystr"}, "'sysName.0' is not a numeric OID"},
        {{"get", "/I10.1.1.1", "displaystr"}, "switches go before"},
        // OIDs the encoding cannot carry are refused before anything is sent.
        {{"get", "3.1", "integer"}, "'3.1' cannot be sent: the first arc"},
        {{"walk", "1.40.1", "integer"}, "'1.40.1' cannot be sent: under 0 and 1, the second"},
        {{"get", "1", "integer"}, "'1' is not a numeric OID"},
        {{"set", kSysContact, "objectid", arcs134}, "at most 128 arcs"},
        {{"set", kSysContact, "objectid", "3.6.1"}, "first arc of an object identifier"},
        {{"get", kSysName, "displaystr", "--port"}, "--port needs a value"},
        {{"--port", "70000", "get", kSysName, "displaystr"}, "--port takes a port number"},
        {{"--port", "16x", "get", kSysName, "displaystr"}, "--port takes a port number"},
        {{"--timeout", "fast", "get", kSysName, "displaystr"}, "--timeout takes seconds"},
        {{"--timeout", "0", "get", kSysName, "displaystr"}, "--timeout takes seconds"},
        {{"--retries", "-1", "get", kSysName, "displaystr"}, "--retries takes a count"},
        {{"--scalar=yes", "get", kSysName, "displaystr"}, "--scalar takes no value"},
        {{"--keys", "1", "get", kSysName, "displaystr"}, "--keys belongs to walk"},
        {{"walk", "--keys", "1", "1.3.6.1.2.1.2.2.1.1", "integer"}, "leaves no column"},
        {{"walk", "--scalar", "1.3.6.1.2.1.2.2.1.1", "integer"}, "--scalar belongs"},
        {{"--bulk", "25", "get", kSysName, "displaystr"}, "--bulk belongs to walk"},
        {{"walk", "--bulk", "-1", "1.3.6.1.2.1.2.2.1.1", "integer"}, "--bulk takes a row count"},
        {{"walk", "--bulk", "Auto", "1.3.6.1.2.1.2.2.1.1", "integer"}, "or auto, not 'Auto'"},
        {{"--bulk", "auto", "get", kSysName, "displaystr"}, "--bulk belongs to walk"},
        {{"walk", "--bulk", "10001", "1.3.6.1.2.1.2.2.1.1", "integer"}, "--bulk takes a row"},
        {{"set", cell, "integer", "rstp"}, "value 'rstp' for 1.3.6.1.2.1.2.2.1.7.3: integer takes"},
        {{"set", cell, "integer", "2x"}, "value '2x' for"},
        {{"set", cell, "integer", ""}, "value '' for"},
        {{"set", cell, "integer", "2147483648"}, "value '2147483648' for"},
        {{"set", cell, "guage", "-1"}, "value '-1' for"},
        {{"set", "1.3.6.1.2.1.2.2.1.6.3", "macaddress", "00:1A:2B:3C:51:03"}, "12 hexadecimal"},
        {{"set", kSysName, "ipaddress", "10.1.1"}, "value '10.1.1' for"},
        {{"set", kSysName, "timeticks", "1 hour"}, "value '1 hour' for"},
        // Half an octet is not guessed at, and a date that does not exist is not sent.
        {{"set", kSysContact, "octetstr", "abc"}, "value 'abc' for"},
        {{"set", kSysContact, "octetstr", "0 1 2"}, "value '0 1 2' for"},
        {{"set", kSysContact, "octetstr", "0a 1"}, "value '0a 1' for"},
        {{"set", kSysContact, "datetime", "2024-13-45,25:61:61.9"}, "value '2024-13-45,"},
        {{"set", kSysContact, "datetime", "2023-2-29,10:00:00.0"}, "value '2023-2-29,"},
        {{"set", kSysContact, "datetime", "2024-4-31,10:00:00.0"}, "value '2024-4-31,"},
        {{"set", kSysContact, "datetime", "2024-4-30,10:00:00.0,+14:00"}, "value '2024-4-30,"},
        {{"/vx", "get", kSysName, "displaystr"}, "/v takes the version"},
        {{"/v2", "get", kSysName, "displaystr"}, "/v takes the version"},
        {{"/nmd5des", "/v3", "get", kSysName, "displaystr"}, "/n counts only with version 3"},
        {{"/v3", "/l4", "get", kSysName, "displaystr"}, "/l takes the security level"},
        {{"/v3", "/a8", "get", kSysName, "displaystr"}, "(SNMPv3USM) Unsupported AuthProtocol!"},
        {{"/v3", "/p8", "get", kSysName, "displaystr"}, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {{"/Rpub/Ievil", "get", kSysName, "displaystr"}, "the value of /R holds /I"},
        {{"/I", "get", kSysName, "displaystr"}, "/I needs the agent's address"},
        {{"get", kSysName, "displaystr", "--dry-run"}, "--dry-run belongs to set"},
        {{"walk", "--no-journal", "1.3.6.1.2.1.2.2.1.1", "integer"}, "--no-journal belongs"},
        {{"--agent", "127.0.0.1", "undo", "x"}, "--agent belongs to changes"},
        {{"changes", "x"}, "changes takes no words"},
        {{"undo"}, "undo takes one RECORD-ID"},
    };
    // tool() adds the port, address, communities and /v1 to every case, so a failure must come
    // from the case's own words. Each case must exit 2, print nothing on standard output, and give
    // its message and the usage on standard error.
    for (const auto& c : cases) {
        auto r = tool(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(r.exitCode, 2) << what << ": " << r.err;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << what << ": " << r.err;
        EXPECT_NE(r.err.find("usage: qsx-snmp"), std::string::npos) << what;
    }
    // The empty case above still carried tool()'s switches. This one runs with no arguments at
    // all.
    auto none = bare({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("no command"), std::string::npos);
}

TEST_F(QsxSnmpTest, PortCountsWhereverItStands) {
    // The output must be the simulator's sysName, so --port must reach the tool wherever it
    // stands. In the last case it wins over /t161.
    const Args cases[] = {
        {"--port", port(), "/I127.0.0.1", "/v1", "get", kSysName, "displaystr"},
        {"/I127.0.0.1", "--port", port(), "/v1", "get", kSysName, "displaystr"},
        {"/I127.0.0.1", "/v1", "get", "--port", port(), kSysName, "displaystr"},
        {"/I127.0.0.1", "/v1", "get", kSysName, "displaystr", "--port=" + port()},
        // After the switches and the configuration file: over a version 3 /t as well.
        {"/I127.0.0.1", "/v1", "/v3", "/t161", "/nnoauth", "/l1", "--port", port(), "get", kSysName,
         "displaystr"},
    };
    for (const Args& args : cases) {
        auto r = bare(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "qsx-stack\n");
    }
}

TEST_F(QsxSnmpTest, TableCellIsReadAndWrittenAsItsInstance) {
    // Checks the starting value first, so a leftover from another test fails here and not in the
    // middle of the test.
    ASSERT_EQ(snmpget(kAdminStatus3), "1\n");
    auto set = tool({"set", kAdminStatus3, "integer", "2"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(snmpget(kAdminStatus3), "2\n");
    auto get = tool({"get", kAdminStatus3, "integer", kDescr3, "displaystr"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    // One get with several OID and syntax pairs prints their values on one line, separated by
    // tabs, in the order given.
    EXPECT_EQ(get.out, "2\tQSX-5020 unit 1 port 3\n");
    // Puts the cell back to 1 for the tests that share the simulator.
    EXPECT_EQ(tool({"set", kAdminStatus3, "integer", "1"}).exitCode, 0);
    EXPECT_EQ(snmpget(kAdminStatus3), "1\n");
}

// The lines of the journal's table after its header: ID first, OUTCOME last.
std::vector<std::vector<std::string>> journalRows(const CommandResult& changes) {
    std::vector<std::vector<std::string>> rows;
    const auto lines = linesOf(changes.out);
    for (size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> words;
        std::istringstream in(lines[k]);
        for (std::string w; in >> w;)
            words.push_back(w);
        rows.push_back(words);
    }
    return rows;
}

// A set is read before and after and journaled; the journal prints as a table and undo takes a
// record back while the agent still holds what it left, and refuses once it does not.
TEST_F(QsxSnmpTest, SetIsJournaledAndUndone) {
    constexpr char kLocation[] = "1.3.6.1.2.1.1.6.0";
    const std::string before = snmpget(kLocation);
    // A dry run reads the current value and prints "OID: 'old' -> 'new'". It writes nothing and
    // journals nothing, as the next two checks confirm.
    auto dry = tool({"set", "--dry-run", kLocation, "displaystr", "hall"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out, std::string(kLocation) + ": 'lab rack 2' -> 'hall'\n");
    EXPECT_EQ(snmpget(kLocation), before);
    EXPECT_EQ(tool({"changes"}).out.find("hall"), std::string::npos);

    // The write without the journal makes "hall" the value the journaled write starts from, hence
    // "hall -> cellar" below.
    EXPECT_EQ(tool({"set", "--no-journal", kLocation, "displaystr", "hall"}).exitCode, 0);
    EXPECT_EQ(journalRows(tool({"changes"})).size(), 0u);
    auto set = tool({"set", kLocation, "displaystr", "cellar"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    auto changes = tool({"changes", "--agent", agent()});
    auto rows = journalRows(changes);
    ASSERT_EQ(rows.size(), 1u) << changes.out;
    EXPECT_EQ(rows[0].back(), "verified") << changes.out;
    EXPECT_NE(changes.out.find("hall -> cellar"), std::string::npos) << changes.out;
    // --agent keeps only that agent's records, and no record names 127.0.0.2.
    EXPECT_EQ(journalRows(tool({"changes", "--agent", "127.0.0.2"})).size(), 0u);

    const std::string id = rows[0][0];
    // The undo writes "hall" back and is journaled itself, which makes the second row.
    auto undo = tool({"undo", id});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(snmpget(kLocation), "\"hall\"\n");
    rows = journalRows(tool({"changes"}));
    ASSERT_EQ(rows.size(), 2u);
    // The agent now holds "hall", not the "cellar" the record's write left, so the same undo is
    // refused with exit 1.
    auto again = tool({"undo", id});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("no longer holds what this write left"), std::string::npos)
        << again.err;
    EXPECT_EQ(tool({"undo", "no-such-record"}).exitCode, 1);
    // Puts the location back for the tests that share the simulator.
    EXPECT_EQ(tool({"set", kLocation, "displaystr", "lab rack 2"}).exitCode, 0);
}

// A switch that takes a write and keeps its value: exit 4, said on standard error, and the
// journal records it.
TEST_F(QsxSnmpTest, ValueNotTakenExitsFour) {
    // A separate simulator, so the shared one keeps taking writes. The journal in this test's
    // folder records this simulator's write.
    qsxtest::SwitchSim locked;
    ASSERT_TRUE(locked.start(qsxtest::simImage("standalone.img"), {"--misbehave", "ignore-set"}))
        << locked.output();
    auto set = bare({"--port", std::to_string(locked.port()), "/I127.0.0.1", "/Wtembord", "/v1",
                     "set", kSysContact, "displaystr", "night shift"});
    EXPECT_EQ(set.exitCode, 4);
    EXPECT_NE(set.err.find("The switch accepted the write but holds 'network operations' for " +
                           std::string(kSysContact)),
              std::string::npos)
        << set.err;
    auto rows = journalRows(tool({"changes"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].back(), "differs");
}

TEST_F(QsxSnmpTest, MissingObjectFailsNamingIt) {
    const struct {
        const char* version;
        const char* oid;
        const char* message;
    } cases[] = {
        {"/v1", "1.3.6.1.2.1.1.99.0", "No Such Object available on this agent at this OID"},
        {"/v1", "1.3.6.1.2.1.1.5", "No Such Object available on this agent at this OID"},
        {"/v1", "1.3.6.1.2.1.2.2.1.7.999", "No Such Instance currently exists at this OID"},
        {"/v0", "1.3.6.1.2.1.2.2.1.7.999", "(SNMP) Variable does not exist!"},
    };
    for (const auto& c : cases) {
        // sysName exists but is listed first. The whole get fails on the missing OID and nothing
        // is printed for sysName. The second case lacks the .0 instance suffix.
        auto r = bare({"--port", port(), "/I127.0.0.1", c.version, "get", kSysName, "displaystr",
                       c.oid, "integer"});
        EXPECT_EQ(r.exitCode, 1) << c.oid;
        EXPECT_EQ(r.out, "") << c.oid;
        // The error line names the agent, the OID that failed, and the agent's reason.
        EXPECT_EQ(r.err, "qsx-snmp: " + agent() + ": " + c.oid + ": " + c.message + "\n");
    }
}

TEST_F(QsxSnmpTest, RefusedSetNamesTheObject) {
    const struct {
        Args args;
        const char* oid;
        const char* message;
    } cases[] = {
        {{kDescr3, "displaystr", "x", kSysContact, "displaystr", "desk"},
         kDescr3,
         "(SNMP) Cannot create/set variable, Not Writable!"},
        {{kSysContact, "displaystr", "desk", kDescr3, "displaystr", "x"},
         kDescr3,
         "(SNMP) Cannot create/set variable, Not Writable!"},
        {{kSysContact, "displaystr", "desk", kAdminStatus3, "integer", "7"},
         kAdminStatus3,
         "(SNMP) Cannot create/set variable, Wrong Value!"},
    };
    for (const auto& c : cases) {
        // The PDU carries every pair at once. Whether the bad varbind comes first or last,
        // sysContact must keep "network operations".
        Args args = {"set"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = tool(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "qsx-snmp: " + agent() + ": " + c.oid + ": " + c.message + "\n");
        EXPECT_EQ(snmpget(kSysContact), "\"network operations\"\n");  // all or nothing
    }
}

// A UDP port on loopback that receives and never answers.
class SilentPort {
public:
    SilentPort() {
        // Binding to port 0 lets the system pick a free port, which getsockname reads back.
        // Nothing ever replies, so every request times out.
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentPort() { close(fd_); }
    int port() const { return port_; }
    // The datagrams that came since the last call.
    int received() {
        int n = 0;
        char buf[2048];
        // MSG_DONTWAIT ends the loop once the queue is empty. Each call therefore counts only the
        // datagrams since the previous call, and the cases below do not mix their counts.
        while (recv(fd_, buf, sizeof buf, MSG_DONTWAIT) > 0)
            ++n;
        return n;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(QsxSnmpTest, TimeoutAndRetriesAreTheToolsOwn) {
    SilentPort silent;
    const struct {
        Args options;
        int tries;
        double secondsEach;
    } cases[] = {
        {{}, 2, 1.0},  // the module's: one second, one retry
        {{"--retries", "0"}, 1, 1.0},
        {{"--timeout", "0.2", "--retries", "3"}, 4, 0.2},
        {{"--timeout=0.25", "--retries=2"}, 3, 0.25},
    };
    for (const auto& c : cases) {
        // The community is a distinct word, so the last check can show it never appears in the
        // error text.
        Args args = {"--port", std::to_string(silent.port()), "/I127.0.0.1", "/v1",
                     "/Rsecret-word"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"get", kSysName, "displaystr"});
        const auto start = std::chrono::steady_clock::now();
        auto r = bare(args);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "qsx-snmp: 127.0.0.1:" + std::to_string(silent.port()) +
                             ": (SNMPClass) SNMP request timed out!\n");
        // Tries are retries plus one: "--retries 3" gives 4 datagrams.
        EXPECT_EQ(silent.received(), c.tries);
        // Allows 10% slack. For example, 4 tries at 0.2 s must take at least 4 × 0.2 × 0.9 = 0.72
        // s.
        EXPECT_GE(took.count(), c.tries * c.secondsEach * 0.9);
        EXPECT_EQ(r.err.find("secret-word"), std::string::npos);
    }
}

TEST_F(QsxSnmpTest, ConfigurationFileAndCataloguesCountAsInTheModule) {
    // The registry names the configuration and message directories; the agent's file gives
    // the port and version 3, so the user switch needs no /v3 before it.
    const std::string helpPath =
        "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".11.70.6";
    // The registry gives the folder of the configuration files and the help file path, and the
    // error catalogues are looked up next to that help file under help/errmsg.
    qsxtest::writeFile(state.file("registry.ini"),
                       "[SOFTWARE\\Karvel\\Orlenta5.1\\MibFile]\nPath=" + state.path() +
                           "/\n[SOFTWARE\\Karvel\\Modules\\HelpPath]\n" + helpPath + "=" +
                           state.path() + "/help/QSX5020d.hlp\n");
    // The file is named after the agent's address. It gives the port and version 3, so the run
    // below needs neither --port nor /v3 for /n to be accepted.
    qsxtest::writeFile(state.file("127.0.0.1.cfg"),
                       "[Program Information]\nAgentPort=" + port() +
                           "\nVersion=3\nSecurityModel=3\nSecurityLevel=0\n"
                           "SecurityName=noauth\nAuthProtocol=0\nPrivProtocol=0\n");
    std::filesystem::create_directories(state.file("help/errmsg"));
    // The fifth line is the text the timeout test below expects in place of "(SNMPClass) SNMP
    // request timed out!".
    qsxtest::writeFile(state.file("help/errmsg/snmpclass.err"),
                       "one\ntwo\nthree\nfour\nno answer in time\n");

    auto r = bare({"/I127.0.0.1", "/nnoauth", "get", kSysName, "displaystr"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "qsx-stack\n");

    SilentPort silent;
    // --port overrides the configuration file's AgentPort and sends to the silent port, so only
    // the catalogue text can explain the message.
    auto late = bare({"/I127.0.0.1", "--port", std::to_string(silent.port()), "--timeout", "0.1",
                      "--retries", "0", "get", kSysName, "displaystr"});
    EXPECT_EQ(late.exitCode, 1);
    EXPECT_EQ(late.err,
              "qsx-snmp: 127.0.0.1:" + std::to_string(silent.port()) + ": no answer in time\n");
}

TEST_F(QsxSnmpTest, OidsOptionPrintsEachValueWithItsOid) {
    // With --scalar an OID given without an instance is read as its .0 instance, and --oids prints
    // the full OID before each value.
    auto get = tool({"--oids", "--scalar", "get", "1.3.6.1.2.1.1.5", "displaystr",
                     "1.3.6.1.2.1.1.6", "displaystr"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "1.3.6.1.2.1.1.5.0 = qsx-stack\n1.3.6.1.2.1.1.6.0 = lab rack 2\n");

    auto set = tool({"set", "--oids", kSysName, "displaystr", "qsx-stack"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, std::string(kSysName) + " = qsx-stack\n");

    auto walk = tool({"walk", "--oids", "--keys", "1", "1.3.6.1.2.1.2.2.1.1", "integer",
                      "1.3.6.1.2.1.2.2.1.2", "displaystr"});
    EXPECT_EQ(walk.exitCode, 0) << walk.err;
    // net-snmp's walk of the same columns gives the expected rows in order.
    auto index = qsxtest::walkValues(sim->peer(), "1.3.6.1.2.1.2.2.1.1", "ravelo");
    auto descr = qsxtest::walkValues(sim->peer(), "1.3.6.1.2.1.2.2.1.2", "ravelo");
    auto lines = linesOf(walk.out);
    ASSERT_EQ(lines.size(), 2 * index.size());
    for (size_t row = 0; row < index.size(); ++row) {
        EXPECT_EQ(lines[2 * row], "1.3.6.1.2.1.2.2.1.1." + index[row] + " = " + index[row]);
        EXPECT_EQ(lines[2 * row + 1], "1.3.6.1.2.1.2.2.1.2." + index[row] + " = " + descr[row]);
    }
}

TEST_F(QsxSnmpTest, WalkPrintsWhatSnmpwalkPrints) {
    const struct {
        const char* oid;
        const char* syntax;
    } columns[] = {{"1.3.6.1.2.1.2.2.1.1", "integer"},    {"1.3.6.1.2.1.2.2.1.2", "displaystr"},
                   {"1.3.6.1.2.1.2.2.1.3", "integer"},    {"1.3.6.1.2.1.2.2.1.5", "guage"},
                   {"1.3.6.1.2.1.2.2.1.6", "macaddress"}, {"1.3.6.1.2.1.2.2.1.7", "integer"}};
    // --keys 1 makes the first column the key. Its value is still printed as field 0 of each line,
    // as the comparison below expects.
    Args args = {"walk", "--keys", "1"};
    for (const auto& c : columns)
        args.insert(args.end(), {c.oid, c.syntax});
    auto r = tool(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = linesOf(r.out);
    // The stack's interface table has more than 50 rows, so a walk that stopped early would fail
    // here.
    ASSERT_GT(lines.size(), 50u);
    for (size_t c = 0; c < std::size(columns); ++c) {
        auto expected = qsxtest::walkValues(sim->peer(), columns[c].oid, "ravelo",
                                            std::string(columns[c].syntax) == "macaddress");
        ASSERT_EQ(lines.size(), expected.size()) << columns[c].oid;
        for (size_t row = 0; row < lines.size(); ++row)
            EXPECT_EQ(fieldsOf(lines[row]).at(c), expected[row]) << columns[c].oid;
    }
}

// An agent that answers a GET-NEXT with an OID that is not past the one asked: the rows before
// it are printed, and the walk fails naming where the agent stopped.
TEST_F(QsxSnmpTest, AWalkWhoseAgentDoesNotAdvanceFailsNamingTheOid) {
    const std::string column = "1.3.6.1.4.1.32473.9.1.1";
    // This step answers with row .5 of the column, holding value 5.
    auto rowFive = [column](snmp_pdu* p) { qsxtest::SetInteger(p, 0, column + ".5", 5); };
    const struct {
        std::vector<qsxtest::ScriptStep> script;
        const char* printed;
        std::string stoppedAt;
    } cases[] = {
        {{{qsxtest::ScriptStep::Answer, rowFive}}, "5\n", column + ".5"},
        {{{qsxtest::ScriptStep::Answer}}, "", column},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stoppedAt);
        qsxtest::ScriptedAgent agent;
        ASSERT_TRUE(agent.start(c.script));
        auto r = bare({"--port", std::to_string(agent.port()), "/I127.0.0.1", "/Rravelo", "/v1",
                       "walk", column, "integer"});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.out, c.printed);
        EXPECT_NE(r.err.find(c.stoppedAt + ": the agent did not advance past this OID"),
                  std::string::npos)
            << r.err;
    }
}

// The simulator's 20,000-row port information table, read by GETBULK, prints the lines of the
// GET-NEXT walk; a version 1 session with --bulk reads it with GET-NEXT.
TEST_F(QsxSnmpTest, BulkWalkPrintsTheLinesOfThePlainWalk) {
    qsxtest::SwitchSim huge;
    // Both reads use a simulator started with the same options, so the plain walk and the bulk
    // walks see the same 20,000-row table.
    ASSERT_TRUE(huge.start(qsxtest::simImage("stack.img"),
                           {"--misbehave", "huge-table", "--link-flaps", "0"}))
        << huge.output();
    const std::string entry =
        "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".11.70.6.2.3.1.1";
    // --keys 2 takes the first two of the seven columns as the index. A bad row or column then
    // shows as a differing line.
    Args walk = {"walk", "--keys", "2"};
    for (int c = 1; c <= 7; ++c)
        walk.insert(walk.end(), {entry + "." + std::to_string(c), "integer"});
    auto run = [&](const std::string& version, const Args& options) {
        Args argv = {"--port", std::to_string(huge.port()), "/I127.0.0.1", "/Rravelo", version};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.insert(argv.end(), walk.begin(), walk.end());
        return bare(argv);
    };
    auto plain = run("/v1", {});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(linesOf(plain.out).size(), 20000u);
    for (const std::string& version : {"/v1", "/v0"}) {
        auto bulk = run(version, {"--bulk", "25"});
        EXPECT_EQ(bulk.exitCode, 0) << bulk.err;
        EXPECT_EQ(bulk.err, "");
        // EXPECT_TRUE instead of EXPECT_EQ, so a failure does not print two outputs of 20,000
        // lines each.
        EXPECT_TRUE(bulk.out == plain.out) << version;
    }
}

// --bulk auto reads the lines of the GET-NEXT walk whatever the agent: one that answers tooBig
// past 30 values, and a slow one that loses a tenth of the requests. It tells the size it found
// once; nothing failed on the way.
TEST_F(QsxSnmpTest, BulkAutoReadsTheWholeTableAtTheSizeTheAgentTakes) {
    const std::string entry =
        "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".11.70.6.2.3.1.1";
    // The two index columns from the instance, and one column read: the size is in rows.
    const Args walk = {"walk",       "--keys",  "2",          entry + ".1", "integer",
                       entry + ".2", "integer", entry + ".3", "integer"};
    struct Case {
        const char* name;
        Args simOptions;
        int most;  // the size found is at most this
    } const cases[] = {
        {"quick", {}, 100},
        {"tooBig past 30", {"--bulk-limit", "30"}, 30},
        {"slow and lossy", {"--delay-ms", "300", "--drop", "10"}, 100},
    };
    // The GET-NEXT reference is read once, in the first case, and reused. Every case starts its
    // own simulator with the same image and table options.
    std::string plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qsxtest::SwitchSim huge;
        Args options = {"--misbehave", "huge-table", "--link-flaps", "0"};
        options.insert(options.end(), c.simOptions.begin(), c.simOptions.end());
        ASSERT_TRUE(huge.start(qsxtest::simImage("stack.img"), options)) << huge.output();
        auto run = [&](const Args& bulk) {
            Args argv = {QSX_SNMP_PATH, "--port",   std::to_string(huge.port()),
                         "/I127.0.0.1", "/Rravelo", "/v1"};
            argv.insert(argv.end(), bulk.begin(), bulk.end());
            argv.insert(argv.end(), walk.begin(), walk.end());
            // 200 answers at 300 ms, and the lost ones asked again: minutes, not seconds.
            return qsxtest::runCommand(argv, std::chrono::minutes(5));
        };
        if (plain.empty()) {
            auto getNext = run({});
            ASSERT_EQ(getNext.exitCode, 0) << getNext.err;
            plain = getNext.out;
            ASSERT_EQ(linesOf(plain).size(), 20000u);
        }
        auto automatic = run({"--bulk", "auto"});
        EXPECT_EQ(automatic.exitCode, 0) << automatic.err;
        EXPECT_TRUE(automatic.out == plain) << linesOf(automatic.out).size() << " lines";
        // The notice of the size, and nothing else.
        const std::string says =
            "qsx-snmp: Tables of the agent 127.0.0.1:" + std::to_string(huge.port()) + " are read ";
        // Standard error must begin with the notice of the size found.
        ASSERT_EQ(automatic.err.rfind(says, 0), 0u) << automatic.err;
        // atoi reads the number that follows the notice's prefix. It must be between 1 and the
        // case's limit, for example at most 30 when the agent answers tooBig beyond 30 values.
        const int size = std::atoi(automatic.err.c_str() + says.size());
        EXPECT_GE(size, 1);
        EXPECT_LE(size, c.most);
        // Everything after the first newline must be empty: the notice is the only line on
        // standard error.
        EXPECT_EQ(automatic.err.substr(automatic.err.find('\n') + 1), "") << automatic.err;
    }
}

}  // namespace
