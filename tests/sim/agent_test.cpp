// The running simulator judged by net-snmp's own tools: the stack image read back at every
// SNMP version, errors of bad SETs, rows made and removed, state kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {
namespace {

// Vendor OIDs are built from the enterprise number that the build defines, so every expected text
// below follows that number and not a fixed prefix.
const std::string kVendor = "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER);
const std::string kModelColumn = kVendor + ".12.11.1.9.4.1.9";
const std::string kEquipmentMode = kVendor + ".12.11.1.2.0";
const std::string kSysName = "1.3.6.1.2.1.1.5.0";
const std::string kVlanStatic = "1.3.6.1.2.1.17.7.1.4.3.1";

// Varbinds printed by a tool; long hex values take several lines.
size_t countVarbinds(const std::string& text) {
    size_t count = 0;
    // Each " = " marks one varbind, and the search resumes one past the last hit, so "a = 1\nb =
    // 2\n" counts 2, while a hex value wrapped onto further lines adds nothing.
    for (size_t at = text.find(" = "); at != std::string::npos; at = text.find(" = ", at + 1))
        ++count;
    return count;
}

class StackAgent : public ::testing::Test {
protected:
    // A failed start aborts the test before any tool runs, and the simulator's output is printed
    // to show why.
    void SetUp() override { ASSERT_TRUE(sim.start(simImage("stack.img"))) << sim.output(); }

    // Only stdout is returned, which is where the tool prints version 2 exceptions such as No Such
    // Instance, so callers compare them as text; stderr is dropped. Security defaults to the v2c
    // read community.
    std::string get(const std::string& oid, const Args& security = kV2cRead) {
        return sim.run("snmpget", security, {oid}).out;
    }

