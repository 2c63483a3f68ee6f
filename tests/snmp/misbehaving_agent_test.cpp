// Agents that answer badly: every exchange ends with a clear error, never a crash or a hang.
#include <gtest/gtest.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/snmp/scripted_agent.h"
#include "tests/support/session_settings.h"

using namespace qsx::snmp;
using qsxtest::ScriptedAgent;
using qsxtest::ScriptStep;

namespace {

constexpr char kColA[] = "1.3.6.1.4.1.32473.9.1.1";
constexpr char kColB[] = "1.3.6.1.4.1.32473.9.1.2";

const NxSNMPVarDesc kTable[] = {
    {kColA, "A", syn_integer, acc_readonly},
    {kColB, "B", syn_integer, acc_readonly},
    {nullptr},
};

// Answers row r of the two-column table with the values r and 10 r.
ScriptStep row(int r) {
    return {ScriptStep::Answer, [r](snmp_pdu* p) {
                qsxtest::SetInteger(p, 0, std::string(kColA) + "." + std::to_string(r), r);
                qsxtest::SetInteger(p, 1, std::string(kColB) + "." + std::to_string(r), 10 * r);
            }};
}

ScriptStep endOfTable() {
    return {ScriptStep::Answer, [](snmp_pdu* p) {
                qsxtest::SetInteger(p, 0, "1.3.6.1.4.1.32473.10.1", 0);
                qsxtest::SetInteger(p, 1, "1.3.6.1.4.1.32473.10.1", 0);
            }};
}

struct Outcome {
    int rows = 0;
    int code = 0;
    std::string message;
};

class MisbehavingAgentTest : public ::testing::Test {
protected:
    void use(ScriptedAgent& agent) { qsxtest::UseLoopbackAgent(agent.port()); }
    static Outcome walkSync(NxSNMPRequest& r) {
        Outcome o;
        try {
            for (bool more = r.Get(true); more; more = r.Get(false))
                ++o.rows;
        } catch (const NxSNMPException& e) {
            o.code = e.code();
            o.message = e.what();
        }
        return o;
    }
    // The same walk through the event pump, continued from the completion callback.
    static Outcome walkAsync(NxSNMPRequest& r) {
        struct Walk {
            NxSNMPRequest* request;
            Outcome outcome;
            bool done = false;
            void onRow(const NxSNMPError& e) {
                if (e.code == 0 && !e.finished) {
                    ++outcome.rows;
                    request->GetAsync(completion(), false);
                    return;
                }
                outcome.code = e.code;
                outcome.message = e.message;
                done = true;
            }
            NxSNMPCompletion completion() {
                return [this](const NxSNMPError& e, NxSNMPVarList&) { onRow(e); };
            }
        } w{&r, {}, false};
        r.GetAsync(w.completion(), true);
        QElapsedTimer t;
        t.start();
        while (!w.done && t.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(w.done) << "the walk never finished";
        EXPECT_EQ(r.pending, 0);
        return w.outcome;
    }
};

struct Case {
    const char* name;
    std::vector<ScriptStep> script;
    int rows;
    int code;
    std::string notAdvancedPast = {};  // the OID the walk says the agent stopped at
};

std::vector<Case> cases() {
    using qsxtest::AddVarBind;
    using qsxtest::DropVarBinds;
    const int invalidPdu = -411, timedOut = -405;
    return {
        {"well-behaved", {row(1), row(2), endOfTable()}, 2, 0},
        {"empty varbind list",
         {row(1), {ScriptStep::Answer, [](snmp_pdu* p) { DropVarBinds(p, 0); }}},
         1,
         invalidPdu},
        {"fewer varbinds",
         {{ScriptStep::Answer, [](snmp_pdu* p) { DropVarBinds(p, 1); }}},
         0,
         invalidPdu},
        {"more varbinds",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               qsxtest::SetInteger(p, 0, std::string(kColA) + ".1", 1);
               qsxtest::SetInteger(p, 1, std::string(kColB) + ".1", 1);
               AddVarBind(p, std::string(kColB) + ".2", 2);
           }}},
         0,
         invalidPdu},
        {"error index outside the list",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               p->errstat = SNMP_ERR_GENERR;
               p->errindex = 9;
           }}},
         0,
         invalidPdu},
        {"agent error",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               p->errstat = SNMP_ERR_GENERR;
               p->errindex = 2;
           }}},
         0,
         -105},
        {"truncated message", {{ScriptStep::Truncated}}, 0, timedOut},
        {"garbage",
         {{ScriptStep::RawBytes, {}, std::string("\x30\x82\xff\xff\x02\x01", 6)}},
         0,
         timedOut},
        {"another request id", {{ScriptStep::OtherRequest}}, 0, timedOut},
        {"no answer", {{ScriptStep::Silence}}, 0, timedOut},
        // A tooBig answer carries no varbinds (RFC 3416): its own status, not a bad PDU.
        {"too big",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               p->errstat = SNMP_ERR_TOOBIG;
               p->errindex = 0;
               DropVarBinds(p, 0);
           }}},
         0,
         -101},
        // Column B has no rows at all: it is asked once and never again, while A goes on.
        {"one column empty",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               qsxtest::SetInteger(p, 0, std::string(kColA) + ".1", 1);
               qsxtest::SetInteger(p, 1, "1.3.6.1.4.1.32473.9.1.3.1", 0);
           }},
          // Asking B again would be refused here.
          {ScriptStep::Answer,
           [](snmp_pdu* p) {
               if (p->variables && p->variables->next_variable) {
                   p->errstat = SNMP_ERR_GENERR;
                   p->errindex = 2;
               }
               qsxtest::SetInteger(p, 0, std::string(kColA) + ".2", 2);
           }},
          row(3),
          endOfTable()},
         3,
         0},
        // The column goes back to an earlier row: it ends instead of walking forever, and the
        // caller hears where.
        {"lower OID", {row(5), row(3)}, 1, 0, std::string(kColA) + ".5"},
        {"same OID", {row(5), row(5)}, 1, 0, std::string(kColA) + ".5"},
        {"the column itself", {{ScriptStep::Answer}}, 0, 0, kColA},
        // An answer that comes after the time-out belongs to nobody; the next one is the row's.
        {"late answer",
         {{ScriptStep::Answer,
           [](snmp_pdu* p) {
               qsxtest::SetInteger(p, 0, std::string(kColA) + ".7", 7);
               qsxtest::SetInteger(p, 1, std::string(kColB) + ".7", 70);
           },
           {},
           2500},
          row(1),
          endOfTable()},
         0,
         timedOut},
    };
}

