// SNMPv3 on the user-interface thread: the agent's engine is discovered without blocking, a
// silent agent times out as at every other version, a failed discovery is remembered for the
// time-out period, an exchange whose session is replaced still hears of it, and requests with
// other time-outs share the user's session.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;
using qsxtest::SnmpdAgent;

namespace {

const NxSNMPVarDesc kName[] = {{"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readonly},
                               {nullptr}};

// A loopback UDP port where nobody answers; it counts what arrives.
class SilentHost {
public:
    SilentHost() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentHost() { close(fd_); }
    int port() const { return port_; }
    int received() {
        char buf[2048];
        while (recv(fd_, buf, sizeof buf, MSG_DONTWAIT) > 0)
            ++count_;
        return count_;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    int count_ = 0;
};

struct Outcome {
    bool called = false;
    NxSNMPError error;
};

NxSNMPCompletion record(Outcome& o) {
    return [&o](const NxSNMPError& e, NxSNMPVarList&) {
        EXPECT_FALSE(o.called) << "a second completion";
        o.called = true;
        o.error = e;
    };
}

TEST(V3EngineTest, SilentAgentTimesOutThroughTheCallbackAndIsNotProbedAgainAtOnce) {
    SilentHost host;
    qsxtest::UseLoopbackAgent(host.port());
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    NxSNMPRequest first;
    first.timeout = 30;  // 0.3 s, one retry: a period of 0.6 s
    first.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome a;
    first.GetAsync(record(a), true);
    EXPECT_FALSE(a.called);  // returned before anything came back: nothing waited
    EXPECT_EQ(first.pending, 1);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return a.called; }, 5000));
    EXPECT_EQ(a.error.code, -405);
    EXPECT_EQ(a.error.message, "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(host.received(), 2);  // the probe and its retry

    // Within the time-out period the failure answers at once, without another probe.
    NxSNMPRequest second;
    second.timeout = 30;
    second.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome b;
    second.GetAsync(record(b), true);
    EXPECT_FALSE(b.called);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return b.called; }, 5000));
    EXPECT_EQ(b.error.code, -405);
    EXPECT_EQ(host.received(), 2);

    // A synchronous read says the same, and so does a later one that probes again.
    qsxtest::waitUntil([] { return false; }, 700);
    try {
        second.Get(true);
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -405);
    }
    EXPECT_EQ(host.received(), 4);
}

TEST(V3EngineTest, ExchangeOfAReplacedSessionEndsWithItsOwnOutcome) {
    SnmpdAgent agent;
    ASSERT_TRUE(agent.start()) << agent.output();
    qsxtest::UseLoopbackAgent(agent.port());
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    NxSNMPRequest old;
    old.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome a;
    old.GetAsync(record(a), true);
    // The same user with other pass phrases replaces the session the first exchange waits on;
    // the closing of a session is the engine's business and never reaches a caller.
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "otherauthpass", privDES, "desprivpass");
    NxSNMPRequest replaced;
    replaced.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome b;
    replaced.GetAsync(record(b), true);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return a.called && b.called; }, 8000));
    EXPECT_EQ(a.error.code, -308);  // it went out with the pass phrases now in force
    EXPECT_EQ(b.error.code, -308);  // wrong pass phrase: authentication failure
    EXPECT_EQ(old.pending, 0);

    // A missing user name is refused before anything is sent.
    qsxtest::UseV3User("", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    NxSNMPRequest nameless;
    nameless.varList = NxSNMPVarList(kName, SVT_SV, 0);
    try {
        nameless.Get(true);
        ADD_FAILURE();
    } catch (const NxSNMPException& e) {
        EXPECT_STREQ(e.what(), "(SNMPv3USM) Unknown SecurityName!");
    }
}

// A dialog's walk while the front panels poll with their own, longer time-out: at v3 both go
// through the one session of the user, and the walk reads every row.
TEST(V3EngineTest, WalkReadsEveryRowWhilePanelsPollWithAnotherTimeout) {
    const NxSNMPVarDesc kPortInfo[] = {
        {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
        {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
        {nullptr},
    };
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"), {"--delay-ms", "20"})) << sim.output();
    const auto rows = sim.run("snmpwalk", qsxtest::kV2cRead, {"-Oqv", "1.3.6.1.2.1.2.2.1.1"});
    const size_t expected = static_cast<size_t>(std::count(rows.out.begin(), rows.out.end(), '\n'));
    ASSERT_GT(expected, 50u);
    qsxtest::UseLoopbackAgent(sim.port());
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");

    std::vector<std::unique_ptr<NxSNMPRequest>> panels;
    int polls = 0, pollFailures = 0;
    std::function<void(NxSNMPRequest&)> poll = [&](NxSNMPRequest& panel) {
        panel.GetAsync(
            [&](const NxSNMPError& e, NxSNMPVarList&) {
                ++polls;
                pollFailures += e.code != 0;
                poll(panel);
            },
            true);
    };
    for (int i = 0; i < 3; ++i) {
        panels.push_back(std::make_unique<NxSNMPRequest>());
        panels.back()->timeout = 300;  // the LED polls' three seconds
        panels.back()->varList = NxSNMPVarList(kName, SVT_SV, 0);
        poll(*panels.back());
    }
    NxSNMPRequest walk;
    walk.varList = NxSNMPVarList(kPortInfo, MVT_FMV, 1);
    size_t read = 0;
    Outcome end;
    std::function<void(const NxSNMPError&, NxSNMPVarList&)> row = [&](const NxSNMPError& e,
                                                                      NxSNMPVarList&) {
        if (e.code == 0 && !e.finished) {
            ++read;
            walk.GetAsync(row, false);
        } else {
            end.called = true;
            end.error = e;
        }
    };
    walk.GetAsync(row, true);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return end.called; }, 60000));
    EXPECT_EQ(end.error.code, 0) << end.error.message;
    EXPECT_EQ(read, expected);
    EXPECT_GT(polls, 3);
    EXPECT_EQ(pollFailures, 0);
    for (auto& p : panels)
        p->alive = false;
    qsxtest::waitUntil(
        [&] {
            for (auto& p : panels)
                if (p->pending)
                    return false;
            return true;
        },
        5000);
}

}  // namespace