    SwitchSim sim;
};

TEST_F(StackAgent, UnitTableReadsBackAtEveryVersion) {
    // The walk must match exactly: unit 3's row reads NOT_EXIST but is still listed, and nothing
    // may follow row 4.
    const std::string expected = "." + kModelColumn + ".1 = STRING: \"QSX-5020\"\n." +
                                 kModelColumn + ".2 = STRING: \"QSX-5040\"\n." + kModelColumn +
                                 ".3 = STRING: \"NOT_EXIST\"\n." + kModelColumn +
                                 ".4 = STRING: \"QSX-4020W\"\n";
    for (const Args& security : {kV1Read, kV2cRead, kV3AuthPriv}) {
        SCOPED_TRACE(security[0]);
        auto walk = sim.run("snmpwalk", security, {kModelColumn});
        EXPECT_EQ(walk.exitCode, 0) << walk.err;
        EXPECT_EQ(walk.out, expected);
        // The stack image reports equipment mode 1, while the stand-alone image further down
        // reports 2.
        EXPECT_EQ(get(kEquipmentMode, security), "." + kEquipmentMode + " = INTEGER: 1\n");
    }
}

TEST_F(StackAgent, StackObjectsHoldWhatTheModuleExpects) {
    struct Case {
        std::string oid, value;
    };
    const Case cases[] = {
        {kVendor + ".12.11.1.9.4.1.7.1", "INTEGER: 4"},       // master
        {kVendor + ".12.11.1.9.4.1.3.2", "INTEGER: 65"},      // start port of unit 2
        {kVendor + ".11.70.6.2.3.1.1.5.22.2", "INTEGER: 2"},  // combo fibre side linked
        {kVendor + ".11.70.6.2.3.1.1.5.22.1", "INTEGER: 3"},  // its copper side not
        {kVendor + ".11.70.6.2.3.1.1.4.22.2", "INTEGER: 5"},  // 1000Base-X
        {kVendor + ".11.70.6.2.1.2.4.0", "INTEGER: 3"},       // RMON enabled
        {kVendor + ".12.15.1.2.0", "INTEGER: 1"},             // rstp
        {"1.0.8802.1.1.1.1.1.1.0", "INTEGER: 2"},             // 802.1X disabled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oid);
        EXPECT_EQ(get(c.oid), "." + c.oid + " = " + c.value + "\n");
    }
    // LED strings, unit u's at u - 1: three system octets, then two per port (the QSX-4020W
    // has five system LEDs), with no zero octet, since the stack's LED column is read as a
    // display string.
    const std::pair<int, size_t> units[] = {{1, 3 + 2 * 27}, {2, 3 + 2 * 50}, {4, 5 + 2 * 26}};
    // Unit 3 is left out because the unit table lists it as NOT_EXIST; unit 4, the QSX-4020W, is
    // read at index 3.
    for (auto [unit, octets] : units) {
        std::string out = get(kVendor + ".12.11.1.9.4.1.5." + std::to_string(unit - 1));
        // The hex text after the label is spread over lines, with spaces between the octets.
        // Removing all whitespace leaves two digits per octet, so unit 1 must give 2 × (3 + 54) =
        // 114 digits.
        std::string hex =
            std::regex_replace(out.substr(out.find("Hex-STRING: ") + 12), std::regex("\\s"), "");
        EXPECT_EQ(hex.size(), 2 * octets) << out;
        // Stepping by two checks each octet on its own, so a "00" that straddles two octets does
        // not count.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            EXPECT_NE(hex.substr(i, 2), "00") << out;
    }
}

TEST_F(StackAgent, MissingObjectsAreExceptionsInV2AndNoSuchNameInV1) {
    EXPECT_NE(get(kModelColumn + ".5").find("No Such Instance"), std::string::npos);
    // Unit 3 is empty: its ports have no configuration rows.
    EXPECT_NE(get(kVendor + ".11.70.6.2.3.2.1.3.129.1").find("No Such Instance"),
              std::string::npos);
    EXPECT_NE(get(kVendor + ".99.1.0").find("No Such Object"), std::string::npos);
    // Version 1 has no per-varbind exceptions, so the whole request fails with noSuchName. sysName
    // comes first and exists, so the failed object that is named must be the second varbind.
    auto v1 = sim.run("snmpget", kV1Read, {kSysName, kModelColumn + ".5"});
    EXPECT_NE(v1.err.find("noSuchName"), std::string::npos) << v1.err;
    EXPECT_NE(v1.err.find("Failed object: ." + kModelColumn + ".5"), std::string::npos) << v1.err;
    // 2.0 lies after every OID the agent holds, so the next-request runs off the end of the view.
    auto end = sim.run("snmpgetnext", kV2cRead, {"2.0"});
    EXPECT_NE(end.out.find("No more variables left in this MIB View"), std::string::npos)
        << end.out;
}

TEST_F(StackAgent, RefusedSetNamesTheErrorAndTheVarbindAndChangesNothing) {
    struct Case {
        Args varbinds;
        const char* error;
        std::string failed;
    };
    // Where a case has two varbinds, it pairs a valid sysName write with one bad varbind. The
    // checks after the loop then show that the whole request was refused, not only the bad
    // varbind.
    const Case cases[] = {
        {{"1.3.6.1.2.1.1.1.0", "s", "other"}, "notWritable", "1.3.6.1.2.1.1.1.0"},
        {{kSysName, "s", "renamed", kEquipmentMode, "i", "9"}, "wrongValue", kEquipmentMode},
        {{kSysName, "s", "renamed", kEquipmentMode, "s", "1"}, "wrongType", kEquipmentMode},
        {{kSysName, "s", std::string(300, 'x')}, "wrongLength", kSysName},
        {{kSysName, "s", "renamed", kVendor + ".12.11.1.9.4.1.9.5", "s", "QSX-5020"},
         "noCreation",
         kVendor + ".12.11.1.9.4.1.9.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto r = sim.run("snmpset", kV2cWrite, c.varbinds);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Failed object: ." + c.failed), std::string::npos) << r.err;
    }
    // Neither the paired sysName writes nor the equipment mode took effect: the image's own values
    // remain.
    EXPECT_EQ(get(kSysName), "." + kSysName + " = STRING: \"qsx-stack\"\n");
    EXPECT_EQ(get(kEquipmentMode), "." + kEquipmentMode + " = INTEGER: 1\n");
    // The read community may not write at all, which the agent reports as noAccess.
    auto readOnly = sim.run("snmpset", kV2cRead, {kSysName, "s", "renamed"});
    EXPECT_NE(readOnly.err.find("noAccess"), std::string::npos) << readOnly.err;
}

