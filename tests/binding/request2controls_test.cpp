// Get and set cycles of the binding core against the simulated switch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWidget>
#include <functional>
#include <regex>

#include "binding/request2controls.h"
#include "snmp/errors.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/net_snmp_tools.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;

namespace {

// The tables below end with a null OID. kSystem has a read-only description and a writable
// contact, which is item 1.
const NxSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {nullptr},
};

// Item 0 (acc_notaccess) is the key column that binding() declares with keys set to 1, and item 2
// is the writable column.
const NxSNMPVarDesc kInterfaces[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.2.2.1.2", "Description", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", syn_integer, acc_readwrite},
    {nullptr},
};

const NxSNMPVarDesc kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {nullptr},
};

// The simulated stack image has no rows under these columns, so a walk over them returns nothing.
const NxSNMPVarDesc kNothing[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Value", syn_integer, acc_readonly},
    {nullptr},
};

// A binding that records the steps the cycles call.
class RecordingBinding : public NxSNMPRequest2Controls {
public:
    using NxSNMPRequest2Controls::NxSNMPRequest2Controls;
    // steps holds the name of each overridden hook in call order, for comparison with exact
    // sequences.
    std::vector<std::string> steps;
    // rows gets one entry per ShowResponse call, holding every variable's value at that moment.
    std::vector<std::vector<std::string>> rows;
    // onShow is an optional hook run after a row is recorded; it is used to stop or break a walk
    // midway.
    std::function<void(RecordingBinding&)> onShow;
    int getDone = 0, setDone = 0;
    NxSNMPError lastDone;

    // Both callbacks are installed with a null owner. Each one counts its calls and keeps the last
    // error, so a test can see whether and how a cycle reported its end.
    void countDone() {
        OnGetDone = {nullptr, [this](NxSNMPRequest2Controls*, const NxSNMPError& e) {
                         ++getDone;
                         lastDone = e;
                     }};
        OnSetDone = {nullptr, [this](NxSNMPRequest2Controls*, const NxSNMPError& e) {
                         ++setDone;
                         lastDone = e;
                     }};
    }
    int count(const std::string& step) const {
        return static_cast<int>(std::count(steps.begin(), steps.end(), step));
    }
    // Asynchronous cycles advance only while Qt events are processed, so this pumps the loop until
    // Busy is zero or the limit passes. It returns whether the binding went idle.
    bool waitIdle(int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (Busy && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return !Busy;
    }

protected:
    void PrepareGet() override { steps.push_back("PrepareGet"); }
    void PrepareSet() override { steps.push_back("PrepareSet"); }
    void CollectForSet() override { steps.push_back("CollectForSet"); }
    void FinishGet() override { steps.push_back("FinishGet"); }
    void FinishSet() override { steps.push_back("FinishSet"); }
    // The row is stored before onShow runs, so a hook that throws or clears alive still has its
    // row counted.
    void ShowResponse() override {
        steps.push_back("Show");
        rows.emplace_back();
        for (int i = 0; i < Request.varList.Count(); ++i)
            rows.back().push_back(Request.varList.Item(i).value);
        if (onShow)
            onShow(*this);
    }
};

// Bindings over the stack image; mode is the binding's Asynchronous value.
class BindingFixture : public ::testing::Test {
protected:
    // One simulator process serves every test of the suite; if it fails to start, its output is
    // printed.
    static void SetUpTestSuite() {
        sim = new qsxtest::SwitchSim;
        ASSERT_TRUE(sim->start(qsxtest::simImage("stack.img"))) << sim->output();
    }
    static void TearDownTestSuite() {
        delete sim;
        sim = nullptr;
    }
    // This runs before each test body, so every binding() call made there uses the simulator's
    // port.
    void SetUp() override { qsxtest::UseLoopbackAgent(sim->port()); }
    // The window is the parent. The table, list type and key count build the variable list, and
    // mode becomes the cycle mode: 0 synchronous, 1 asynchronous, as the instance names below
    // show. Reports go to memo.
    std::unique_ptr<RecordingBinding> binding(const NxSNMPVarDesc* table, uint8_t type, int keys) {
        auto b = std::make_unique<RecordingBinding>(&window);
        b->Request.varList = NxSNMPVarList(table, type, keys);
        b->Asynchronous = static_cast<NxCycleMode>(mode);
        b->SetMessageTarget(&memo);
        b->countDone();
        return b;
    }
    // Splits memo into non-empty lines, one per report.
    std::vector<std::string> memoLines() const {
        std::vector<std::string> lines;
        for (const QString& l : memo.toPlainText().split('\n', Qt::SkipEmptyParts))
            lines.push_back(l.toStdString());
        return lines;
    }
    // A report ends with the time it was received, so tests match only this prefix.
    static std::string successLine(const char* kind) {
        return std::string(kind) + ": (NxSNMP++) Ok!. Receive at ";
    }

