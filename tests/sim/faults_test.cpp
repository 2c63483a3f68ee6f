// What changes on its own (uptime, counters, LEDs) and the faults given on the command line.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {
namespace {

// Every vendor OID in these tests is this enterprise prefix followed by further arcs.
const std::string kVendor = "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER);
const std::string kUptime = "1.3.6.1.2.1.1.3.0";
const std::string kUnitModels = kVendor + ".12.11.1.9.4.1.9";
// net-snmp's -t sets the timeout in seconds and -r the retries, so a request that is dropped or
// delayed past 0.4 s fails at once with "Timeout" and is not resent.
const Args kQuick = {"-t", "0.4", "-r", "0"};

// The number in "TYPE: (n)" or "TYPE: n" of a one-varbind answer.
unsigned long long numberIn(const std::string& out) {
    // Only the first ": " is used, so in a multi-varbind answer this reads the first varbind.
    // Example: ".1.3.6.1.2.1.1.3.0 = Timeticks: (12345) 0:02:03.45" gives 12345, since the OID
    // itself holds no ": ".
    size_t colon = out.find(": ");
    if (colon == std::string::npos)
        return 0;
    size_t digit = out.find_first_of("0123456789", colon);
    // The answer is 0 when there is no ": " or no digit after it. stoull stops at the first
    // non-digit, so "(12345)" yields 12345.
    return digit == std::string::npos ? 0 : std::stoull(out.substr(digit));
}

TEST(SwitchSimLive, UptimeCountersAndLedsChange) {
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("stack.img"))) << sim.output();
    const std::string led = kVendor + ".12.11.1.9.4.1.5.0";  // unit 1
    const std::string inOctets = "1.3.6.1.2.1.2.2.1.10.2";   // port 2 of unit 1 has a link
    // The answer has one line per varbind, in the order asked: uptime, then the counter, then the
    // LED octets.
    auto first = sim.run("snmpget", kV2cRead, {kUptime, inOctets, led}).out;
    std::string later;
    // LED activity is random: look a few times, a second apart.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        later = sim.run("snmpget", kV2cRead, {kUptime, inOctets, led}).out;
        if (later.substr(later.find("Hex-STRING")) != first.substr(first.find("Hex-STRING")))
            break;
    }
    // Timeticks count hundredths of a second. One 1.1 s sleep adds about 110 ticks, so more than
    // 100 must have passed.
    EXPECT_GT(numberIn(later), numberIn(first) + 100) << first << later;
    // This skips past the first newline to reach the inOctets line, so numberIn reads the counter
    // and not the uptime.
    size_t second = later.find('\n') + 1, firstSecond = first.find('\n') + 1;
    EXPECT_GT(numberIn(later.substr(second)), numberIn(first.substr(firstSecond)))
        << first << later;
    // This fails when all ten looks saw the same LED octets.
    EXPECT_NE(later.substr(later.find("Hex-STRING")), first.substr(first.find("Hex-STRING")));
}

TEST(SwitchSimFaults, DropAndDelayLeaveRequestsUnansweredInTime) {
    SwitchSim dropping;
    // The option takes 0 to 100 (see the Options test). At 100 no request is answered, so snmpget
    // reports "Timeout" on stderr.
    ASSERT_TRUE(dropping.start(simImage("standalone.img"), {"--drop", "100"})) << dropping.output();
    EXPECT_NE(dropping.run("snmpget", kV2cRead, {kUptime}, kQuick).err.find("Timeout"),
              std::string::npos);

    SwitchSim slow;
    // An 800 ms delay is longer than kQuick's 0.4 s timeout but shorter than the 3 s timeout used
    // below. The same agent therefore times out in one call and answers in the next.
    ASSERT_TRUE(slow.start(simImage("standalone.img"), {"--delay-ms", "800"})) << slow.output();
    EXPECT_NE(slow.run("snmpget", kV2cRead, {kUptime}, kQuick).err.find("Timeout"),
              std::string::npos);
    EXPECT_EQ(slow.run("snmpget", kV2cRead, {kUptime}, {"-t", "3", "-r", "0"}).exitCode, 0);
}

