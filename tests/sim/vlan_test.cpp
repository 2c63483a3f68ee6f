// VLANs on the running simulator through net-snmp's tools: the static VLAN table with its row
// status, the current table that follows it, PVIDs, the switch's own VLAN tables, and the SET
// requests recorded as they arrived.
#include <gtest/gtest.h>

#include "tests/sim/tool_values.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {
namespace {

using Values = std::map<std::string, std::string>;

const std::string kVendor = "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER);
// Static rows are keyed by VLAN ID alone; current rows by a leading 0 and then the VLAN ID, as the
// .0.<vid> instances below show.
const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
const std::string kCurrent = "1.3.6.1.2.1.17.7.1.4.2.1";
const std::string kNumVlans = "1.3.6.1.2.1.17.7.1.1.4.0";
const std::string kNumDeletes = "1.3.6.1.2.1.17.7.1.4.1.0";
const std::string kPortVlan = "1.3.6.1.2.1.17.7.1.4.5.1";
// The protocol and double VLAN tables are keyed by VLAN ID, and the guest VLAN entry by instance
// 0.
const std::string kProtocolVlan = kVendor + ".12.16.1.1.1";
const std::string kGuestVlan = kVendor + ".12.30.1";
const std::string kDoubleVlan = kVendor + ".12.28.3.1.1";

// A 96-octet PortList in hex with the given port indices.
std::string portList(const std::vector<int>& ports) {
    // Port p sets bit 0x80 >> ((p - 1) % 8) of octet (p - 1) / 8. Port 1 is thus the top bit of
    // octet 0 and port 65 the top bit of octet 8, and ports {1, 2} start the string with C0. p
    // must lie in 1..768 to stay inside 96 octets.
    std::string octets(96, '\0');
    for (int p : ports)
        octets[static_cast<size_t>(p - 1) / 8] |= static_cast<char>(0x80 >> ((p - 1) % 8));
    // Two upper-case digits per octet give 192 characters, compared with the hex values read back.
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : octets) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// Gives count consecutive ports from first; a count of zero or less gives none.
std::vector<int> range(int first, int count) {
    std::vector<int> ports;
    for (int p = first; p < first + count; ++p)
        ports.push_back(p);
    return ports;
}

// Each test starts its own simulator on the stack image, recording SETs to a file in its temporary
// directory.
class VlanAgent : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed start stops the test and prints the simulator's output.
        ASSERT_TRUE(sim.start(simImage("stack.img"), {"--record-sets", records()})) << sim.output();
    }

    std::string records() const { return dir.file("sets"); }
    // SETs use the write community; the result keeps the exit code and error text that the refusal
    // checks read.
    CommandResult set(const Args& varbinds) { return sim.run("snmpset", kV2cWrite, varbinds); }
    Values get(const Args& oids) { return valuesOf(sim.run("snmpget", kV2cRead, oids).out); }
    Values walk(const std::string& oid) {
        return valuesOf(sim.run("snmpbulkwalk", kV2cRead, {oid}).out);
    }
    // An OID missing from the output yields an empty string, since map operator[] inserts one.
    std::string value(const std::string& oid) { return get({oid})[oid]; }

    TempDir dir;
    SwitchSim sim;
};