    static qsxtest::SwitchSim* sim;
    // Tests declared with TEST_F keep the default of 1. BindingTest overwrites it with its
    // parameter.
    int mode = 1;
    QWidget window;
    QPlainTextEdit memo;
    // Gathers the prompts raised during a test in shown; tests expect it empty except where an
    // error has no message target.
    qsxtest::RecordingPrompts prompts;
};

qsxtest::SwitchSim* BindingFixture::sim = nullptr;

// Each test runs in both modes. The parameter is stored before the fixture's SetUp, so binding()
// reads the right mode.
class BindingTest : public BindingFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        mode = GetParam();
        BindingFixture::SetUp();
    }
};

// rfind starting at position 0 can only match at the start of the string.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// A scalar get must call the hooks in the order prepare, show, finish. It must also show one row,
// write one success line and raise no prompt. The done callback runs only in the asynchronous
// mode.
TEST_P(BindingTest, ScalarGetShowsOneResponseAndReportsSuccess) {
    auto b = binding(kSystem, SVT_SV, 0);
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    EXPECT_EQ(b->ShownCount, 1);
    ASSERT_EQ(b->rows.size(), 1u);
    EXPECT_EQ(b->rows[0][0], "Brevant QSX-5020 Gigabit Ethernet Switch Stack");
    EXPECT_EQ(b->steps, (std::vector<std::string>{"PrepareGet", "Show", "FinishGet"}));
    ASSERT_EQ(memoLines().size(), 1u);
    EXPECT_TRUE(startsWith(memoLines()[0], successLine("Get"))) << memoLines()[0];
    EXPECT_EQ(b->getDone, GetParam() == 1 ? 1 : 0);  // the callback belongs to asynchronous cycles
    EXPECT_TRUE(prompts.shown.empty());
}

