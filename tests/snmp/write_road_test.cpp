// The road of every write against the simulated switch: the values before, the SET, the values
// read back and judged, and the line the change journal keeps of it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "snmp/change_journal.h"
#include "snmp/errors.h"
#include "snmp/lockout_guard.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "snmp/undo.h"
#include "snmp/vendor_oid.h"
#include "snmp/write_road.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;

namespace {

// Number-to-text pairs for the row status column, ended by an empty entry; the tests give the
// status as text and expect its number to be sent.
const NxOptionDesc kRowStatusTexts[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const NxOptionList kRowStatus(kRowStatusTexts);

// Two read-write system scalars; as the tests below expect, the simulated switch starts with
// 'network operations' for Contact and 'lab rack 2' for Location.
const NxSNMPVarDesc kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.1.6", "Location", syn_displaystr, acc_readwrite},
    {nullptr},
};

// The login method lists: a name, four methods with their server groups, a row status.
const NxSNMPVarDesc kMethodLists[] = {
    {"vendorMib.12.5.3.1.1", "Name", syn_displaystr, acc_notaccess},
    {"vendorMib.12.5.3.1.2", "Method 1", syn_integer, acc_readwrite},
    {"vendorMib.12.5.3.1.3", "Group 1", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.3.1.4", "Method 2", syn_integer, acc_readwrite},
    {"vendorMib.12.5.3.1.5", "Group 2", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.3.1.6", "Method 3", syn_integer, acc_readwrite},
    {"vendorMib.12.5.3.1.7", "Group 3", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.3.1.8", "Method 4", syn_integer, acc_readwrite},
    {"vendorMib.12.5.3.1.9", "Group 4", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.3.1.10", "Row Status", syn_integer, acc_readwrite, &kRowStatus},
    {nullptr},
};
// Index of Row Status in kMethodLists: Name is 0, and the four method and group pairs take 1 to 8.
constexpr int kRowStatusItem = 9;

// The RADIUS servers: an index, the address, the key, two ports and a row status.
const NxSNMPVarDesc kRadius[] = {
    {"vendorMib.12.3.2.4.1.1", "Index", syn_integer, acc_notaccess},
    {"vendorMib.12.3.2.4.1.2", "Server IP", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.3.2.4.1.3", "Server Key", syn_displaystr, acc_readwrite},
    {"vendorMib.12.3.2.4.1.4", "Auth Port", syn_guage, acc_readwrite},
    {nullptr},
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits on newlines; a final newline adds no empty last entry, so a journal of n lines gives n
// entries.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);)
        out.push_back(line);
    return out;
}

class WriteRoadTest : public ::testing::Test {
protected:
    // Each test journals into its own temporary directory, opened before any write is made.
    void SetUp() override { OpenChangeJournal(dir.file("changes.jsonl")); }
    // Closing the journal and dropping the notice callback keeps one test's path and its lambda,
    // which captures that test's locals, from reaching the next test.
    void TearDown() override {
        OpenChangeJournal("");
        SetWriteNotice(nullptr);
    }

    // Link flaps off and manual counters keep the simulated switch's values steady; a test's own
    // options go after these defaults.
    void start(const qsxtest::Args& options = {}) {
        qsxtest::Args all = {"--link-flaps", "0", "--manual-counters"};
        all.insert(all.end(), options.begin(), options.end());
        ASSERT_TRUE(sim.start(qsxtest::simImage("standalone.img"), all)) << sim.output();
        // Points the default session at the simulator's port, so requests built after this go
        // there.
        qsxtest::UseLoopbackAgent(sim.port());
    }
    std::vector<ChangeRecord> journal() const { return ReadChangeJournal(ChangeJournalPath()); }

    // A write of one row of the method lists, named by its key.
    static NxSNMPVarList methodRow(const std::string& name) {
        // A one-key table whose only value is the Name key; callers fill in or invalidate the
        // other columns.
        NxSNMPVarList list(kMethodLists, MVT_FMV, 1);
        list.Item(0).value = name;
        return list;
    }

    qsxtest::TempDir dir;
    qsxtest::SwitchSim sim;
};

TEST_F(WriteRoadTest, ScalarWriteIsReadBeforeAndVerifiedAfter) {
    start();
    NxSNMPRequest w;
    w.writeCaption = "System Information: 127.0.0.1";
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "night shift";
    w.varList.Item(1).value = "lab rack 2";
    // Set reads the values before, writes them, reads them back and appends one record to the
    // journal.
    w.Set();
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    const ChangeRecord& r = records[0];
    EXPECT_EQ(r.window, "System Information: 127.0.0.1");
    EXPECT_EQ(r.security, "community");
    EXPECT_EQ(r.agent, "127.0.0.1");
    EXPECT_EQ(r.port, sim.port());
    EXPECT_FALSE(r.user.empty());
    ASSERT_EQ(r.values.size(), 2u);
    // The scalar's instance carries the trailing .0 used for scalars.
    EXPECT_EQ(r.values[0].oid, "1.3.6.1.2.1.1.4.0");
    EXPECT_EQ(r.values[0].label, "Contact");
    EXPECT_EQ(r.values[0].before.Text(), "network operations");
    EXPECT_EQ(r.values[0].sent.Text(), "night shift");
    EXPECT_EQ(r.values[0].after.Text(), "night shift");
    EXPECT_EQ(r.values[0].outcome, WriteOutcome::Verified);
    EXPECT_EQ(r.values[1].outcome, WriteOutcome::Verified);
    ASSERT_NE(w.LastWrite(), nullptr);
    // LastWrite gives the record this request journaled, matched by its id.
    EXPECT_EQ(w.LastWrite()->id, r.id);
    // The journal is the user's alone.
    struct stat st {};
    ASSERT_EQ(stat(ChangeJournalPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// One verified write costs two GETs besides its SET: the values before and after.
TEST_F(WriteRoadTest, AVerifiedWriteAddsTwoGets) {
    start();
    const NxSNMPVarDesc counters[] = {
        {"1.3.6.1.2.1.11.15", "Get Requests", syn_counter, acc_readonly},
        {"1.3.6.1.2.1.11.17", "Set Requests", syn_counter, acc_readonly},
        {nullptr},
    };
    // Reads both counters in one request; stol throws if a value is not a number.
    auto read = [&] {
        NxSNMPRequest r;
        r.varList = NxSNMPVarList(counters, SVT_SV, 0);
        r.Get(true);
        return std::make_pair(std::stol(r.varList.Item(0).value),
                              std::stol(r.varList.Item(1).value));
    };
    const auto before = read();
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "counted";
    w.varList.Item(1).value = "counted too";
    w.Set();
    const auto after = read();
    EXPECT_EQ(after.first - before.first, 3);  // before, after, and the read of the counters
    // Both values go out in a single SET.
    EXPECT_EQ(after.second - before.second, 1);
}

TEST_F(WriteRoadTest, CreatedRowReadsAbsentBeforeAndSettlesActive) {
    start();
    NxSNMPRequest w;
    w.varList = methodRow("night");
    // Odd items, the Method columns, get 6; even items, the Group columns, stay empty until Group
    // 1 is given ops below.
    for (int i = 1; i < kRowStatusItem; ++i)
        w.varList.Item(i).value = i % 2 ? "6" : "";
    w.varList.Item(2).value = "ops";
    // The status is given as text; the option list turns it into 4 for sending.
    w.varList.Item(kRowStatusItem).value = "createAndGo";
    w.Set();
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    const ChangeRecord& r = records[0];
    // Eight columns and the status; the Name key is not a value of its own but appears in each
    // value's keys.
    ASSERT_EQ(r.values.size(), 9u);
    for (const WrittenValue& v : r.values) {
        SCOPED_TRACE(v.label);
        EXPECT_EQ(v.keys, "Name=night");
        // The row did not exist before the write, so each value reads Absent rather than empty.
        EXPECT_EQ(v.before.state, HeldValue::Absent);
        EXPECT_EQ(v.outcome, WriteOutcome::Verified);
    }
    const WrittenValue& status = r.values.back();
    EXPECT_EQ(status.sent.raw, "4");
    EXPECT_EQ(status.sent.Text(), "createAndGo");
    EXPECT_EQ(status.after.Text(), "active");
    // create and remove hold the option numbers for createAndGo and destroy.
    EXPECT_EQ(status.create, "4");
    EXPECT_EQ(status.remove, "6");
    // Only a removed row keeps the row's columns.
    EXPECT_TRUE(r.row.empty());
}

TEST_F(WriteRoadTest, DestroyedRowKeepsEveryColumnItHad) {
    start();
    NxSNMPRequest w;
    w.varList = methodRow("tacacs-first");
    for (int i = 1; i < kRowStatusItem; ++i)
        w.varList.Item(i).access |= acc_invalid;  // the delete sends the row status alone
    w.varList.Item(kRowStatusItem).value = "destroy";
    w.Set();
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    const ChangeRecord& r = records[0];
    ASSERT_EQ(r.values.size(), 1u);
    // The status was read before the destroy and is gone afterwards.
    EXPECT_EQ(r.values[0].before.Text(), "active");
    EXPECT_EQ(r.values[0].after.state, HeldValue::Absent);
    EXPECT_EQ(r.values[0].outcome, WriteOutcome::Verified);
    // The eight columns between the key and the status, read before the destroy, are kept in the
    // record.
    ASSERT_EQ(r.row.size(), 8u);
    EXPECT_TRUE(r.rowComplete);
    EXPECT_EQ(r.row[0].label, "Method 1");
    EXPECT_EQ(r.row[0].before.Text(), "3");
    // An empty group column reads as Held with an empty raw value, which is not the same as
    // Absent.
    EXPECT_EQ(r.row[1].before.state, HeldValue::Held);
    EXPECT_EQ(r.row[1].before.raw, "");
}

TEST_F(WriteRoadTest, IgnoredWriteDiffersInTheRecordAndTheNotice) {
    // The simulator answers SETs for the Location instance but does not apply them.
    start({"--misbehave", "ignore-set-oid", "1.3.6.1.2.1.1.6"});
    std::vector<std::string> told;
    // Only failure notices are collected.
    SetWriteNotice([&](const std::string& text, bool failure) {
        if (failure)
            told.push_back(text);
    });
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "taken";
    w.varList.Item(1).value = "ignored";
    EXPECT_NO_THROW(w.Set());  // the write itself succeeded
    ASSERT_NE(w.LastWrite(), nullptr);
    // Location alone reading back other than what was sent is enough for the record to report
    // Differs.
    EXPECT_TRUE(w.LastWrite()->Differs());
    EXPECT_EQ(told, std::vector<std::string>{
                        "The switch accepted the write but holds 'lab rack 2' for Location"});
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    // Contact reads back as sent, so it stays Verified beside the ignored Location.
    EXPECT_EQ(records[0].values[0].outcome, WriteOutcome::Verified);
    EXPECT_EQ(records[0].values[1].outcome, WriteOutcome::Differs);
    EXPECT_EQ(records[0].values[1].after.Text(), "lab rack 2");
}

// A key goes to the switch and nowhere else: not read before or after, not in the journal.
TEST_F(WriteRoadTest, SecretIsNeitherReadNorRecorded) {
    start();
    NxSNMPRequest w;
    // Index is the key, so values holds Server IP, Server Key and Auth Port, and values[1] below
    // is the key.
    w.varList = NxSNMPVarList(kRadius, MVT_FMV, 1);
    w.varList.Item(0).value = "1";
    w.varList.Item(1).value = "10.90.90.12";
    w.varList.Item(2).value = "Sup3r-Secret-Key";
    w.varList.Item(3).value = "1645";
    w.Set();
    const std::string text = fileText(ChangeJournalPath());
    EXPECT_EQ(text.find("Sup3r-Secret-Key"), std::string::npos) << text;
    EXPECT_EQ(text.find("radius-key"), std::string::npos) << text;  // the key it held before
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    const WrittenValue& key = records[0].values[1];
    EXPECT_EQ(key.role, WriteRole::Secret);
    // Both the value held before and the value sent are replaced by a placeholder text.
    EXPECT_EQ(key.before.Text(), "(secret)");
    EXPECT_EQ(key.sent.Text(), "(secret)");
    // The secret is not read back, so its outcome stays Sent instead of becoming Verified or
    // Differs.
    EXPECT_EQ(key.outcome, WriteOutcome::Sent);
    EXPECT_EQ(records[0].values[0].outcome, WriteOutcome::Verified);
    // Auth Port is read like any other column: 1812 before the write, verified after it.
    EXPECT_EQ(records[0].values[2].before.Text(), "1812");
    EXPECT_EQ(records[0].values[2].outcome, WriteOutcome::Verified);
}

TEST_F(WriteRoadTest, RefusedWriteIsRecordedWithItsError) {
    start();
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = std::string(300, 'x');  // longer than the object takes
    w.varList.Item(1).value = "lab rack 2";
    // The switch refuses the SET, and a record is still journaled before the exception reaches the
    // caller.
    EXPECT_THROW(w.Set(), NxSNMPException);
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].error.empty());
    // Location's value was acceptable, yet it is Refused too: one SET carries both values and
    // fails as a whole.
    for (const WrittenValue& v : records[0].values)
        EXPECT_EQ(v.outcome, WriteOutcome::Refused);
}

// The SET and its retry are lost: the write is recorded unknown; once the switch answers
// again, its instances are read and what they hold is recorded and told.
TEST_F(WriteRoadTest, TimedOutWriteIsFollowedUpWhenTheSwitchAnswers) {
    start({"--drop-at", "2,3"});  // 1 is the read before
    std::vector<std::pair<std::string, bool>> told;
    SetWriteNotice(
        [&](const std::string& text, bool failure) { told.emplace_back(text, failure); });
    NxSNMPRequest w;
    w.timeout = 30;
    w.writeCaption = "System Information";
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "lost";
    w.varList.Item(1).value = "lab rack 2";
    // The read before got through, but the SET and its retry were dropped, so Set throws.
    EXPECT_THROW(w.Set(), NxSNMPException);
    auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    // Whether the lost SET was applied is not known, so the outcome is Unknown and one follow-up
    // waits.
    EXPECT_EQ(records[0].values[0].outcome, WriteOutcome::Unknown);
    EXPECT_EQ(TimedOutWritesWaiting(), 1);

    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    // A later request that gets an answer shows the switch can be reached again; the waiting
    // follow-up then runs within five seconds.
    r.Get(true);
    ASSERT_TRUE(qsxtest::waitUntil([] { return TimedOutWritesWaiting() == 0; }, 5000));
    records = journal();
    ASSERT_EQ(records.size(), 2u);
    // The follow-up is a second record that names the first by id in resolves.
    EXPECT_EQ(records[1].resolves, records[0].id);
    // The switch still held the old Contact, so the follow-up reports Differs.
    EXPECT_EQ(records[1].values[0].outcome, WriteOutcome::Differs);
    EXPECT_EQ(records[1].values[0].after.Text(), "network operations");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first,
              "The write from System Information that timed out was not applied: the switch "
              "holds 'network operations' for Contact");
    EXPECT_TRUE(told[0].second);
}

TEST_F(WriteRoadTest, AsynchronousWriteTakesTheSameRoad) {
    // The simulator answers every SET but applies none.
    start({"--misbehave", "ignore-set"});
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "async";
    w.varList.Item(1).value = "lab rack 2";
    NxSNMPError seen;
    bool called = false;
    // SetAsync returns at once and leaves one request pending until its callback has run.
    w.SetAsync([&](const NxSNMPError& e, NxSNMPVarList&) {
        seen = e;
        called = true;
    });
    EXPECT_EQ(w.pending, 1);
    ASSERT_TRUE(qsxtest::waitUntil([&] { return called; }, 5000));
    // Error code 0: the SET was answered without an error even though nothing changed.
    EXPECT_EQ(seen.code, 0);
    EXPECT_EQ(w.pending, 0);
    const auto records = journal();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].values[0].before.Text(), "network operations");
    // Contact was read before and after, as on the synchronous path, and differs from what was
    // sent.
    EXPECT_EQ(records[0].values[0].outcome, WriteOutcome::Differs);
    // Location was sent the value it already held, so its read-back matches and it is Verified
    // despite the ignored SET.
    EXPECT_EQ(records[0].values[1].outcome, WriteOutcome::Verified);
}

// The instance of a column in the simulated switch's USM user row of the user.
std::string usmUserInstance(qsxtest::SwitchSim& sim, int column, const std::string& user) {
    // The index of a row keyed by the user name: the name's length, then each of its bytes, in
    // dotted decimal.
    std::string suffix = "." + std::to_string(user.size());
    for (unsigned char c : user)
        suffix += "." + std::to_string(c);
    const std::string status = "1.3.6.1.6.3.15.1.2.2.1.13";
    // Walks the status column with numeric OIDs, so each output line starts with the full instance
    // OID.
    const auto walk = sim.run("snmpwalk", qsxtest::kV3AuthPriv, {"-On", status});
    for (const std::string& line : lines(walk.out)) {
        const std::string oid = line.substr(0, line.find(' '));
        // The user's row is the one whose OID ends in the name index; the rest of the OID, taken
        // from just past the status prefix and its dot, is joined to the requested column number.
        if (oid.ends_with(suffix))
            return "1.3.6.1.6.3.15.1.2.2.1." + std::to_string(column) +
                   oid.substr(status.size() + 1);
    }
    // If no row matches the user, the result is an empty string, and the caller asserts against
    // that.
    return {};
}

// A write that would cut the session's own access waits for its approval, as every write does
// while each is confirmed; without it nothing is sent and nothing journaled.
TEST_F(WriteRoadTest, WriteGoesOutOnlyOnceApproved) {
    // The simulator records every SET it receives in this file, so the test can count what was
    // really sent.
    start({"--record-sets", dir.file("sets")});
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    // Column 13 is the status column walked in usmUserInstance; own is the row of the session's
    // user.
    const std::string own = usmUserInstance(sim, 13, "md5des");
    const std::string other = usmUserInstance(sim, 13, "shades");
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(other.empty());
    std::vector<std::vector<std::string>> asked;
    bool approve = false, confirmEach = false;
    // The first callback decides on a write, given the consequences found for it; the second says
    // whether every write must be confirmed.
    SetWriteApproval(
        [&](const ChangeRecord& write, const std::vector<std::string>& lockOuts) {
            EXPECT_FALSE(write.values.empty());
            asked.push_back(lockOuts);
            return approve;
        },
        [&] { return confirmEach; });
    // One instance written as it is named.
    auto instance = [](const std::string& oid, const char* value) {
        // Instances under the system group are text; all others are integers.
        const uint32_t syntax = oid.starts_with("1.3.6.1.2.1.1.") ? syn_displaystr : syn_integer;
        // One instance ended by an empty descriptor; the list is built right away, while the
        // string its OID points into is still alive.
        const NxSNMPVarDesc d[] = {{oid.c_str(), "Written", syntax, acc_readwrite}, {}};
        NxSNMPVarList l(d, MVT_SV, 0);
        l.Item(0).value = value;
        return l;
    };
    struct Case {
        const char* name;
        std::string oid;
        const char* value;
        bool confirmEach, approve;
        size_t lockOuts;  // consequences named; asked at all when lockOuts or confirmEach
        bool sent;
    };
    const Case cases[] = {
        {"own user destroyed, No", own, "6", false, false, 1, false},
        {"own user disabled, No", own, "2", false, false, 1, false},
        {"another user destroyed", other, "6", false, false, 0, true},
        {"each write confirmed, Cancel", "1.3.6.1.2.1.1.4.0", "x", true, false, 0, false},
        {"each write confirmed, Send", "1.3.6.1.2.1.1.4.0", "y", true, true, 0, true},
    };
    // Each write that goes out costs one SET and one journal record; a withheld write adds to
    // neither.
    size_t sets = 0, records = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        confirmEach = c.confirmEach;
        approve = c.approve;
        NxSNMPRequest w;
        w.varList = instance(c.oid, c.value);
        if (c.sent) {
            EXPECT_NO_THROW(w.Set());
        } else {
            try {
                w.Set();
                ADD_FAILURE() << "sent";
            } catch (const NxSNMPException& e) {
                // A withheld write throws with its own code and text instead of an agent error.
                EXPECT_EQ(e.code(), kWriteWithheld);
                EXPECT_STREQ(e.what(), kWriteWithheldText);
            }
        }
        // The approval callback runs only when there is a consequence to name or when every write
        // must be confirmed.
        const bool asks = c.lockOuts > 0 || c.confirmEach;
        ASSERT_EQ(asked.size(), asks ? 1u : 0u);
        if (asks) {
            EXPECT_EQ(asked[0].size(), c.lockOuts);
            if (c.lockOuts) {
                // The consequence names the session's own user.
                EXPECT_NE(asked[0][0].find("SNMPv3 user 'md5des'"), std::string::npos);
            }
        }
        sets += c.sent;
        records += c.sent;
        // The counts add up over the cases, so each case checks that it alone added a SET or
        // withheld one.
        EXPECT_EQ(qsxtest::recordedSets(dir.file("sets")).size(), sets);
        EXPECT_EQ(journal().size(), records);
    }

    // A community session is asked before the row of the community it writes with goes: the
    // guard reads the row's community with the values before, and records nothing of it.
    qsxtest::UseLoopbackAgent(sim.port());
    // Back on the community session, with approval declined and no confirming of each write.
    confirmEach = approve = false;
    asked.clear();
    for (const char* row : {"114.119", "114.111"}) {  // "rw" holds tembord, "ro" ravelo
        NxSNMPRequest w;
        // Writes 2 to the status column of each community row.
        w.varList = instance(std::string("1.3.6.1.6.3.18.1.1.1.8.") + row, "2");
        if (std::string(row) == "114.119") {
            // The row of the community this session uses is named as a consequence and declined,
            // so the write is withheld.
            EXPECT_THROW(w.Set(), NxSNMPException);
        } else {
            // Another community's row is not named, so it is sent without asking.
            w.Set();
            ++sets, ++records;
        }
    }
    // Only the first row raised a question, and it named one consequence.
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].size(), 1u);
    EXPECT_NE(asked[0][0].find("the community this session writes with"), std::string::npos);
    EXPECT_EQ(fileText(ChangeJournalPath()).find("tembord"), std::string::npos);

    // The asynchronous road asks from the event loop, and a Cancel ends it with nothing sent.
    confirmEach = true;
    // Every write is to be confirmed, and the answer is Cancel.
    approve = false;
    asked.clear();
    NxSNMPRequest w;
    w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
    w.varList.Item(0).value = "async";
    NxSNMPError seen;
    bool called = false;
    w.SetAsync([&](const NxSNMPError& e, NxSNMPVarList&) {
        seen = e;
        called = true;
    });
    ASSERT_TRUE(qsxtest::waitUntil([&] { return called; }, 5000));
    EXPECT_EQ(asked.size(), 1u);
    // The callback receives the withheld code as its error.
    EXPECT_EQ(seen.code, kWriteWithheld);
    EXPECT_EQ(w.pending, 0);
    EXPECT_EQ(qsxtest::recordedSets(dir.file("sets")).size(), sets);
    EXPECT_EQ(journal().size(), records);
    // Clearing the callbacks keeps later tests from being asked.
    SetWriteApproval(nullptr, nullptr);
}

// What the guard names, by the column written, the row and the session.
TEST(LockOutGuard, NamesWhatCutsTheSessionsOwnAccess) {
    const std::string communityRow = "1.3.6.1.6.3.18.1.1.1.8.114.119";
    const std::string communityName = "1.3.6.1.6.3.18.1.1.1.2.114.119";
    const std::string ipRow = ExpandVendorOid("vendorMib.11.70.6.3.2.1.1.1.8.10.90.90.90");
    const std::string ipMode = ExpandVendorOid("vendorMib.11.70.6.3.2.1.1.1.6.10.90.90.90");
    // The two sessions differ only in their address; the interface cases name a consequence only
    // when the row's index matches the session's address.
    const SessionAccess v2c{"10.90.90.90", false, "", "tembord"};
    const SessionAccess other{"10.1.1.254", false, "", "tembord"};
    // Destroying with 6 or renaming the community row is named only when the probed name matches
    // the session's community; writing 1, or destroying with nothing probed, names nothing. The
    // interface mode is named for 4 but not for 2.
    const struct {
        const char* name;
        std::string oid, sent;
        SessionAccess access;
        ProbedValues probed;
        const char* named;  // in the consequence, or null for none
    } cases[] = {
        {"community row destroyed",
         communityRow,
         "6",
         v2c,
         {{communityName, "tembord"}},
         "the community this session writes with"},
        {"another community's row", communityRow, "6", v2c, {{communityName, "ravelo"}}, nullptr},
        {"community not read", communityRow, "6", v2c, {}, nullptr},
        {"community row activated", communityRow, "1", v2c, {}, nullptr},
        {"community renamed",
         communityName,
         "",
         v2c,
         {{communityName, "tembord"}},
         "the community this session writes with"},
        {"management interface removed", ipRow, "6", v2c, {}, "interface 10.90.90.90"},
        {"management interface to dhcp", ipMode, "4", v2c, {}, "interface 10.90.90.90"},
        {"management interface kept manual", ipMode, "2", v2c, {}, nullptr},
        {"another interface removed", ipRow, "6", other, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRecord r;
        WrittenValue v;
        v.oid = c.oid;
        v.sent = HeldValue::Of(c.sent, "");
        r.values.push_back(v);
        // Where a probe result is given, the guard must have asked to read exactly the community
        // name column of that row.
        if (!c.probed.empty()) {
            EXPECT_EQ(LockOutProbes(r, c.access), std::vector<std::string>{communityName});
        }
        // Consequences come back as texts; a case that names something expects exactly one text
        // containing those words.
        const auto found = LockOuts(r, c.access, c.probed);
        if (!c.named) {
            EXPECT_TRUE(found.empty()) << found[0];
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(found[0].find(c.named), std::string::npos) << found[0];
    }
}

// Every instance the switch holds, in OID order, as its state dump writes them now.
std::string dumpNow(qsxtest::SwitchSim& sim, const std::string& path) {
    // The old dump is removed first, so the file appearing shows a fresh dump.
    std::remove(path.c_str());
    // SIGUSR2 makes the simulator write its state dump.
    kill(sim.pid(), SIGUSR2);
    // Waits at most 250 times 20 ms, five seconds in all, for the file; if it never appears, the
    // result is empty.
    for (int i = 0; i < 250 && access(path.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fileText(path);
}

// A scalar change, a row made and a row removed, each undone: the switch holds again, byte
// for byte, what it held before; the undo is journaled as one verified write of its own.
TEST_F(WriteRoadTest, UndoBringsTheWholeStateBack) {
    const std::string dump = dir.file("state");
    start({"--state-dump", dump, "--record-sets", dir.file("sets")});
    struct Case {
        const char* name;
        std::function<NxSNMPVarList()> write;
    };
    const Case cases[] = {
        {"scalar",
         [] {
             NxSNMPVarList l(kContact, SVT_SV, 0);
             l.Item(0).value = "changed";
             l.Item(1).value = "moved";
             return l;
         }},
        {"made row",
         [] {
             NxSNMPVarList l = methodRow("made");
             for (int i = 1; i < kRowStatusItem; ++i)
                 l.Item(i).value = i % 2 ? "6" : "grp";
             l.Item(kRowStatusItem).value = "createAndGo";
             return l;
         }},
        {"removed row",
         [] {
             // A row that already exists on the simulated switch; it is removed and then brought
             // back.
             NxSNMPVarList l = methodRow("radius-only");
             for (int i = 1; i < kRowStatusItem; ++i)
                 l.Item(i).access |= acc_invalid;
             l.Item(kRowStatusItem).value = "destroy";
             return l;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dump taken before the write is the state the undo must restore exactly.
        const std::string before = dumpNow(sim, dump);
        ASSERT_FALSE(before.empty());
        NxSNMPRequest w;
        w.varList = c.write();
        w.Set();
        ASSERT_NE(w.LastWrite(), nullptr);
        EXPECT_NE(dumpNow(sim, dump), before);
        // The undo is itself a write, journaled under the window caption given here.
        const UndoResult undo = UndoChange(*w.LastWrite(), "Changes: 127.0.0.1");
        EXPECT_TRUE(undo.done) << undo.refusal;
        EXPECT_EQ(dumpNow(sim, dump), before);
        EXPECT_EQ(undo.written.undoes, w.LastWrite()->id);
        EXPECT_EQ(undo.written.window, "Changes: 127.0.0.1");
        for (const WrittenValue& v : undo.written.values)
            EXPECT_EQ(v.outcome, WriteOutcome::Verified) << v.label;
        ChangeRecord found;
        // The undo's own record can be found in the journal by its id.
        ASSERT_TRUE(FindChange(ChangeJournalPath(), undo.written.id, found));
        EXPECT_EQ(found.undoes, w.LastWrite()->id);
    }
    EXPECT_EQ(qsxtest::recordedSets(dir.file("sets")).size(), 6u);  // a write and an undo each
}

TEST_F(WriteRoadTest, UndoIsRefusedWhenTheSwitchNoLongerHoldsWhatTheWriteLeft) {
    start({"--record-sets", dir.file("sets")});
    auto write = [](const char* contact) {
        NxSNMPRequest w;
        w.varList = NxSNMPVarList(kContact, SVT_SV, 0);
        w.varList.Item(0).value = contact;
        w.varList.Item(1).value = "lab rack 2";
        w.Set();
        return *w.LastWrite();
    };
    // The second write changes Contact again, so what the first write left is no longer there.
    const ChangeRecord first = write("first");
    write("later");
    // The undo compares what the write left with what the switch holds now, and refuses before
    // sending anything.
    const UndoResult undo = UndoChange(first, "Changes");
    EXPECT_FALSE(undo.done);
    EXPECT_EQ(undo.refusal,
              "The switch no longer holds what this write left: Contact now holds 'later', not "
              "'first'");
    EXPECT_EQ(qsxtest::recordedSets(dir.file("sets")).size(), 2u);  // nothing sent

    // A row removed with a secret among its columns cannot be made again.
    NxSNMPRequest w;
    // The index key and three columns; those three are marked invalid, so only the status added
    // next is sent.
    w.varList = NxSNMPVarList(kRadius, MVT_FMV, 1);
    w.varList.Item(0).value = "1";
    for (int i = 1; i < 4; ++i)
        w.varList.Item(i).access |= acc_invalid;
    const NxSNMPVarDesc status[] = {
        {"vendorMib.12.3.2.4.1.6", "Row Status", syn_integer, acc_readwrite, &kRowStatus}, {}};
    // Append places the status after the four kRadius items, at index 4.
    w.varList.Append(status);
    w.varList.Item(4).value = "destroy";
    w.Set();
    // The secret is never read, so not all of the removed row's columns are known and rowComplete
    // is false.
    ASSERT_FALSE(w.LastWrite()->rowComplete);
    EXPECT_NE(UndoChange(*w.LastWrite(), "Changes").refusal.find("cannot be made again"),
              std::string::npos);
}

// Records round-trip through their line, whatever bytes their texts hold, and a secret that
// a caller left in a value never reaches the line.
TEST(ChangeRecordLine, RoundTripsAndNeverCarriesASecret) {
    ChangeRecord r;
    r.id = "20240101-000000-1-1";
    // A quote and a tab that the line must escape and then restore.
    r.window = "Caption \"quoted\"\twith tab";
    WrittenValue v;
    v.oid = "1.3.6.1.2.1.1.4.0";
    v.label = "Contact";
    v.syntax = syn_displaystr;
    // Eight bytes, with the length given explicitly, including bytes that are not valid UTF-8 and
    // a control byte; they must come back unchanged.
    v.before = HeldValue::Of(std::string("caf\xc3\xa9 \x01\xff", 8), "");
    // Of takes the raw value and its text, and Text returns the text.
    v.sent = HeldValue::Of("2", "enabled");
    v.after.state = HeldValue::Absent;
    v.outcome = WriteOutcome::Differs;
    // A copy of v marked Secret, whose sent value must not reach the line.
    WrittenValue key = v;
    key.role = WriteRole::Secret;
    key.sent = HeldValue::Of("hunter2-key", "hunter2-key");
    r.values = {v, key};
    const std::string line = ToJsonLine(r);
    // No newline inside, so one record is one journal line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find("hunter2"), std::string::npos);
    ChangeRecord back;
    ASSERT_TRUE(FromJsonLine(line, back));
    EXPECT_EQ(back.window, r.window);
    ASSERT_EQ(back.values.size(), 2u);
    EXPECT_EQ(back.values[0].before, v.before);
    EXPECT_EQ(back.values[0].sent.Text(), "enabled");
    EXPECT_EQ(back.values[0].after.Text(), "(absent)");
    EXPECT_EQ(back.values[0].outcome, WriteOutcome::Differs);
    EXPECT_EQ(back.values[1].sent.Text(), "(secret)");
    // Empty input, a cut-off object, an outcome that matches no known value and an array instead
    // of an object are each rejected.
    for (const char* bad : {"", "{", "{\"id\":\"x\",\"values\":[{\"outcome\":\"maybe\"}]}", "[1]"})
        EXPECT_FALSE(FromJsonLine(bad, back)) << bad;
}

// Two processes append at once: every line is whole. At the size limit the journal moves on,
// keeping five files.
TEST(ChangeJournalFile, WritersTakeTurnsAndOldFilesRotate) {
    qsxtest::TempDir dir;
    const std::string path = dir.file("changes.jsonl");
    // Lines several kilobytes long, so a write that was not kept whole would show up as a mixed
    // line.
    const std::string lineA = "{\"id\":\"a\",\"pad\":\"" + std::string(5000, 'a') + "\"}";
    const std::string lineB = "{\"id\":\"b\",\"pad\":\"" + std::string(7000, 'b') + "\"}";
    std::vector<pid_t> children;
    for (const std::string* line : {&lineA, &lineB}) {
        // Two children append to the same file at the same time.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int k = 0; k < 200; ++k)
                ok = AppendJournalLine(path, *line) && ok;
            // _exit ends the child without running exit handlers or flushing the streams it copied
            // from the parent.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto all = lines(fileText(path));
    // 200 lines from each child.
    EXPECT_EQ(all.size(), 400u);
    for (const std::string& l : all)
        ASSERT_TRUE(l == lineA || l == lineB) << l.substr(0, 40);

    const std::string small = dir.file("small.jsonl");
    for (int k = 0; k < 20; ++k)
        ASSERT_TRUE(AppendJournalLine(small, "{\"id\":\"" + std::to_string(k) + "\"}", 30));
    // Files numbered 1 up to kJournalFiles - 1 exist beside the current one, and number
    // kJournalFiles does not, so older content is not kept.
    for (int k = 1; k < kJournalFiles; ++k)
        EXPECT_EQ(access((small + "." + std::to_string(k)).c_str(), F_OK), 0) << k;
    EXPECT_NE(access((small + "." + std::to_string(kJournalFiles)).c_str(), F_OK), 0);
    EXPECT_EQ(lines(fileText(small)).size(), 2u);  // 30 bytes hold two of these lines
}

}  // namespace