TEST_F(StackAgent, RowStatusCreatesAndDestroysRowsInAnyVarbindOrder) {
    const std::string name = kVlanStatic + ".1.";
    const std::string status = kVlanStatic + ".5.";
    // RowStatus 4 is createAndGo. One order gives the status first and the other gives it after
    // the name, so creating the row must not depend on varbind order.
    const Args orders[] = {{status + "10", "i", "4", name + "10", "s", "lab"},
                           {name + "20", "s", "lab", status + "20", "i", "4"}};
    for (const auto& varbinds : orders) {
        // The VLAN number is the last arc of the first OID: "10" in the first order and "20" in
        // the second.
        const std::string vlan = varbinds[0].substr(varbinds[0].rfind('.') + 1);
        SCOPED_TRACE(vlan);
        auto created = sim.run("snmpset", kV2cWrite, varbinds);
        ASSERT_EQ(created.exitCode, 0) << created.err;
        EXPECT_EQ(get(status + vlan), "." + status + vlan + " = INTEGER: 1\n");
        EXPECT_EQ(get(name + vlan), "." + name + vlan + " = STRING: \"lab\"\n");
        // 6 is destroy, after which the walk must hold no instance that ends in this VLAN.
        ASSERT_EQ(sim.run("snmpset", kV2cWrite, {status + vlan, "i", "6"}).exitCode, 0);
        auto walk = sim.run("snmpwalk", kV2cRead, {kVlanStatic});
        EXPECT_EQ(walk.out.find("." + vlan + " ="), std::string::npos) << walk.out;
        // The static table has five columns, so 20 varbinds are four rows.
        EXPECT_EQ(countVarbinds(walk.out), 4 * 5u) << walk.out;  // the image's VLANs alone
    }
}

TEST_F(StackAgent, UsersAndCommunitiesGetTheirAccessAtEachSecurityLevel) {
    struct Case {
        Args security;
        bool reads, writes;
    };
    const Case cases[] = {
        {kV3AuthPriv, true, true},
        {{"-v3", "-u", "shades", "-l", "authPriv", "-a", "SHA", "-A", "shaauthpass", "-x", "DES",
          "-X", "desprivpass"},
         true,
         true},
        {{"-v3", "-u", "md5only", "-l", "authNoPriv", "-a", "MD5", "-A", "md5authpass"},
         true,
         true},
        {{"-v3", "-u", "shaonly", "-l", "authNoPriv", "-a", "SHA", "-A", "shaauthpass"},
         true,
         true},
        {{"-v3", "-u", "noauth", "-l", "noAuthNoPriv"}, true, true},
        {{"-v3", "-u", "viewer", "-l", "authPriv", "-a", "MD5", "-A", "viewerauthpass", "-x", "DES",
          "-X", "viewerprivpass"},
         true,
         false},
        {{"-v3", "-u", "md5des", "-l", "authPriv", "-a", "MD5", "-A", "wrongpassword", "-x", "DES",
          "-X", "desprivpass"},
         false,
         false},
        {{"-v3", "-u", "md5des", "-l", "noAuthNoPriv"}, false, false},
        {{"-v2c", "-c", "public"}, false, false},
    };
    for (const auto& c : cases) {
        // The trace joins arguments 2 and 4, which for v3 are the user name and the level. The
        // three-argument v2c case clamps to index 2 and prints "public public".
        SCOPED_TRACE(c.security[2] + " " + c.security[std::min<size_t>(4, c.security.size() - 1)]);
        // -t 0.5 -r 0 gives each request half a second and no retry, so a request the agent
        // ignores fails fast. Reads are judged by the value showing on stdout and writes by the
        // exit code. The set writes back the image's own sysName, so a granted write changes
        // nothing.
        EXPECT_EQ(sim.run("snmpget", c.security, {kSysName}, {"-t", "0.5", "-r", "0"})
                          .out.find("qsx-stack") != std::string::npos,
                  c.reads);
        EXPECT_EQ(
            sim.run("snmpset", c.security, {kSysName, "s", "qsx-stack"}, {"-t", "0.5", "-r", "0"})
                    .exitCode == 0,
            c.writes);
    }
}