// The expected values come from walking the same simulator with net-snmp tools. Column 1 is
// Description. The whole walk finishes once and writes a single report line.
TEST_P(BindingTest, TableWalkShowsEveryRowOnce) {
    auto b = binding(kInterfaces, MVT_FMV, 1);
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    auto expected = qsxtest::walkValues(sim->peer(), "1.3.6.1.2.1.2.2.1.2", "ravelo");
    ASSERT_EQ(b->rows.size(), expected.size());
    EXPECT_EQ(b->ShownCount, static_cast<int>(expected.size()));
    for (size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(b->rows[r][1], expected[r]);
    EXPECT_EQ(b->count("FinishGet"), 1);
    EXPECT_EQ(memoLines().size(), 1u);
}

// With no rows, Show never runs, but the finish step and the success report still do.
TEST_P(BindingTest, EmptyTableFinishesOnce) {
    auto b = binding(kNothing, MVT_FMV, 1);
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    EXPECT_EQ(b->ShownCount, 0);
    EXPECT_EQ(b->steps, (std::vector<std::string>{"PrepareGet", "FinishGet"}));
    ASSERT_EQ(memoLines().size(), 1u);
    EXPECT_TRUE(startsWith(memoLines()[0], successLine("Get")));
}

// With alive cleared, neither Get nor Set may leave the binding busy.
TEST_P(BindingTest, ClearedContinueFlagStartsNothing) {
    auto b = binding(kSystem, SVT_SV, 0);
    b->Request.alive = false;
    b->Get();
    b->Set(true, true);
    EXPECT_EQ(b->Busy, 0);
    if (GetParam() == 1) {
        // Only the preparation steps run; no request is started.
        EXPECT_EQ(b->steps,
                  (std::vector<std::string>{"PrepareGet", "PrepareSet", "CollectForSet"}));
        EXPECT_TRUE(memoLines().empty());
    } else {
        // Synchronous reads and writes do nothing while the flag is clear: the list is shown
        // as it stands.
        EXPECT_EQ(b->count("PrepareSet"), 1);
        EXPECT_EQ(b->count("CollectForSet"), 1);
        EXPECT_EQ(b->count("Show"), 1);
        EXPECT_EQ(b->rows[0][0], "");
    }
}

// The contact is written and read back from the simulator. Each mode writes its own text, so the
// second run cannot pass on the first run's write.
TEST_P(BindingTest, SetWritesAndRefreshesTablesOnly) {
    // Scalar set: written, reported, never refreshed.
    auto s = binding(kSystem, SVT_SV, 0);
    s->Request.varList.Item(1).value = "desk " + std::to_string(GetParam());
    s->Set(true, false);
    ASSERT_TRUE(s->waitIdle());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"PrepareSet", "FinishSet"}));
    EXPECT_TRUE(startsWith(memoLines().back(), successLine("Set")));
    EXPECT_EQ(qsxtest::walkValues(sim->peer(), "1.3.6.1.2.1.1.4.0", "ravelo").at(0),
              "desk " + std::to_string(GetParam()));

    // With refresh true, Set(true, true) must read the table again once: one PrepareGet, and the
    // first row shows status 2. With false, nothing is read again. Either way, FinishSet runs
    // once.
    for (bool refresh : {true, false}) {
        auto t = binding(kInterfaces, MVT_FMV, 1);
        // The key column's value picks the row instance that the write goes to.
        t->Request.varList.Item(0).value = "1";  // the row of interface 1
        t->Request.varList.Item(2).value = refresh ? "2" : "1";
        t->Set(refresh, true);
        ASSERT_TRUE(t->waitIdle());
        EXPECT_EQ(t->count("FinishSet"), 1);
        EXPECT_EQ(t->count("PrepareGet"), refresh ? 1 : 0) << refresh;
        if (refresh) {
            ASSERT_FALSE(t->rows.empty());
            EXPECT_EQ(t->rows[0][2], "2");
        }
        EXPECT_EQ(t->setDone, GetParam() == 1 ? 1 : 0);
    }

    // A refused write is reported and not refreshed.
    auto bad = binding(kInterfaces, MVT_FMV, 1);
    // The simulator refuses an admin status of 7. A synchronous set throws to the caller. An
    // asynchronous one reports code -110 through the callback and writes a line naming the
    // variable.
    bad->Request.varList.Item(0).value = "1";
    bad->Request.varList.Item(2).value = "7";
    if (GetParam() == 0) {
        EXPECT_THROW(bad->Set(true, false), NxSNMPException);
    } else {
        bad->Set(true, false);
        ASSERT_TRUE(bad->waitIdle());
        EXPECT_EQ(bad->setDone, 1);
        EXPECT_EQ(bad->lastDone.code, -110);
        EXPECT_TRUE(startsWith(memoLines().back(),
                               "Set: (SNMP) Cannot create/set variable, Wrong Value! (Admin "
                               "Status). Receive at"))
            << memoLines().back();
    }
    // In both modes a refused write clears Busy and starts no refresh read.
    EXPECT_EQ(bad->Busy, 0);
    EXPECT_EQ(bad->count("PrepareGet"), 0);
}

