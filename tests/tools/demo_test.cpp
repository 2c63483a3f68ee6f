// scripts/demo.sh: it waits for the simulated switch, reads the unit table, says how to stop,
// and fails with the simulator's reason when the switch cannot start.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/switchsim.h"

namespace {

using qsxtest::Args;

bool udpPortIsFree(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    bool free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return free;
}

Args demo(int port) {
    return {"env", "PORT=" + std::to_string(port), "BUILD_DIR=" QSX_BUILD_DIR, "bash",
            QSX_SOURCE_DIR "/scripts/demo.sh"};
}

TEST(Demo, ReadsTheUnitTableAndStopsTheSwitchWithItself) {
    qsxtest::ChildProcess script;
    const int port = qsxtest::freeUdpPort();
    ASSERT_TRUE(script.start(demo(port)));
    ASSERT_TRUE(script.waitForOutput("Press Ctrl-C", std::chrono::seconds(20))) << script.output();
    EXPECT_NE(script.output().find("QSX-4020W"), std::string::npos) << script.output();
    script.stop();
    EXPECT_TRUE(udpPortIsFree(port)) << "the simulator outlived the script";
}

TEST(Demo, FailsWithTheReasonWhenTheSwitchCannotStart) {
    qsxtest::SwitchSim holder;
    ASSERT_TRUE(holder.start(qsxtest::simImage("standalone.img"))) << holder.output();
    auto result = qsxtest::runCommand(demo(holder.port()), std::chrono::seconds(20));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("did not start"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("address in use"), std::string::npos) << result.err;
}

}  // namespace
