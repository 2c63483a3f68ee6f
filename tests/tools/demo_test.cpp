// scripts/demo.sh, the README's way to see the module: without a display it runs the module
// under Xvfb against the simulated stack and leaves two pictures of the main window; when the
// switch cannot start it says why.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "tests/support/snmpd_agent.h"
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

// Each run keeps its files and pictures in a folder of its own, so runs in parallel do not share
// the simulator's log.
Args demo(int port, const qsxtest::TempDir& dir) {
    return {"env",
            "-u",
            "DISPLAY",
            "-u",
            "WAYLAND_DISPLAY",
            "PORT=" + std::to_string(port),
            "BUILD_DIR=" QSX_BUILD_DIR,
            "DEMO_DIR=" + dir.path(),
            "bash",
            QSX_SOURCE_DIR "/scripts/demo.sh"};
}

TEST(Demo, RunsTheModuleHeadlessAndLeavesPicturesOfItsWindow) {
    const int port = qsxtest::freeUdpPort();
    qsxtest::TempDir dir;
    auto result = qsxtest::runCommand(demo(port, dir), std::chrono::seconds(150));
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    std::smatch shot;
    ASSERT_TRUE(
        std::regex_search(result.out, shot, std::regex("main window: (\\S+\\.png) (\\S+\\.png)")))
        << result.out;
    EXPECT_GT(std::filesystem::file_size(shot[1].str()), 1000u);
    EXPECT_GT(std::filesystem::file_size(shot[2].str()), 1000u);
    EXPECT_TRUE(udpPortIsFree(port)) << "the simulator outlived the script";
}

TEST(Demo, FailsWithTheReasonWhenTheSwitchCannotStart) {
    qsxtest::SwitchSim holder;
    ASSERT_TRUE(holder.start(qsxtest::simImage("standalone.img"))) << holder.output();
    qsxtest::TempDir dir;
    auto result = qsxtest::runCommand(demo(holder.port(), dir), std::chrono::seconds(20));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("did not start"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("address in use"), std::string::npos) << result.err;
}

}  // namespace