// The chosen SET requests are recorded and never answered; the others, and every GET, are.
TEST(SwitchSimFaults, DropSetsLeavesTheChosenSetsUnanswered) {
    TempDir dir;
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("standalone.img"),
                          {"--drop-sets", "2", "--record-sets", dir.file("sets")}))
        << sim.output();
    // Values 1 and 2 are both legal for this object. The test uses them only to tell the SETs
    // apart.
    const std::string traps = "1.3.6.1.2.1.11.30.0";  // snmpEnableAuthenTraps
    // In the order 1, 2, 1, the second SET is the one --drop-sets 2 picks, so only the SETs
    // carrying "1" are answered. The GET after each SET shows that a dropped SET does not stop
    // later requests.
    for (const char* value : {"1", "2", "1"}) {
        const bool answered = std::string(value) == "1";
        SCOPED_TRACE(answered ? "answered" : "dropped");
        EXPECT_EQ(sim.run("snmpset", kV2cWrite, {traps, "i", value}, kQuick).exitCode == 0,
                  answered);
        EXPECT_EQ(sim.run("snmpget", kV2cRead, {kUptime}, kQuick).exitCode, 0);
    }
    // The dropped SET is recorded too, so all three appear.
    EXPECT_EQ(recordedSets(dir.file("sets")).size(), 3u);
}

TEST(SwitchSimMisbehaviour, EachAnswersAsDocumented) {
    struct Case {
        std::string name, tool;
        Args oids;
        std::string out;
        bool walkFails;  // a walk of the unit models reports a non-increasing OID
    };
    const std::string mac = kVendor + ".12.11.1.9.4.1.2.1";
    const std::string mode = kVendor + ".12.11.1.2.0";
    const Case cases[] = {
        {"non-increasing-oid",
         "snmpgetnext",
         {kUnitModels + ".1"},
         "." + kUnitModels + ".1 = STRING: \"QSX-5040\"\n",
         true},
        {"wrap-to-first-row",
         "snmpgetnext",
         {kUnitModels + ".4"},
         "." + kUnitModels + ".1 = STRING: \"QSX-5020\"\n",
         true},
        {"wrong-type",
         "snmpget",
         {mode, kUnitModels + ".1"},
         "." + mode + " = STRING: \"1\"\n." + kUnitModels + ".1 = INTEGER: 8\n",
         false},
        {"short-octets",
         "snmpget",
         {mac, kUnitModels + ".2"},
         "." + mac + " = Hex-STRING: 00 1A 2B \n." + kUnitModels + ".2 = STRING: \"QSX-\"\n",
         false},
    };
    // Each misbehaviour gets a fresh agent, so no case sees the mode of another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchSim sim;
        ASSERT_TRUE(sim.start(simImage("stack.img"), {"--misbehave", c.name})) << sim.output();
        EXPECT_EQ(sim.run(c.tool, kV2cRead, c.oids).out, c.out);
        // The walk runs in every case. The answers of wrong-type and short-octets still rise in
        // OID order, so only the first two cases trip snmpwalk's ordering check.
        auto walk = sim.run("snmpwalk", kV2cRead, {kUnitModels});
        EXPECT_EQ(walk.err.find("OID not increasing") != std::string::npos, c.walkFails)
            << walk.err;
    }
}

TEST(SwitchSimMisbehaviour, HugeTableGrowsThePortInformationTable) {
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("stack.img"), {"--misbehave", "huge-table"})) << sim.output();
    // The 5 s timeout leaves room for large GETBULK answers. -Cr60 sets the repetitions per
    // request.
    auto walk = sim.run("snmpbulkwalk", kV2cRead, {kVendor + ".11.70.6.2.3.1.1.3"},
                        {"-t", "5", "-r", "0", "-Cr60"});
    EXPECT_EQ(walk.exitCode, 0) << walk.err;
    // snmpbulkwalk prints one varbind per line, so 20000 newlines mean 20000 rows in this column.
    EXPECT_EQ(std::count(walk.out.begin(), walk.out.end(), '\n'), 20000);
}

