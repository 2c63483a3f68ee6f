// The request engine against net-snmp's own agent, judged by net-snmp's own tools.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <map>
#include <memory>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;
using qsxtest::SnmpdAgent;

namespace {

// Runs NxSNMPRequest reads, walks and sets against a net-snmp agent started once per suite on
// loopback, checking values against net-snmp's walk tool. Variables come from NxSNMPVarDesc tables
// ended by a null entry. Get(true) starts a read and Get(false) continues a walk, each returning
// whether a row was read. The agent's own statistics counters show what it received. Tests change
// the globals SessionSecurity and SessionDevice for community, version, user and address.
// Asynchronous calls are driven through the Qt event loop with time limits.
const NxSNMPVarDesc kSystemGroup[] = {
    {"1.3.6.1.2.1.1.1", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.1.3", "Up Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.1.2", "Object ID", syn_objectid, acc_readonly},
    {nullptr},
};

const NxSNMPVarDesc kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {nullptr},
};

// ifTable: index, description, type, MTU, physical address, admin status.
const NxSNMPVarDesc kInterfaces[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.3", "Type", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.4", "MTU", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.6", "Address", syn_macaddress, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", syn_integer, acc_readwrite},
    {nullptr},
};

// The last column of the agent's view for the "lastview" community: sysORUpTime.
const NxSNMPVarDesc kLastColumn[] = {
    {"1.3.6.1.2.1.1.9.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.1.9.1.4", "Up Time", syn_timeticks, acc_readonly},
    {nullptr},
};

// Community that the suite's agent configuration confines to the lastview view.
constexpr char kViewCommunity[] = "lastview";

std::vector<std::string> walkTool(const std::string& peer, const std::string& oid,
                                  const std::string& community = SnmpdAgent::kReadCommunity,
                                  bool hex = false) {
    return qsxtest::walkValues(peer, oid, community, hex);
}

// Reads one scalar counter in a request of its own, under the settings in force; tests that
// subtract two reads account for these reads' own packets.
int64_t counterOf(const std::string& oid) {
    NxSNMPVarDesc table[] = {{oid.c_str(), "c", syn_counter, acc_readonly}, {nullptr}};
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(table, SVT_SV, 0);
    r.Get(true);
    // std::stoll throws if the value is not a number.
    return std::stoll(r.varList.Item(0).value);
}

class SnmpdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        agent = new SnmpdAgent;
        ASSERT_TRUE(
            agent->start({"view lastview included 1.3.6.1.2.1.1",
                          std::string("rocommunity ") + kViewCommunity + " 127.0.0.1 -V lastview"}))
            << agent->output();
    }
    static void TearDownTestSuite() {
        delete agent;
        agent = nullptr;
    }
    // Runs before every test with the agent's port and its read and write communities.
    void SetUp() override {
        qsxtest::UseLoopbackAgent(agent->port(), SnmpdAgent::kReadCommunity,
                                  SnmpdAgent::kWriteCommunity);
    }
    // Walks the table synchronously; one vector of value texts per row.
    static std::vector<std::vector<std::string>> walk(NxSNMPRequest& r) {
        std::vector<std::vector<std::string>> rows;
        // Get(true) itself reports whether a row was read, so a scalar read makes one call and an
        // empty table yields no rows.
        for (bool more = r.Get(true); more; more = r.Get(false)) {
            rows.emplace_back();
            for (int i = 0; i < r.varList.Count(); ++i)
                rows.back().push_back(r.varList.Item(i).value);
        }
        return rows;
    }
    // Shared by all tests and deleted in TearDownTestSuite.
    static SnmpdAgent* agent;
};

SnmpdAgent* SnmpdTest::agent = nullptr;