// The port comes from freeUdpPort and nothing listens on it, so the request times out with code
// -405. A synchronous get throws and writes no report; an asynchronous one reports through the
// callback and memo.
TEST_P(BindingTest, ErrorsGoToTheTargetOrAMessageBox) {
    SessionDevice.port = static_cast<uint16_t>(qsxtest::freeUdpPort());  // nobody answers
    auto b = binding(kSystem, SVT_SV, 0);
    if (GetParam() == 0) {
        try {
            b->Get();
            FAIL();
        } catch (const NxSNMPException& e) {
            EXPECT_EQ(e.code(), -405);
        }
        EXPECT_EQ(b->Busy, 0);
        EXPECT_TRUE(memoLines().empty());  // the caller shows synchronous errors
        return;
    }
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    EXPECT_EQ(b->getDone, 1);
    EXPECT_EQ(b->lastDone.code, -405);
    ASSERT_EQ(memoLines().size(), 1u);
    EXPECT_TRUE(startsWith(memoLines()[0], "Get: (SNMPClass) SNMP request timed out!. Receive at"));

    // The cast picks the QPlainTextEdit overload. With no target left, the next error must appear
    // as one prompt carrying the application caption.
    b->SetMessageTarget(static_cast<QPlainTextEdit*>(nullptr));
    b->Set(false, false);
    ASSERT_TRUE(b->waitIdle());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(prompts.shown[0].caption, qsx::platform::applicationCaption());
}

// A report is built from the operation prefix, the message, "Request:" with the list's display
// name, and the time received. It goes to whichever widget is the current target: a status bar's
// message or a label's text.
TEST_P(BindingTest, ReportTargetsAndListNames) {
    auto b = binding(kSystem, SVT_SV, 0);
    b->Request.varList.displayName = "abc";
    QStatusBar bar;
    QLabel panel;
    b->SetMessageTarget(&bar);
    b->Report("(NxSNMP++) Ok!");
    EXPECT_TRUE(std::regex_match(
        bar.currentMessage().toStdString(),
        std::regex(
            "Get: \\(NxSNMP\\+\\+\\) Ok! Request:abc\\. Receive at \\d\\d:\\d\\d:\\d\\d \\S+\\.")))
        << bar.currentMessage().toStdString();
    b->SetMessageTarget(&panel);
    // Setting reportWrite changes the prefix from "Get:" to "Set:".
    b->LastOperation = reportWrite;
    b->Report("x");
    EXPECT_TRUE(startsWith(panel.text().toStdString(), "Set: x Request:abc. Receive at "));
}

// This test runs only in the asynchronous mode, the default of 1. Clearing alive while row 2 is
// shown stops the walk at two rows, yet the cycle still ends normally: FinishGet, the callback and
// the success line.
TEST_F(BindingFixture, ClearingTheContinueFlagEndsAWalkAfterTheRowInFlight) {
    auto b = binding(kInterfaces, MVT_FMV, 1);
    b->onShow = [](RecordingBinding& r) {
        if (r.rows.size() == 2)
            r.Request.alive = false;
    };
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    EXPECT_EQ(b->rows.size(), 2u);
    EXPECT_EQ(b->count("FinishGet"), 1);
    EXPECT_EQ(b->getDone, 1);
    EXPECT_TRUE(startsWith(memoLines().back(), successLine("Get")));
}

// An exception from ShowResponse at row 3 ends the cycle without FinishGet or the done callback.
// Its message is reported to memo as a Get line.
TEST_F(BindingFixture, FailureWhileShowingAsynchronouslyEndsTheCycle) {
    auto b = binding(kInterfaces, MVT_FMV, 1);
    b->onShow = [](RecordingBinding& r) {
        if (r.rows.size() == 3)
            throw LibraryException(errNotEnoughControls);
    };
    b->Get();
    ASSERT_TRUE(b->waitIdle());
    EXPECT_EQ(b->rows.size(), 3u);
    EXPECT_EQ(b->getDone, 0);
    EXPECT_EQ(b->count("FinishGet"), 0);
    EXPECT_TRUE(startsWith(
        memoLines().back(),
        "Get: (NxSNMP++) Count of the associated visual controls is not enough!. Receive at"));
}

// Gives the two instances of each test the names Synchronous (0) and Asynchronous (1).
INSTANTIATE_TEST_SUITE_P(Modes, BindingTest, ::testing::Values(0, 1), [](const auto& info) {
    return info.param ? "Asynchronous" : "Synchronous";
});