TEST_F(MisbehavingAgentTest, EveryExchangeEndsWithAClearOutcome) {
    for (bool async : {false, true}) {
        for (const Case& c : cases()) {
            ScriptedAgent agent;
            ASSERT_TRUE(agent.start(c.script));
            use(agent);
            NxSNMPRequest r;
            r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
            Outcome o = async ? walkAsync(r) : walkSync(r);
            const std::string what = std::string(c.name) + (async ? " (async)" : " (sync)");
            EXPECT_EQ(o.rows, c.rows) << what;
            EXPECT_EQ(o.code, c.code) << what << ": " << o.message;
            EXPECT_EQ(r.NotAdvancedPast(), c.notAdvancedPast) << what;
            if (c.code) {
                // Library codes -4xx are class statuses, -1xx agent statuses.
                const int status = c.code <= -400 ? c.code + 400 : -(c.code + 100);
                EXPECT_EQ(o.message, MapStatus(status).message) << what;
            }
        }
    }
}

TEST_F(MisbehavingAgentTest, LateAnswerAfterTimeOutDoesNotReachTheNextExchange) {
    ScriptedAgent agent;
    ASSERT_TRUE(agent.start({{ScriptStep::Answer,
                              [](snmp_pdu* p) {
                                  qsxtest::SetInteger(p, 0, std::string(kColA) + ".7", 7);
                                  qsxtest::SetInteger(p, 1, std::string(kColB) + ".7", 70);
                              },
                              {},
                              2300},
                             {ScriptStep::Silence},
                             row(1),
                             endOfTable()}));
    use(agent);
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
    Outcome first = walkSync(r);
    EXPECT_EQ(first.code, -405);
    Outcome second = walkSync(r);  // its own answer is row 1, not the late row 7
    EXPECT_EQ(second.rows, 1);
    EXPECT_EQ(second.code, 0);
}