TEST_F(SnmpdTest, ReadsScalarGroup) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
    // A scalar read returns false: there is no next row to fetch.
    EXPECT_FALSE(r.Get(true));
    EXPECT_EQ(r.varList.Item(2).value, "qsxtest");
    // Scalars are read at instance .0, which instance records.
    EXPECT_EQ(r.varList.Item(0).instance, "1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(r.varList.Item(0).value, walkTool(agent->peer(), "1.3.6.1.2.1.1.1.0").at(0));
    // The object identifier comes without the leading dot that the walk tool prints.
    EXPECT_EQ("." + r.varList.Item(3).value, walkTool(agent->peer(), "1.3.6.1.2.1.1.2.0").at(0));
    // Up time comes back as text in a clock form, hence the colon.
    EXPECT_NE(r.varList.Item(1).value.find(':'), std::string::npos);
}

TEST_F(SnmpdTest, WalksInterfacesTableLikeSnmpwalk) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
    auto rows = walk(r);
    for (int c = 0; c < r.varList.Count(); ++c) {
        const NxSNMPVariable& item = r.varList.Item(c);
        // Physical addresses are compared against the tool's hexadecimal output.
        auto expected = walkTool(agent->peer(), item.oid, SnmpdAgent::kReadCommunity,
                                 item.syntax == syn_macaddress);
        ASSERT_EQ(rows.size(), expected.size()) << "column " << c;
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row][static_cast<size_t>(c)], expected[row]) << "row " << row;
    }
    EXPECT_EQ(r.varList.Item(0).value, "(NOTDONE)");  // the walk ended outside every column
}

TEST_F(SnmpdTest, ColumnsEndingAtDifferentRowsAreMarkedNotDone) {
    // Two columns of different tables: interfaces (a few rows) and sysORTable (more rows).
    const NxSNMPVarDesc columns[] = {
        {"1.3.6.1.2.1.1.9.1.3", "Description", syn_displaystr, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
        {nullptr},
    };
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(columns, MVT_FMV, 0);
    auto rows = walk(r);
    auto longer = walkTool(agent->peer(), columns[0].oid);
    auto shorter = walkTool(agent->peer(), columns[1].oid);
    // The first column must be the longer one for the expectations below to hold.
    ASSERT_GT(longer.size(), shorter.size());
    ASSERT_EQ(rows.size(), longer.size());
    // The walk runs until the longest column ends; a column that ends first holds (NOTDONE) in the
    // remaining rows.
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row][1], row < shorter.size() ? shorter[row] : "(NOTDONE)");
}

TEST_F(SnmpdTest, WalkEndsAtTheEndOfTheView) {
    auto expected = walkTool(agent->peer(), "1.3.6.1.2.1.1.9.1.4", kViewCommunity);
    ASSERT_FALSE(expected.empty());
    // Version 1 reports the end of a view as an error status, version 2c as an endOfMibView
    // exception; both are expected to end the walk after sysORUpTime's last row.
    for (NxVersion version : {version1, version2c}) {
        SessionSecurity.version = version;
        SessionSecurity.readCommunity = kViewCommunity;
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kLastColumn, MVT_FMV, 1);
        EXPECT_EQ(walk(r).size(), expected.size()) << "version code " << int(version);
        // The index column is expected to end holding the row count as text.
        EXPECT_EQ(r.varList.Item(0).value, std::to_string(expected.size()));
    }
}

TEST_F(SnmpdTest, WalkOfNRowsSendsNPlusOneRequests) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
    const std::string inPkts = "1.3.6.1.2.1.11.1";
    int64_t before = counterOf(inPkts);
    size_t rows = walk(r).size();
    int64_t after = counterOf(inPkts);
    // snmpInPkts counts each request received. For example, 5 rows take 6 walk requests, the sixth
    // finding the end, and the second counter read adds one, so the difference is 7.
    EXPECT_EQ(after - before, static_cast<int64_t>(rows) + 1 + 1);  // + the second counter read
}