// VLAN 300 is notInService (2), so it is absent from the current table, and the VLAN count of 3
// covers only the active 1, 100 and 200.
TEST_F(VlanAgent, ShippedVlansAreCurrentWhileActive) {
    EXPECT_EQ(walk(kStatic + ".5"), (Values{{kStatic + ".5.1", "1"},
                                            {kStatic + ".5.100", "1"},
                                            {kStatic + ".5.200", "1"},
                                            {kStatic + ".5.300", "2"}}));
    EXPECT_EQ(walk(kCurrent + ".6"), (Values{{kCurrent + ".6.0.1", "2"},
                                             {kCurrent + ".6.0.100", "2"},
                                             {kCurrent + ".6.0.200", "2"}}));
    EXPECT_EQ(value(kNumVlans), "3");
    // VLAN 1 holds every port of units 1, 2 and 4, untagged.
    std::vector<int> all = range(1, 27);
    // Ports are numbered in blocks of 64 per unit: unit 2 starts at 65 and unit 4 at 193, while
    // unit 3 is empty and adds nothing.
    for (int p : range(65, 50))
        all.push_back(p);
    for (int p : range(193, 26))
        all.push_back(p);
    auto values = get({kStatic + ".2.1", kStatic + ".4.1", kCurrent + ".4.0.1"});
    EXPECT_EQ(values[kStatic + ".2.1"], portList(all));
    EXPECT_EQ(values[kStatic + ".4.1"], portList(all));
    EXPECT_EQ(values[kCurrent + ".4.0.1"], portList(all));
}

TEST_F(VlanAgent, CurrentTableFollowsTheStaticTable) {
    const std::string egress = portList({1, 2, 65}), untagged = portList({1});
    // createAndGo of VLAN 10 with name, egress and untagged ports in one request.
    ASSERT_EQ(set({kStatic + ".5.10", "i", "4", kStatic + ".1.10", "s", "lab", kStatic + ".2.10",
                   "x", egress, kStatic + ".4.10", "x", untagged})
                  .exitCode,
              0);
    auto values = get({kCurrent + ".3.0.10", kCurrent + ".4.0.10", kCurrent + ".5.0.10",
                       kCurrent + ".6.0.10", kNumVlans});
    // VLAN 10 is current at once with the written port lists, and the count goes from 3 to 4.
    EXPECT_EQ(values, (Values{{kCurrent + ".3.0.10", "10"},
                              {kCurrent + ".4.0.10", egress},
                              {kCurrent + ".5.0.10", untagged},
                              {kCurrent + ".6.0.10", "2"},
                              {kNumVlans, "4"}}));
    // Port lists written to an active VLAN show in the current table at once.
    ASSERT_EQ(set({kStatic + ".5.10", "i", "1", kStatic + ".2.10", "x", portList({5})}).exitCode,
              0);
    EXPECT_EQ(value(kCurrent + ".4.0.10"), portList({5}));

    // A VLAN waiting to be activated is not current until it is active, nor after.
    ASSERT_EQ(set({kStatic + ".5.11", "i", "5"}).exitCode, 0);
    // createAndWait gives notInService rather than notReady because no column is required.
    EXPECT_EQ(value(kStatic + ".5.11"), "2");  // notInService: every column has a default
    EXPECT_EQ(value(kCurrent + ".6.0.11"), "noSuchInstance");
    ASSERT_EQ(set({kStatic + ".5.11", "i", "1"}).exitCode, 0);
    // Activating VLAN 11 makes it current and raises the count to 5.
    EXPECT_EQ(get({kCurrent + ".6.0.11", kNumVlans}),
              (Values{{kCurrent + ".6.0.11", "2"}, {kNumVlans, "5"}}));
    // VLAN 11 leaves the current table by going notInService and VLAN 10 by being destroyed; the
    // VLAN count falls back to 3 and the delete counter reads 2.
    ASSERT_EQ(set({kStatic + ".5.11", "i", "2"}).exitCode, 0);
    ASSERT_EQ(set({kStatic + ".5.10", "i", "6"}).exitCode, 0);
    EXPECT_EQ(walk(kCurrent + ".6"), (Values{{kCurrent + ".6.0.1", "2"},
                                             {kCurrent + ".6.0.100", "2"},
                                             {kCurrent + ".6.0.200", "2"}}));
    EXPECT_EQ(get({kNumVlans, kNumDeletes}), (Values{{kNumVlans, "3"}, {kNumDeletes, "2"}}));
}

