// SNMPv3 on the user-interface thread: the agent's engine is discovered without blocking, a
// silent agent times out as at every other version, a failed discovery is remembered for the
// time-out period, and an exchange whose session closes still hears of it.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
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

TEST(V3EngineTest, ExchangeOfAClosedSessionEndsWithItsOwnCallback) {
    SnmpdAgent agent;
    ASSERT_TRUE(agent.start()) << agent.output();
    qsxtest::UseLoopbackAgent(agent.port());
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    NxSNMPRequest old;
    old.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome a;
    old.GetAsync(record(a), true);
    // The same user with other pass phrases replaces the session the first exchange is on.
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "otherauthpass", privDES, "desprivpass");
    NxSNMPRequest replaced;
    replaced.varList = NxSNMPVarList(kName, SVT_SV, 0);
    Outcome b;
    replaced.GetAsync(record(b), true);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return a.called && b.called; }, 8000));
    EXPECT_EQ(a.error.code, -408);
    EXPECT_EQ(a.error.message, "(SNMPClass) Closing session with outstanding requests!");
    EXPECT_EQ(b.error.code, -308);  // wrong pass phrase: authentication failure
    EXPECT_EQ(old.pending, 0);
}

}  // namespace