TEST_F(SnmpdTest, SetIsReadBack) {
    // Two different texts make the second write change the value rather than find it already set.
    for (const std::string text : {"noc@example.net", "second value"}) {
        NxSNMPRequest w;
        w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
        w.varList.Item(0).value = text;
        EXPECT_FALSE(w.Set());
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kContact, SVT_SV, 0);
        r.Get(true);
        EXPECT_EQ(r.varList.Item(0).value, text);
    }
}

TEST_F(SnmpdTest, ColumnsWithoutAValueAreNotWritten) {
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
    w.varList.Item(2).value = "(NOTDONE)";  // sysName: writing it would be refused
    w.varList.Item(2).access = acc_readwrite;
    // Contact lands at position 4, after the four system group entries.
    w.varList.Append(kContact);
    w.varList.Item(4).value = "marker test";
    // The set is expected to send only contact, skipping the entry marked (NOTDONE).
    EXPECT_NO_THROW(w.Set());
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    r.Get(true);
    EXPECT_EQ(r.varList.Item(0).value, "marker test");
}

TEST_F(SnmpdTest, RefusedSetReportsTheAgentError) {
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Append(kSystemGroup);  // sysName is fixed by the configuration
    w.varList.Item(0).value = "desk";
    // Position 3 is Name, sysName, once the group follows contact at position 0.
    w.varList.Item(3).value = "renamed";
    // Only contact and Name are writable, so an error index of 2 for Name shows that the read-only
    // entries between them are left out of the set.
    try {
        w.Set();
        FAIL() << "the set succeeded";
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -117);
        EXPECT_EQ(e.errorIndex(), 2);  // sysName, the second varbind sent
        // The message ends with the failing entry's table name.
        EXPECT_STREQ(e.what(), "(SNMP) Cannot create/set variable, Not Writable! (Name)");
    }
}

TEST_F(SnmpdTest, WrongCommunityTimesOutAfterOneRetry) {
    // snmpInBadCommunityNames, which counts requests refused for their community.
    const std::string badCommunities = "1.3.6.1.2.1.11.4";
    int64_t before = counterOf(badCommunities);
    SessionSecurity.readCommunity = "wrong-community";
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
    try {
        r.Get(true);
        FAIL() << "answered";
    } catch (const NxSNMPException& e) {
        // An agent drops a request with an unknown community instead of answering, so the client
        // times out; the message must not reveal the community.
        EXPECT_EQ(e.code(), -405);
        EXPECT_STREQ(e.what(), "(SNMPClass) SNMP request timed out!");
        EXPECT_EQ(std::string(e.what()).find("wrong-community"), std::string::npos);
    }
    // Restored first, so this counter read is not itself counted as a bad community.
    SessionSecurity.readCommunity = SnmpdAgent::kReadCommunity;
    EXPECT_EQ(counterOf(badCommunities) - before, 2);  // the request and its one retry
}

struct V3Case {
    const char* user;
    NxSecurityLevel level;
    NxAuthProtocol auth;
    const char* authPass;
    NxPrivProtocol priv;
    const char* privPass;
    int code;  // 0 for success
    const char* message;
};