// A next row lost with its retry is asked again, three times for each row; a first read is not.
TEST_F(MisbehavingAgentTest, ALostRowIsAskedAgainBeforeTheWalkFails) {
    const ScriptStep lost{ScriptStep::Silence};
    const std::vector<ScriptStep> lostOnce{lost, lost};
    auto script = [](std::initializer_list<std::vector<ScriptStep>> parts) {
        std::vector<ScriptStep> s;
        for (const auto& p : parts)
            s.insert(s.end(), p.begin(), p.end());
        return s;
    };
    const std::vector<Case> walks = {
        {"one row lost", script({{row(1)}, lostOnce, {row(2), endOfTable()}}), 2, 0},
        {"a row lost three times",
         script({{row(1)}, lostOnce, lostOnce, lostOnce, {row(2), endOfTable()}}), 2, 0},
        {"four rows lost, one after another",
         script({{row(1)},
                 lostOnce,
                 {row(2)},
                 lostOnce,
                 {row(3)},
                 lostOnce,
                 {row(4)},
                 lostOnce,
                 {row(5), endOfTable()}}),
         5, 0},
        {"a row lost four times", script({{row(1)}, lostOnce, lostOnce, lostOnce, lostOnce}), 1,
         -405},
        {"first read lost", script({lostOnce, {row(1), endOfTable()}}), 0, -405},
    };
    for (bool async : {false, true}) {
        for (const Case& c : walks) {
            ScriptedAgent agent;
            ASSERT_TRUE(agent.start(c.script));
            use(agent);
            NxSNMPRequest r;
            r.timeout = 20;
            r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
            Outcome o = async ? walkAsync(r) : walkSync(r);
            const std::string what = std::string(c.name) + (async ? " (async)" : " (sync)");
            EXPECT_EQ(o.rows, c.rows) << what;
            EXPECT_EQ(o.code, c.code) << what << ": " << o.message;
        }
    }
}

TEST_F(MisbehavingAgentTest, DestroyedRequestNeverHearsItsAnswer) {
    // The answer comes well after the destructor's six-second wait, and the test then listens
    // on until well after the answer came; a slow machine only moves the answer later.
    ScriptedAgent agent;
    ASSERT_TRUE(agent.start({{ScriptStep::Answer, {}, {}, 8500}}));
    use(agent);
    int calls = 0;
    auto count = [&calls](const NxSNMPError&, NxSNMPVarList&) { ++calls; };
    QElapsedTimer t;
    t.start();
    {
        NxSNMPRequest r;
        r.timeout = 1000;  // ten seconds
        r.retries = 0;
        r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
        r.GetAsync(count, true);
        EXPECT_EQ(r.pending, 1);
    }
    EXPECT_LT(t.elapsed(), 8000);  // the destructor waited its six seconds, not for the answer
    while (t.elapsed() < 10500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(calls, 0);
}

TEST_F(MisbehavingAgentTest, DestructionWaitsForAnOutstandingAnswer) {
    ScriptedAgent agent;
    ASSERT_TRUE(agent.start({{row(1)}, {ScriptStep::Answer, {}, {}, 300}}));
    use(agent);
    int calls = 0;
    auto count = [&calls](const NxSNMPError&, NxSNMPVarList&) { ++calls; };
    {
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
        r.GetAsync(count, true);
    }
    EXPECT_EQ(calls, 1);
}

}  // namespace

// A program that forgot its event pump would wait for ever for an answer nobody reads.
TEST_F(MisbehavingAgentTest, AsynchronousRequestWithoutAnEventPumpIsRefused) {
    ScriptedAgent agent;
    ASSERT_TRUE(agent.start({row(1)}));
    use(agent);
    EventPump* pump = CurrentEventPump();
    InstallEventPump(nullptr);
    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kTable, MVT_FMV, 0);
    EXPECT_THROW(r.GetAsync([](const NxSNMPError&, NxSNMPVarList&) {}, true), std::logic_error);
    InstallEventPump(pump);
    EXPECT_EQ(r.pending, 0);
}