TEST_F(StackAgent, SnmpGroupCountsTheMessagesTheAgentHandles) {
    // Reads a counter of the SNMP group by its arc, giving -1 when the answer holds no Counter32,
    // so a missing counter fails the ASSERT below.
    auto counter = [&](int arc) {
        std::string out = get("1.3.6.1.2.1.11." + std::to_string(arc) + ".0");
        size_t colon = out.find("Counter32: ");
        return colon == std::string::npos ? -1LL : std::stoll(out.substr(colon + 11));
    };
    const long long getNexts = counter(16), sets = counter(17), badCommunities = counter(4);
    ASSERT_GE(getNexts, 0);
    // A walk of four rows asks five times: the fifth answer leaves the column.
    ASSERT_EQ(sim.run("snmpwalk", kV2cRead, {kModelColumn}).exitCode, 0);
    EXPECT_EQ(counter(16), getNexts + 5);
    ASSERT_EQ(sim.run("snmpset", kV2cWrite, {kSysName, "s", "qsx-stack"}).exitCode, 0);
    EXPECT_EQ(counter(17), sets + 1);
    // "public" reads nothing from this agent, as the last access case shows, so the result is
    // ignored. The short timeout keeps the wait brief, and only the bad-community counter must
    // rise.
    sim.run("snmpget", {"-v2c", "-c", "public"}, {kSysName}, {"-t", "0.3", "-r", "0"});
    EXPECT_GT(counter(4), badCommunities);
    // snmpEnableAuthenTraps: disabled, and writable with enabled(1) or disabled(2) only.
    const std::string authenTraps = "1.3.6.1.2.1.11.30.0";
    EXPECT_EQ(get(authenTraps), "." + authenTraps + " = INTEGER: 2\n");
    EXPECT_EQ(sim.run("snmpset", kV2cWrite, {authenTraps, "i", "1"}).exitCode, 0);
    EXPECT_NE(sim.run("snmpset", kV2cWrite, {authenTraps, "i", "3"}).err.find("wrongValue"),
              std::string::npos);
    // The refused value 3 left in place the enabled(1) that was written just before it.
    EXPECT_EQ(get(authenTraps), "." + authenTraps + " = INTEGER: 1\n");
}

TEST(SwitchSimState, ChangesSurviveARestart) {
    TempDir dir;
    const std::string state = dir.file("sim.state");
    {
        SwitchSim sim;
        ASSERT_TRUE(sim.start(simImage("stack.img"), {"--state", state})) << sim.output();
        // One request renames the switch, creates VLAN 30 and destroys VLAN 1, so all three kinds
        // of change must reach the state file.
        ASSERT_EQ(sim.run("snmpset", kV2cWrite,
                          {kSysName, "s", "kept", kVlanStatic + ".5.30", "i", "4",
                           kVlanStatic + ".1.30", "s", "v30", kVlanStatic + ".5.1", "i", "6"})
                      .exitCode,
                  0);
        EXPECT_EQ(sim.stop(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(state + ".new"));
    SwitchSim again;
    ASSERT_TRUE(again.start(simImage("stack.img"), {"--state", state})) << again.output();
    EXPECT_EQ(again.run("snmpget", kV2cRead, {kSysName}).out,
              "." + kSysName + " = STRING: \"kept\"\n");
    auto walk = again.run("snmpwalk", kV2cRead, {kVlanStatic + ".1"});
    // VLAN 1 was destroyed before the restart and must not come back from the image.
    EXPECT_EQ(walk.out.find(kVlanStatic + ".1.1 ="), std::string::npos) << walk.out;
    EXPECT_NE(walk.out.find(kVlanStatic + ".1.30 = STRING: \"v30\"\n"), std::string::npos)
        << walk.out;
    // The current VLANs follow the static ones kept in the state.
    const std::string currentStatus = "1.3.6.1.2.1.17.7.1.4.2.1.6.0.";
    // VLAN 1, destroyed, must have no current row, and VLAN 30, created, must read status 2.
    auto current = again.run("snmpget", kV2cRead, {currentStatus + "1", currentStatus + "30"});
    EXPECT_NE(current.out.find(currentStatus + "1 = No Such Instance"), std::string::npos)
        << current.out;
    EXPECT_NE(current.out.find(currentStatus + "30 = INTEGER: 2"), std::string::npos)
        << current.out;
}

TEST(SwitchSimImage, StandaloneIsOneQsx5020WithEquipmentModeDisabled) {
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("standalone.img"))) << sim.output();
    // Here equipment mode is 2, not the stack image's 1; the unit table has one row; and the LED
    // string is read from a different object than the stack's LED column.
    EXPECT_EQ(sim.run("snmpget", kV2cRead, {kEquipmentMode}).out,
              "." + kEquipmentMode + " = INTEGER: 2\n");
    EXPECT_EQ(sim.run("snmpwalk", kV2cRead, {kModelColumn}).out,
              "." + kModelColumn + ".1 = STRING: \"QSX-5020\"\n");
    auto led = sim.run("snmpget", kV2cRead, {kVendor + ".11.70.6.2.1.1.6.0"});
    EXPECT_NE(led.out.find("Hex-STRING: "), std::string::npos) << led.out;
}