std::string fileText(const std::string& path) {
    // An unopened or empty file yields an empty string. The polling loop below treats that as "not
    // written yet".
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The line of one instance in a state dump, without its newline; empty when absent.
std::string dumpLine(const std::string& dump, const std::string& oid) {
    // The match is anchored to a line start and requires a trailing space. Without the space,
    // asking for "…5.0" would also match a line for "…5.01".
    size_t at = dump.starts_with(oid + " ") ? 0 : dump.find("\n" + oid + " ");
    if (at == std::string::npos)
        return {};
    // A match found after a newline points at that "\n", so it moves one character on.
    at += at ? 1 : 0;
    // On the last line without a newline, find returns npos and the substr runs to the end of the
    // dump.
    return dump.substr(at, dump.find('\n', at) - at);
}

// A switch whose configuration is locked answers noError and keeps its values; the subtree
// form keeps only the varbinds under it.
TEST(SwitchSimMisbehaviour, IgnoredSetsAnswerNoErrorAndChangeNothing) {
    const std::string contact = "1.3.6.1.2.1.1.4.0", name = "1.3.6.1.2.1.1.5.0";
    struct Case {
        Args options;
        std::string contactAfter, nameAfter;
    };
    // The three rows are: the whole SET ignored; only the varbinds under sysContact ignored, so
    // the name still changes; and no option, where both change.
    const Case cases[] = {
        {{"--misbehave", "ignore-set"}, "network operations", "qsx-5020"},
        {{"--misbehave", "ignore-set-oid", "1.3.6.1.2.1.1.4"}, "network operations", "renamed"},
        {{}, "night shift", "renamed"},
    };
    for (const auto& c : cases) {
        // The label is the option's last word, which is the misbehaviour or the subtree OID.
        SCOPED_TRACE(c.options.empty() ? "none" : c.options.back());
        SwitchSim sim;
        ASSERT_TRUE(sim.start(simImage("standalone.img"), c.options)) << sim.output();
        auto set =
            sim.run("snmpset", kV2cWrite, {contact, "s", "night shift", name, "s", "renamed"});
        // The exit code is 0 in every case, since an ignored SET still answers noError.
        EXPECT_EQ(set.exitCode, 0) << set.err;
        // -Ovq prints only the values, one per line, with strings quoted.
        EXPECT_EQ(sim.run("snmpget", kV2cRead, {"-Ovq", contact, name}).out,
                  "\"" + c.contactAfter + "\"\n\"" + c.nameAfter + "\"\n");
    }
}

// Every instance in OID order, on SIGUSR2 and again at exit with what SET changed since.
TEST(SwitchSimStateDump, WritesEveryInstanceOnSignalAndAtExit) {
    // The pid in the name keeps parallel test runs apart. The remove clears a stale dump that the
    // poll could otherwise read as fresh.
    const std::string dump = ::testing::TempDir() + "/state-dump-" + std::to_string(getpid());
    std::remove(dump.c_str());
    SwitchSim sim;
    // No link flaps and manual counters keep anything from changing on its own between the two
    // dumps. The exact comparison at the end depends on this.
    ASSERT_TRUE(sim.start(simImage("standalone.img"),
                          {"--state-dump", dump, "--link-flaps", "0", "--manual-counters"}))
        << sim.output();
    ASSERT_EQ(kill(sim.pid(), SIGUSR2), 0);
    std::string first;
    // This polls every 20 ms, for at most 2 s, until the file has content.
    for (int i = 0; i < 100 && first.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        first = fileText(dump);
    }
    EXPECT_EQ(dumpLine(first, "1.3.6.1.2.1.1.5.0"), "1.3.6.1.2.1.1.5.0 STRING \"qsx-5020\"");
    // OID order: sysDescr's group before the interfaces, which come before the vendor's.
    EXPECT_LT(first.find("1.3.6.1.2.1.1.5.0 "), first.find("1.3.6.1.2.1.2.2.1.1.1 "));
    // The leading "\n" anchors the vendor prefix to a line start.
    EXPECT_LT(first.find("1.3.6.1.2.1.2.2.1.1.1 "), first.find("\n" + kVendor + "."));

    ASSERT_EQ(sim.run("snmpset", kV2cWrite, {"1.3.6.1.2.1.1.5.0", "s", "renamed"}).exitCode, 0);
    // The second dump is written on exit, so it is read only after stop returns.
    EXPECT_EQ(sim.stop(), 0);
    const std::string last = fileText(dump);
    EXPECT_EQ(dumpLine(last, "1.3.6.1.2.1.1.5.0"), "1.3.6.1.2.1.1.5.0 STRING \"renamed\"");
    // Nothing else moved: the dumps differ by that one line.
    std::string expected = first;
    // 10 is the length of "\"qsx-5020\"" with its quotes.
    expected.replace(expected.find("\"qsx-5020\""), 10, "\"renamed\"");
    EXPECT_EQ(last, expected);
    std::remove(dump.c_str());
}

}  // namespace
}  // namespace qsxtest