TEST_F(SnmpdTest, Version3SecurityLevelsAndErrors) {
    const V3Case cases[] = {
        {"md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass", 0,
         "(NxSNMP++) Ok!"},
        // The user is allowed in with privacy only.
        {"md5des", levelAuthNoPriv, authMD5, "md5authpass", privNone, "", -116,
         "(SNMP) Cannot perform operation, Authorization Error!"},
        {"shaonly", levelAuthNoPriv, authSHA, "shaauthpass", privNone, "", 0, "(NxSNMP++) Ok!"},
        {"noauth", levelNoAuthNoPriv, authNone, "", privNone, "", 0, "(NxSNMP++) Ok!"},
        {"md5des", levelAuthPriv, authMD5, "wrongpassphrase", privDES, "desprivpass", -308,
         "(SNMPv3USM) Authentication failure!"},
        {"shaonly", levelAuthNoPriv, authSHA, "not-the-phrase", privNone, "", -308,
         "(SNMPv3USM) Authentication failure!"},
        {"nobody", levelAuthNoPriv, authMD5, "md5authpass", privNone, "", -304,
         "(SNMPv3USM) Unknown SecurityName!"},
    };
    for (const V3Case& c : cases) {
        qsxtest::UseV3User(c.user, c.level, c.auth, c.authPass, c.priv, c.privPass);
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
        int code = 0;
        // Starts from the status 0 message, so a successful case compares with the Ok text.
        std::string message = MapStatus(0).message;
        try {
            r.Get(true);
        } catch (const NxSNMPException& e) {
            code = e.code();
            message = e.what();
        }
        EXPECT_EQ(code, c.code) << c.user << " " << c.authPass;
        EXPECT_EQ(message, c.message) << c.user << " " << c.authPass;
        // Skipped for empty passphrases, which find would match at position 0.
        if (*c.authPass) {
            EXPECT_EQ(message.find(c.authPass), std::string::npos);
        }
        // Only a successful read has filled the values.
        if (c.code == 0) {
            EXPECT_EQ(r.varList.Item(2).value, "qsxtest");
        }
    }
}

TEST_F(SnmpdTest, InvalidAddressIsRefusedBeforeSending) {
    // An octet out of range, an empty text, three parts and an unresolvable name are each expected
    // to give -509.
    for (const char* address : {"300.1.2.3", "", "1.2.3", "no such host"}) {
        SessionDevice.address = address;
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
        try {
            r.Get(true);
            ADD_FAILURE() << address;
        } catch (const NxSNMPException& e) {
            EXPECT_EQ(e.code(), -509) << address;
            EXPECT_STREQ(e.what(), "(NxSNMP++) Invalid IP Address or DNS name!");
        }
    }
}

// An OID the encoding cannot carry, as a name or as a value, never reaches the transport.
TEST_F(SnmpdTest, ObjectIdentifiersThatCannotBeSentAreRefusedBeforeSending) {
    // 1.3 followed by 132 arcs of 1 makes 134 arcs, more than the 128 sub-identifiers SNMP allows.
    std::string arcs134 = "1.3";
    for (int i = 2; i < 134; ++i)
        arcs134 += ".1";
    // 3.1 has a first arc above 2, and 1.40.1 has a second arc of 40 under first arc 1; BER's
    // joint encoding of the first two arcs cannot carry either. The same rules apply to values
    // written by a set.
    const struct {
        const char* name;
        const char* value;  // none: a read
    } cases[] = {
        {"3.1", nullptr},
        {"1.40.1", nullptr},
        {"1.3.6.1.2.1.1.4", "3.6.1"},
        {"1.3.6.1.2.1.1.4", arcs134.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + (c.value ? c.value : ""));
        // A value means a set, so the entry is made writable; otherwise it is only read.
        const NxSNMPVarDesc table[] = {
            {c.name, "Object", syn_objectid, c.value ? acc_readwrite : acc_readonly}, {nullptr}};
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(table, SVT_SV, 0);
        try {
            if (c.value) {
                r.varList.Item(0).value = c.value;
                r.Set();
            } else {
                r.Get(true);
            }
            ADD_FAILURE() << "sent";
        } catch (const NxSNMPException& e) {
            EXPECT_STREQ(e.what(), "(SNMPClass) Invalid Object Identifier!");
        }
    }
}

// Asynchronous walks through the event pump.
struct AsyncWalk {
    std::vector<std::vector<std::string>> rows;
    // The last status the completion received, checked once the walk is done.
    NxSNMPError last;
    bool done = false;
    // Not owned; the request must outlive the walk.
    NxSNMPRequest* request = nullptr;