// Processes events for a fixed time, so that late replies get a chance to arrive.
void spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// Pumps events until done() holds or the time runs out, and returns the final check.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// A window that owns a binding and lets go of it while a walk runs: from its event handlers,
// from inside the binding's own steps, or by deleting it. Nothing of the window is reached
// afterwards (the sanitizer run catches any touch of freed memory), nothing waits, and a
// binding closed while busy goes once its exchange has ended.
TEST(BindingLifetimeTest, ClosingAWindowDuringAWalkReachesNothingAfterwards) {
    // The simulator delays each reply by 30 ms, so the walk is still running when the window lets
    // go.
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"), {"--delay-ms", "30"}));
    qsxtest::UseLoopbackAgent(sim.port());

    enum class How { FromEventLoop, FromShowResponse, Delete };
    for (How how : {How::FromEventLoop, How::FromShowResponse, How::Delete}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto window = std::make_unique<QWidget>();
        int calls = 0;
        // held is the pointer handed to Close. Each path below expects it to end as null.
        NxSNMPRequest2Controls* held = nullptr;
        auto* b = new RecordingBinding(window.get());
        held = b;
        b->Request.varList = NxSNMPVarList(kInterfaces, MVT_FMV, 1);
        // The callback is owned by the window, and the window goes before the walk ends, so calls
        // must stay 0.
        b->OnGetDone = {window.get(),
                        [&calls](NxSNMPRequest2Controls*, const NxSNMPError&) { ++calls; }};
        if (how == How::FromShowResponse)
            b->onShow = [&held](RecordingBinding& r) {
                if (r.rows.size() == 2)
                    NxSNMPRequest2Controls::Close(held);  // the window closes while a row shows
            };
        b->Get();
        // Waits for the second row, or for held to be nulled already by Close inside ShowResponse.
        ASSERT_TRUE(waitFor([&] { return !held || b->rows.size() >= 2; }));
        if (how == How::FromEventLoop) {
            NxSNMPRequest2Controls::Close(held);
        } else if (how == How::Delete) {
            delete held;  // deleted while busy: its exchanges are dropped
            held = nullptr;
        }
        EXPECT_EQ(held, nullptr);
        window.reset();
        // ClosingCount falling to zero shows that bindings closed while busy have gone once their
        // exchange ended.
        EXPECT_TRUE(waitFor([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }, 5000));
        // Gives any stray reply time to arrive; the callback must still not run.
        spin(200);
        EXPECT_EQ(calls, 0);
    }
}

// A window that closes when it hears its write is done, and one whose binding fails to finish.
TEST(BindingLifetimeTest, CycleEndsCleanlyWhateverTheWindowDoes) {
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img")));
    qsxtest::UseLoopbackAgent(sim.port());

    // The binding has no parent. Its own done callback closes it, and the wait ends when Close has
    // nulled held.
    NxSNMPRequest2Controls* held = new RecordingBinding(nullptr);
    auto* b = static_cast<RecordingBinding*>(held);
    b->Request.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    b->Request.varList.Item(0).value = "ops";
    b->OnSetDone = {nullptr, [&held](NxSNMPRequest2Controls*, const NxSNMPError&) {
                        NxSNMPRequest2Controls::Close(held);
                    }};
    b->Set(true, false);
    EXPECT_TRUE(waitFor([&] { return held == nullptr; }));

    // A binding whose FinishGet throws must still go idle, and the error's text must reach memo.
    class FailingFinish : public RecordingBinding {
    public:
        using RecordingBinding::RecordingBinding;

    protected:
        void FinishGet() override { throw LibraryException(errBadControlType); }
    };
    QPlainTextEdit memo;
    FailingFinish f(nullptr);
    f.Request.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    f.SetMessageTarget(&memo);
    f.Get();
    EXPECT_TRUE(f.waitIdle());
    EXPECT_NE(memo.toPlainText().indexOf("Bad type of the associated visual control"), -1);
}

}  // namespace