TEST(SwitchSimStart, RefusesMalformedImagesAndRemoteAddressesWithAMessage) {
    TempDir dir;
    writeFile(dir.file("bad.img"),
              "1.3.6.1.2.1.1.5.0 STRING \"ok\"\n1.3.6.1.2.1.1.7.0 INTEGER seven\n");
    auto bad =
        runCommand({QSX_SWITCHSIM, "--listen", "127.0.0.1:1161", "--image", dir.file("bad.img")},
                   std::chrono::seconds(10));
    // A bad image ends with exit code 1, while a non-loopback address given without --allow-remote
    // ends with 2.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "qsx-switchsim: " + dir.file("bad.img") + ":2: bad number 'seven'\n");
    auto remote = runCommand({QSX_SWITCHSIM, "--listen", "192.0.2.1:1161", "--image",
                              simImage("stack.img"), "--user", "eve MD5 evesecret1"},
                             std::chrono::seconds(10));
    EXPECT_EQ(remote.exitCode, 2);
    EXPECT_NE(remote.err.find("192.0.2.1 is not a loopback address"), std::string::npos)
        << remote.err;
    // The secret given with --user must not be echoed in the error text.
    EXPECT_EQ(remote.err.find("evesecret1"), std::string::npos);
}

TEST(SwitchSimStart, SaysWhyItCannotListen) {
    SwitchSim first;
    ASSERT_TRUE(first.start(simImage("standalone.img"))) << first.output();
    struct Case {
        Args listen;
        std::string message;
    };
    // The first simulator already holds its peer address, so a second one on that address must
    // fail with address in use.
    const Case cases[] = {
        {{"--listen", first.peer()}, "cannot listen on " + first.peer() + ": address in use\n"},
        // 192.0.2.1 (documentation) belongs to no interface here: nothing is sent.
        {{"--listen", "192.0.2.1:1161", "--allow-remote"},
         "cannot listen on 192.0.2.1:1161: address not available on this host\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Args argv = {QSX_SWITCHSIM, "--image", simImage("standalone.img")};
        argv.insert(argv.end(), c.listen.begin(), c.listen.end());
        auto result = runCommand(argv, std::chrono::seconds(10));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "qsx-switchsim: " + c.message);
        EXPECT_EQ(result.out.find("ready"), std::string::npos);
    }
    auto unrecorded = runCommand({QSX_SWITCHSIM, "--listen", "127.0.0.1:1161", "--image",
                                  simImage("standalone.img"), "--record-sets", "/nonexistent/sets"},
                                 std::chrono::seconds(10));
    // A --record-sets file that cannot be opened for appending stops the start with exit code 1,
    // and the message names the path.
    EXPECT_EQ(unrecorded.exitCode, 1);
    EXPECT_EQ(unrecorded.err, "qsx-switchsim: /nonexistent/sets: cannot be opened for appending\n");
}

}  // namespace
}  // namespace qsxtest