    // A success that is not finished stores the row and asks for the next one from inside the
    // callback; an error or the finished signal ends the walk.
    void onRow(const NxSNMPError& e, NxSNMPVarList& list) {
        last = e;
        if (e.code == 0 && !e.finished) {
            rows.emplace_back();
            for (int i = 0; i < list.Count(); ++i)
                rows.back().push_back(list.Item(i).value);
            request->GetAsync(completion(), false);
        } else {
            done = true;
        }
    }
    // The callback captures this, so the AsyncWalk must outlive every call it starts.
    NxSNMPCompletion completion() {
        return [this](const NxSNMPError& e, NxSNMPVarList& list) { onRow(e, list); };
    }
    // Pumps the event loop, which delivers the completions, until done or 20 seconds pass; a walk
    // that never ends leaves done false.
    void run() {
        request->GetAsync(completion(), true);
        QElapsedTimer t;
        t.start();
        while (!done && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
};

TEST_F(SnmpdTest, AsyncWalkMatchesSynchronousWalk) {
    NxSNMPRequest sync;
    sync.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
    auto expected = walk(sync);

    // The same rows are expected through version 1, version 2c and a version 3 user with
    // authentication and privacy.
    for (NxVersion version : {version1, version2c, version3}) {
        if (version == version3)
            qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES,
                               "desprivpass");
        else
            SessionSecurity.version = version;
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
        AsyncWalk w;
        w.request = &r;
        w.run();
        ASSERT_TRUE(w.done);
        // The final callback is the finished signal with code 0, and it names the agent address
        // and port that answered.
        EXPECT_EQ(w.last.code, 0) << w.last.message;
        EXPECT_EQ(w.last.agentAddress, "127.0.0.1");
        EXPECT_EQ(w.last.agentPort, agent->port());
        EXPECT_EQ(w.rows, expected) << "version code " << int(version);
        // No request stays outstanding after the walk.
        EXPECT_EQ(r.pending, 0);
    }
}

TEST_F(SnmpdTest, AsyncSetReportsThroughTheCallback) {
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "async contact";
    NxSNMPError seen;
    bool called = false;
    w.SetAsync([&](const NxSNMPError& e, NxSNMPVarList&) {
        seen = e;
        called = true;
    });
    // SetAsync returns at once with one request outstanding; the callback runs later from the
    // event loop.
    EXPECT_EQ(w.pending, 1);
    QElapsedTimer t;
    t.start();
    while (!called && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_TRUE(called);
    EXPECT_EQ(seen.code, 0);
    EXPECT_TRUE(seen.finished);
    EXPECT_EQ(w.pending, 0);
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    r.Get(true);
    EXPECT_EQ(r.varList.Item(0).value, "async contact");
}

TEST_F(SnmpdTest, CallbackMayDestroyItsRequest) {
    struct Owner {
        // Deleted by the callback itself; the request must not touch itself after calling back.
        NxSNMPRequest* request = new NxSNMPRequest;
        int calls = 0;
    } owner;
    owner.request->varList = NxSNMPVarList(kSystemGroup, SVT_SV, 0);
    owner.request->GetAsync(
        [&owner](const NxSNMPError&, NxSNMPVarList&) {
            ++owner.calls;
            delete owner.request;  // a window closing from its completion
            owner.request = nullptr;
        },
        true);
    QElapsedTimer t;
    t.start();
    // Loops until the callback has cleared the pointer or 5 seconds pass.
    while (owner.request && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.request, nullptr);
}

TEST_F(SnmpdTest, StoppedWalkSendsNothingMore) {
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
    ASSERT_TRUE(r.Get(true));
    // Clearing alive stops the walk: Get(false) returns false, and GetAsync sends nothing, so
    // pending stays 0.
    r.alive = false;
    EXPECT_FALSE(r.Get(false));
    r.GetAsync([](const NxSNMPError&, NxSNMPVarList&) {}, false);
    EXPECT_EQ(r.pending, 0);
}

}  // namespace
