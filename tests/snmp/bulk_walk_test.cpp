// Table walks by GETBULK give exactly the rows of the GET-NEXT walk, whatever the agent does,
// and fall back to GET-NEXT where GETBULK cannot serve.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "snmp/bulk_walk.h"
#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "snmp/vendor_oid.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;

namespace {

// Tables under vendorMib.99 with what a walk must get right: a column with holes (rows out of
// step with the others), a column that ends early, keys that are IP addresses, OIDs of several
// lengths and pairs of integers, and a table that ends where the next begins.
std::string image() {
    std::string text = "table vendorMib.99.1.1\ntable vendorMib.99.2.1\ntable vendorMib.99.3.1\n";
    auto line = [&](const std::string& oid, const std::string& value) {
        text += "vendorMib.99." + oid + " " + value + "\n";
    };
    for (int i = 1; i <= 37; ++i) {
        const std::string ip = "10.0." + std::to_string(i / 10) + "." + std::to_string(i);
        line("1.1.2." + ip, "INTEGER " + std::to_string(i));
        if (i % 4)
            line("1.1.3." + ip, "STRING \"host-" + std::to_string(i) + "\"");
        if (i <= 20)
            line("1.1.4." + ip, "HEX 00D0B7" + std::to_string(100000 + i));
        // OID keys of two, three and four arcs, each after its length arc.
        const std::string n = std::to_string(i);
        const std::string oidKey = i % 3 == 0   ? "2.1." + n
                                   : i % 3 == 1 ? "3.1.3." + n
                                                : "4.1.3." + n + "." + n;
        line("2.1.2." + oidKey, "Counter32 " + std::to_string(4000000000u - i));
        const std::string pair = std::to_string(i / 6) + "." + n;
        line("3.1.2." + pair, "INTEGER " + n);
        line("3.1.3." + pair, "TimeTicks " + std::to_string(i * 777));
    }
    return text;
}

const std::string kBase = ExpandVendorOid("vendorMib.99");

struct ListCase {
    const char* name;
    std::vector<std::pair<std::string, uint32_t>> columns;  // OID below kBase, syntax
    int keys;                                               // leading not-accessible keys
};

const ListCase kLists[] = {
    {"IP-keyed with holes and an early end",
     {{"1.1.1", syn_ipaddress},
      {"1.1.2", syn_integer},
      {"1.1.3", syn_displaystr},
      {"1.1.4", syn_macaddress}},
     1},
    {"OID-keyed", {{"2.1.1", syn_objectid}, {"2.1.2", syn_counter}}, 1},
    {"two integer keys",
     {{"3.1.1", syn_integer},
      {"3.1.1", syn_integer},
      {"3.1.2", syn_integer},
      {"3.1.3", syn_timeticks}},
     2},
    {"keyless, across tables", {{"2.1.2", syn_counter}, {"1.1.4", syn_macaddress}}, 0},
};

struct Walk {
    std::vector<std::vector<std::string>> rows;
    int code = 0;
    bool operator==(const Walk&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Walk& w) {
    os << w.rows.size() << " rows, code " << w.code;
    for (const auto& row : w.rows) {
        os << "\n ";
        for (const auto& v : row)
            os << " [" << v << "]";
    }
    return os;
}

void addRow(Walk& w, const NxSNMPVarList& list) {
    w.rows.emplace_back();
    for (int i = 0; i < list.Count(); ++i)
        w.rows.back().push_back(list.Item(i).value);
}

// One walk of the list, the way dialogs read (asynchronous) or synchronously.
Walk walk(const NxSNMPVarList& list, int repetitions, bool async) {
    SessionDevice.maxRepetitions = repetitions;
    NxSNMPRequest r;
    r.varList = list;
    Walk w;
    if (!async) {
        try {
            for (bool row = r.Get(true); row; row = r.Get(false))
                addRow(w, r.varList);
        } catch (const NxSNMPException& e) {
            w.code = e.code();
        }
        return w;
    }
    bool done = false;
    NxSNMPCompletion next = [&](const NxSNMPError& e, NxSNMPVarList& l) {
        if (e.code == 0 && !e.finished) {
            addRow(w, l);
            r.GetAsync(next, false);
            return;
        }
        w.code = e.code;
        done = true;
    };
    r.GetAsync(next, true);
    EXPECT_TRUE(qsxtest::waitUntil([&] { return done; }, 30000));
    EXPECT_EQ(r.pending, 0);
    return w;
}

NxSNMPVarList listOf(const ListCase& c) {
    std::vector<std::string> oids;
    for (const auto& [oid, syntax] : c.columns)
        oids.push_back(kBase + "." + oid);
    std::vector<NxSNMPVarDesc> table;
    for (size_t i = 0; i < oids.size(); ++i)
        table.push_back({oids[i].c_str(), "column", c.columns[i].second,
                         static_cast<int>(i) < c.keys ? acc_notaccess : acc_readonly});
    table.push_back({});
    return NxSNMPVarList(table.data(), MVT_FMV, c.keys);
}

// The agent's counts of the requests it has handled, from the SNMPv2-MIB snmp group.
struct Requests {
    long packets = 0, gets = 0, getNexts = 0, sets = 0;
    long bulks() const { return packets - gets - getNexts - sets; }
    Requests operator-(const Requests& o) const {
        return {packets - o.packets, gets - o.gets, getNexts - o.getNexts, sets - o.sets};
    }
};

Requests countRequests(const qsxtest::SwitchSim& sim) {
    auto r = sim.run("snmpget", qsxtest::kV2cRead,
                     {"-Oqv", "1.3.6.1.2.1.11.1.0", "1.3.6.1.2.1.11.15.0", "1.3.6.1.2.1.11.16.0",
                      "1.3.6.1.2.1.11.17.0"});
    Requests c;
    std::sscanf(r.out.c_str(), "%ld %ld %ld %ld", &c.packets, &c.gets, &c.getNexts, &c.sets);
    return c;
}

class BulkWalkTest : public ::testing::Test {
protected:
    void SetUp() override { qsxtest::writeFile(dir.file("tables.img"), image()); }
    void TearDown() override {
        SessionDevice.maxRepetitions = 0;
        SetBulkNotice(nullptr);
    }
    qsxtest::TempDir dir;
};

TEST_F(BulkWalkTest, RowsEqualTheGetNextWalkOnEveryAgentBehaviour) {
    for (const char* mode :
         {"", "non-increasing-oid", "wrap-to-first-row", "wrong-type", "short-octets"}) {
        qsxtest::SwitchSim sim;
        qsxtest::Args options = {"--link-flaps", "0"};
        if (*mode)
            options.insert(options.end(), {"--misbehave", mode});
        ASSERT_TRUE(sim.start(dir.file("tables.img"), options)) << sim.output();
        for (bool v3 : {false, true}) {
            qsxtest::UseLoopbackAgent(sim.port());
            if (v3)
                qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES,
                                   "desprivpass");
            for (const ListCase& c : kLists) {
                const NxSNMPVarList list = listOf(c);
                const Walk expected = walk(list, 0, true);
                if (!*mode)
                    EXPECT_GT(expected.rows.size(), 10u) << c.name;
                for (int repetitions : {1, 4, 25})
                    for (bool async : {true, false}) {
                        SCOPED_TRACE(std::string(mode) + (v3 ? " v3 " : " v2c ") + c.name +
                                     ", repetitions " + std::to_string(repetitions) +
                                     (async ? " async" : " sync"));
                        EXPECT_EQ(walk(list, repetitions, async), expected);
                    }
            }
        }
    }
}

TEST_F(BulkWalkTest, RowsEqualTheGetNextWalkOnSnmpd) {
    qsxtest::SnmpdAgent agent;
    ASSERT_TRUE(agent.start()) << agent.output();
    const NxSNMPVarDesc interfaces[] = {
        {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.6", "Address", syn_macaddress, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.10", "In Octets", syn_counter, acc_readonly},
        {nullptr},
    };
    // Columns of three tables, which end at different rows.
    const NxSNMPVarDesc mixed[] = {
        {"1.3.6.1.2.1.1.9.1.3", "Description", syn_displaystr, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.2", "Interface", syn_displaystr, acc_readonly},
        {"1.3.6.1.6.3.16.1.5.2.1.6", "View", syn_integer, acc_readonly},
        {nullptr},
    };
    for (bool v3 : {false, true}) {
        qsxtest::UseLoopbackAgent(agent.port(), qsxtest::SnmpdAgent::kReadCommunity,
                                  qsxtest::SnmpdAgent::kWriteCommunity);
        if (v3)
            qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES,
                               "desprivpass");
        for (const NxSNMPVarDesc* columns : {interfaces, mixed}) {
            const NxSNMPVarList list(columns, MVT_FMV, 0);
            const Walk expected = walk(list, 0, true);
            EXPECT_FALSE(expected.rows.empty());
            for (int repetitions : {2, 25}) {
                SCOPED_TRACE(std::string(v3 ? "v3 " : "v2c ") + columns[0].oid + ", repetitions " +
                             std::to_string(repetitions));
                EXPECT_EQ(walk(list, repetitions, true), expected);
            }
        }
    }
}

// tooBig halves the repetitions until the answer fits; an agent that answers GETBULK with an
// error is read with GET-NEXT from then on, and the user is told once. SNMPv1 never sends one.
TEST_F(BulkWalkTest, TooBigRefusalAndVersion1FallBackToGetNext) {
    struct Case {
        const char* name;
        qsxtest::Args options;
        NxVersion version;
        bool bulks;   // the walk reads by GETBULK
        bool notice;  // the user is told of a refusal
    } const cases[] = {
        {"tooBig", {"--bulk-limit", "9"}, version2c, true, false},
        {"refused", {"--misbehave", "refuse-bulk"}, version2c, false, true},
        {"version 1", {}, version1, false, false},
    };
    const NxSNMPVarList list = listOf(kLists[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qsxtest::SwitchSim sim;
        ASSERT_TRUE(sim.start(dir.file("tables.img"), c.options)) << sim.output();
        qsxtest::UseLoopbackAgent(sim.port());
        SessionSecurity.version = c.version;
        const Walk expected = walk(list, 0, true);
        std::vector<std::string> notices;
        SetBulkNotice([&](const std::string& text) { notices.push_back(text); });
        // A list with nothing to read asks nothing of the agent and refuses it nothing.
        EXPECT_EQ(walk(listOf({"keys only", {{"1.1.1", syn_ipaddress}}, 1}), 25, true), Walk{});
        for (int pass = 0; pass < 2; ++pass) {
            const Requests before = countRequests(sim);
            EXPECT_EQ(walk(list, 25, true), expected);
            const Requests sent = countRequests(sim) - before;
            if (c.bulks) {
                EXPECT_GT(sent.bulks(), 0);
                EXPECT_EQ(sent.getNexts, 0);
            } else {
                // The refused GETBULK of the first pass, then one GET-NEXT a row and the last.
                EXPECT_EQ(sent.bulks(), c.notice && pass == 0 ? 1 : 0);
                EXPECT_EQ(sent.getNexts, static_cast<long>(expected.rows.size()) + 1);
            }
        }
        ASSERT_EQ(notices.size(), c.notice ? 1u : 0u);
        if (c.notice)
            EXPECT_NE(notices[0].find("refused GETBULK"), std::string::npos) << notices[0];
    }
}

}  // namespace
