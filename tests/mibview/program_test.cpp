// The program as the launcher finds and starts it: the six module names beside the module's
// executable are links to qsx-mibview, and one of them, started with the launcher's argument
// vector, reads its view from the agent and keeps no pass phrase in its argument list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace {

const std::string kProgramDir = QSX_MIBVIEW_DIR;

TEST(MibViewProgram, TheSixModuleNamesAreLinksToTheViewer) {
    for (const char* module : {"MIB", "IFMib", "EthernetLike", "Rmon", "Bridge", "Layer3"}) {
        const std::filesystem::path link = kProgramDir + "/" + module;
        ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
        EXPECT_EQ(std::filesystem::read_symlink(link), "qsx-mibview");
    }
}

TEST(MibViewProgram, StartedAsAModuleItReadsItsView) {
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"))) << sim.output();
    auto getRequests = [&] {
        auto r = sim.run("snmpget", qsxtest::kV2cRead, {"-Oqv", "1.3.6.1.2.1.11.15.0"});
        return std::stoi("0" + r.out);
    };
    const int before = getRequests();
    qsxtest::TempDir dir;  // the working folder (boots counter) and the settings file
    qsxtest::ChildProcess viewer;
    ASSERT_TRUE(viewer.start({"env",
                              "-C",
                              dir.path(),
                              "QT_QPA_PLATFORM=offscreen",
                              "QSX_REGISTRY=" + dir.file("registry.ini"),
                              kProgramDir + "/MIB",
                              "/I127.0.0.1",
                              "/Rravelo",
                              "/Wtembord",
                              "/TMIB_Info",
                              "/t" + std::to_string(sim.port()),
                              "/v3",
                              "/d",
                              "/m3",
                              "/nmd5des",
                              "/l3",
                              "/a2",
                              "/Amd5authpass",
                              "/p2",
                              "/Pdesprivpass"}));
    // The System Information view reads its group with one GET (after the engine discovery),
    // which counts here once it has passed the agent's security checks; each look counts too.
    bool read = false;
    for (int look = 1; look <= 100 && !read; ++look) {
        read = getRequests() - before - look >= 1;
        if (!read)
            qsxtest::runCommand({"sleep", "0.1"});
    }
    EXPECT_TRUE(read) << viewer.output();
    // The pass phrases are no longer in its argument list (env has become the viewer).
    const std::string arguments =
        qsxtest::readFile("/proc/" + std::to_string(viewer.pid()) + "/cmdline");
    EXPECT_NE(arguments.find("/TMIB_Info"), std::string::npos);
    EXPECT_EQ(arguments.find("authpass"), std::string::npos);
    EXPECT_EQ(arguments.find("privpass"), std::string::npos);
    viewer.stop();
}

}  // namespace