TEST_F(VlanAgent, RefusedVlanSetsChangeNothing) {
    struct Case {
        Args varbinds;
        const char* error;
    };
    // IDs 4095 and 0 lie outside the VLAN IDs. portList({}) plus "00" is 97 octets, one over 96.
    // PVIDs 0 and 4095 are out of range. A protocol VLAN with a name but column 3 set to 9 is
    // wrongValue.
    const Case cases[] = {
        {{kStatic + ".5.4095", "i", "4"}, "noCreation"},  // beyond the VLAN IDs
        {{kStatic + ".5.0", "i", "4"}, "noCreation"},
        {{kStatic + ".5.100", "i", "4"}, "inconsistentValue"},  // exists already
        {{kStatic + ".5.12", "i", "4", kStatic + ".2.12", "x", portList({}) + "00"}, "wrongLength"},
        {{kStatic + ".5.12", "i", "3"}, "wrongValue"},        // notReady is never written
        {{kStatic + ".1.12", "s", "x"}, "inconsistentName"},  // a column of no row
        {{kPortVlan + ".1.2", "u", "0"}, "wrongValue"},
        {{kPortVlan + ".1.2", "u", "4095"}, "wrongValue"},
        {{kPortVlan + ".2.2", "i", "3"}, "wrongValue"},
        {{kProtocolVlan + ".7.400", "i", "4"}, "inconsistentValue"},  // no name
        {{kProtocolVlan + ".7.400", "i", "4", kProtocolVlan + ".2.400", "s", "p",
          kProtocolVlan + ".3.400", "i", "9"},
         "wrongValue"},
        {{kDoubleVlan + ".6.100", "x", "00"}, "notWritable"},
        {{kDoubleVlan + ".3.100", "x", "810000"}, "wrongLength"},
        {{kVendor + ".12.28.1.1.0", "i", "1"}, "wrongValue"},
        {{kGuestVlan + ".3.0", "i", "3"}, "wrongValue"},
    };
    // Snapshot of the whole 1.3.6.1.2.1.17.7 subtree, which must be unchanged after every refused
    // SET.
    const Values before = walk("1.3.6.1.2.1.17.7");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.varbinds[0]);
        auto result = set(c.varbinds);
        EXPECT_NE(result.exitCode, 0);
        // snmpset exits non-zero on refusal and names the error on its error output.
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    EXPECT_EQ(walk("1.3.6.1.2.1.17.7"), before);
}

TEST_F(VlanAgent, PortVlanTableHasAPvidForEveryPort) {
    // One PVID row per port: 27 + 50 + 26 = 103 for units 1, 2 and 4.
    EXPECT_EQ(walk(kPortVlan + ".1").size(), 27u + 50u + 26u);
    ASSERT_EQ(set({kPortVlan + ".1.66", "u", "100", kPortVlan + ".3.66", "i", "1"}).exitCode, 0);
    EXPECT_EQ(get({kPortVlan + ".1.66", kPortVlan + ".3.66"}),
              (Values{{kPortVlan + ".1.66", "100"}, {kPortVlan + ".3.66", "1"}}));
}

