// The stack as the module discovers it on the running simulator: LED strings where the module
// reads them, units set by --models, and link states that follow the LEDs when a link flaps.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "tests/sim/tool_values.h"
#include "tests/support/switchsim.h"

namespace qsxtest {
namespace {

const std::string kVendor = "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER);
const std::string kUnitEntry = kVendor + ".12.11.1.9.4.1";
const std::string kLinkStatus = kVendor + ".11.70.6.2.3.1.1.5";
const std::string kIfOperStatus = "1.3.6.1.2.1.2.2.1.8";

TEST(SwitchSimStack, LedStringsAnswerWhereTheModuleReadsThem) {
    SwitchSim stack;
    ASSERT_TRUE(stack.start(simImage("stack.img"))) << stack.output();
    auto led = [&](int instance) { return kUnitEntry + ".5." + std::to_string(instance); };
    auto values = valuesOf(
        stack.run("snmpget", kV2cRead, {led(0), led(1), led(2), led(3), kUnitEntry + ".9.4"}).out);
    EXPECT_EQ(values[led(0)].size(), 2 * (3 + 2 * 27u));  // unit 1, QSX-5020
    EXPECT_EQ(values[led(1)].size(), 2 * (3 + 2 * 50u));  // unit 2, QSX-5040
    EXPECT_EQ(values[led(2)], "");                        // unit 3, empty slot
    EXPECT_EQ(values[led(3)].substr(0, 14),
              "0203010204"
              "0204");                                    // QSX-4020W: port 1 at 5
    EXPECT_EQ(values[kUnitEntry + ".9.4"], "QSX-4020W");  // other columns keyed by unit
    EXPECT_NE(stack.run("snmpget", kV2cRead, {led(4)}).out.find("No Such Instance"),
              std::string::npos);

    // Stand-alone, the module reads the device information's LED string at instance 0.
    SwitchSim standalone;
    ASSERT_TRUE(standalone.start(simImage("standalone.img"))) << standalone.output();
    const std::string deviceLeds = kVendor + ".11.70.6.2.1.1.6.0";
    values = valuesOf(standalone.run("snmpget", kV2cRead, {deviceLeds, led(0)}).out);
    EXPECT_EQ(values[deviceLeds].size(), 2 * (3 + 2 * 27u));
    EXPECT_EQ(values[deviceLeds].substr(0, 6), "020301");
}

TEST(SwitchSimStack, ModelsOptionSetsTheUnits) {
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("stack.img"), {"--models", "5010F,-,qsx-4040"})) << sim.output();
    auto values = valuesOf(sim.run("snmpwalk", kV2cRead, {kUnitEntry + ".9"}).out);
    EXPECT_EQ(values, (std::map<std::string, std::string>{{kUnitEntry + ".9.1", "QSX-5010F"},
                                                          {kUnitEntry + ".9.2", "NOT_EXIST"},
                                                          {kUnitEntry + ".9.3", "QSX-4040"}}));
    values = valuesOf(sim.run("snmpget", kV2cRead, {kUnitEntry + ".5.2", "1.3.6.1.2.1.2.1.0"}).out);
    EXPECT_EQ(values[kUnitEntry + ".5.2"].size(), 2 * (3 + 2 * 48u));
    EXPECT_EQ(values["1.3.6.1.2.1.2.1.0"], "60");  // ifNumber
}

// Unit 1 (QSX-5020) of the stack image: the ports with a link when the simulator starts and
// the medium of that link (port 22 links on its fibre side).
std::map<int, int> linkedPortsOfUnit1() {
    std::map<int, int> ports;
    for (int port = 1; port <= 24; ++port)
        if (port % 5 == 0 || port % 5 == 2 || port % 5 == 4)
            ports[port] = port == 22 ? 2 : 1;
    return ports;
}

TEST(SwitchSimStack, LinkStatusFollowsTheLedsWhenALinkFlaps) {
    SwitchSim sim;
    ASSERT_TRUE(sim.start(simImage("stack.img"), {"--link-flaps", "60"})) << sim.output();
    const auto linked = linkedPortsOfUnit1();
    // One GET reads the LED string and every link state of unit 1 at one moment.
    const std::string led = kUnitEntry + ".5.0";
    Args oids = {led};
    for (auto [port, medium] : linked) {
        oids.push_back(kLinkStatus + "." + std::to_string(port) + "." + std::to_string(medium));
        oids.push_back(kIfOperStatus + "." + std::to_string(port));
    }
    std::set<int> down, returned;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (returned.empty() && std::chrono::steady_clock::now() < deadline) {
        auto values = valuesOf(sim.run("snmpget", kV2cRead, oids).out);
        ASSERT_EQ(values[led].size(), 2 * (3 + 2 * 27u));
        for (auto [port, medium] : linked) {
            SCOPED_TRACE("port " + std::to_string(port));
            const std::string colour = values[led].substr(2 * (3 + 2 * (port - 1) + 1), 2);
            const bool dark = colour == "04";
            const std::string link =
                values[kLinkStatus + "." + std::to_string(port) + "." + std::to_string(medium)];
            EXPECT_EQ(link, dark ? "3" : "2") << "LED colour " << colour;
            EXPECT_EQ(values[kIfOperStatus + "." + std::to_string(port)], dark ? "2" : "1");
            if (dark)
                down.insert(port);
            else if (down.count(port))
                returned.insert(port);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_FALSE(down.empty());
    EXPECT_FALSE(returned.empty());
}

}  // namespace
}  // namespace qsxtest