TEST_F(VlanAgent, SwitchVlanTablesCreateDeleteAndClear) {
    EXPECT_EQ(walk(kProtocolVlan + ".2"), (Values{{kProtocolVlan + ".2.100", "servers-ip"},
                                                  {kProtocolVlan + ".2.200", "voice-v6"},
                                                  {kProtocolVlan + ".2.300", "lab-custom"}}));
    // A new protocol VLAN gets the defaults of what the SET leaves out.
    ASSERT_EQ(
        set({kProtocolVlan + ".7.400", "i", "4", kProtocolVlan + ".2.400", "s", "new"}).exitCode,
        0);
    // Reads the given columns of one row in one GET and returns them in column order; a column
    // missing from the output comes back empty.
    auto row = [&](const std::string& entry, const std::string& index, std::vector<int> columns) {
        Args oids;
        for (int c : columns)
            oids.push_back(entry + "." + std::to_string(c) + "." + index);
        Values values = get(oids);
        std::vector<std::string> in;
        for (const auto& oid : oids)
            in.push_back(values[oid]);
        return in;
    };
    // Only name and status were written, so columns 3 to 6 read back their defaults.
    EXPECT_EQ(row(kProtocolVlan, "400", {2, 3, 4, 5, 6, 7}),
              (std::vector<std::string>{"new", "1", "2", "0", "1", "1"}));
    ASSERT_EQ(set({kProtocolVlan + ".7.300", "i", "6"}).exitCode, 0);
    // Destroying 300 leaves the rows of 100, 200 and 400.
    EXPECT_EQ(walk(kProtocolVlan + ".7").size(), 3u);

    ASSERT_EQ(set({kDoubleVlan + ".9.400", "i", "4", kDoubleVlan + ".2.400", "s", "cust-d",
                   kDoubleVlan + ".4.400", "x", portList({26})})
                  .exitCode,
              0);
    // Columns 3, 5 and 6 were not written and read back their defaults.
    EXPECT_EQ(row(kDoubleVlan, "400", {2, 3, 4, 5, 6, 9}),
              (std::vector<std::string>{"cust-d", "8100", portList({26}), portList({}),
                                        portList({}), "1"}));

    // Starting the guest VLAN's delete clears it and returns the state to none.
    EXPECT_EQ(row(kGuestVlan, "0", {1, 2, 3}),
              (std::vector<std::string>{"guest", portList({9, 10, 11, 12}), "1"}));
    // Writing 2 to the guest VLAN's state column clears its name and ports, and the state reads 1
    // again.
    ASSERT_EQ(set({kGuestVlan + ".3.0", "i", "2"}).exitCode, 0);
    EXPECT_EQ(row(kGuestVlan, "0", {1, 2, 3}), (std::vector<std::string>{"", portList({}), "1"}));
}

// Every SET that reaches the simulator is recorded, refused or not; strings are recorded as HEX
// octets and other types by type name.
TEST_F(VlanAgent, RecordSetsWritesEverySetAsItArrived) {
    set({kStatic + ".5.10", "i", "4", kStatic + ".1.10", "s", "lab", kStatic + ".2.10", "x",
         "C000"});
    set({kStatic + ".5.4095", "i", "4"});  // refused, recorded all the same
    // Sent with the read community, refused for lack of write access yet recorded as the third
    // entry; the GET that follows is not recorded.
    sim.run("snmpset", kV2cRead, {"1.3.6.1.2.1.1.5.0", "s", "x"});  // no write access
    sim.run("snmpget", kV2cRead, {"1.3.6.1.2.1.1.5.0"});            // not a SET
    // An SNMPv1 SET whose type letters become the recorded types; the empty string is recorded as
    // empty HEX.
    sim.run("snmpset", kV1Read,
            {"1.3.6.1.2.1.1.5.0", "a", "10.0.0.1", "1.3.6.1.2.1.1.6.0", "o", "1.3.6.1",
             "1.3.6.1.2.1.1.7.0", "t", "7", "1.3.6.1.2.1.1.4.0", "u", "8", "1.3.6.1.2.1.1.3.0", "s",
             ""});
    // Read while the simulator runs: every line is written out at once.
    const std::vector<RecordedSet> expected = {
        {{kStatic + ".5.10", "INTEGER", "4"},
         {kStatic + ".1.10", "HEX", "6C6162"},
         {kStatic + ".2.10", "HEX", "C000"}},
        {{kStatic + ".5.4095", "INTEGER", "4"}},
        {{"1.3.6.1.2.1.1.5.0", "HEX", "78"}},
        {{"1.3.6.1.2.1.1.5.0", "IpAddress", "10.0.0.1"},
         {"1.3.6.1.2.1.1.6.0", "OID", "1.3.6.1"},
         {"1.3.6.1.2.1.1.7.0", "TimeTicks", "7"},
         {"1.3.6.1.2.1.1.4.0", "Gauge32", "8"},
         {"1.3.6.1.2.1.1.3.0", "HEX", ""}},
    };
    // Read while the simulator still runs.
    EXPECT_EQ(recordedSets(records()), expected);
}

}  // namespace
}  // namespace qsxtest
