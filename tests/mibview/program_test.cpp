// The program as the launcher finds and starts it: the six module names beside the module's
// executable are links to qsx-mibview, and one of them, started with the launcher's argument
// vector and its pipe of secrets, reads its view from the agent and keeps no community or pass
// phrase in its argument list; nor does the module.
#include <gtest/gtest.h>
#include <unistd.h>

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

// The viewer on the simulated stack, in a folder of its own (boots counter, settings file).
class StartedViewer {
public:
    bool StartSwitch() {
        if (!sim_.start(qsxtest::simImage("stack.img")))
            return false;
        before_ = GetRequests();
        return true;
    }
    std::string PortSwitch() const { return "/t" + std::to_string(sim_.port()); }
    // Starts the viewer under the name MIB with the extra environment and the switches.
    bool Start(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"env", "-C", dir_.path(), "QT_QPA_PLATFORM=offscreen",
                                         "QSX_REGISTRY=" + dir_.file("registry.ini")};
        argv.insert(argv.end(), environment.begin(), environment.end());
        argv.push_back(kProgramDir + "/MIB");
        argv.insert(argv.end(), args.begin(), args.end());
        return viewer_.start(argv);
    }
    // The System Information view reads its group with one GET (after the engine discovery),
    // which counts here once it has passed the agent's security checks; each look counts too.
    bool ReadItsView() {
        for (int look = 1; look <= 100; ++look) {
            if (GetRequests() - before_ - look >= 1)
                return true;
            qsxtest::runCommand({"sleep", "0.1"});
        }
        return false;
    }
    // Its argument list as every user of the host sees it (env has become the viewer).
    std::string Arguments() const {
        return qsxtest::readFile("/proc/" + std::to_string(viewer_.pid()) + "/cmdline");
    }
    std::string Output() const { return viewer_.output(); }
    void Stop() { viewer_.stop(); }

private:
    int GetRequests() const {
        auto r = sim_.run("snmpget", qsxtest::kV2cRead, {"-Oqv", "1.3.6.1.2.1.11.15.0"});
        return std::stoi("0" + r.out);
    }
    qsxtest::SwitchSim sim_;
    qsxtest::TempDir dir_;
    qsxtest::ChildProcess viewer_;
    int before_ = 0;
};

TEST(MibViewProgram, StartedAsAModuleItReadsItsView) {
    StartedViewer viewer;
    ASSERT_TRUE(viewer.StartSwitch());
    ASSERT_TRUE(viewer.Start(
        {}, {"/I127.0.0.1", "/Rravelo", "/Wtembord", "/TMIB_Info", viewer.PortSwitch(), "/v3", "/d",
             "/m3", "/nmd5des", "/l3", "/a2", "/Amd5authpass", "/p2", "/Pdesprivpass"}));
    EXPECT_TRUE(viewer.ReadItsView()) << viewer.Output();
    // Communities and pass phrases are no longer in its argument list.
    const std::string arguments = viewer.Arguments();
    EXPECT_NE(arguments.find("/TMIB_Info"), std::string::npos);
    for (const char* secret : {"authpass", "privpass", "ravelo", "tembord"})
        EXPECT_EQ(arguments.find(secret), std::string::npos) << secret;
    EXPECT_NE(arguments.find(std::string("/R***\0", 6)), std::string::npos);
    viewer.Stop();
}

// How the launcher starts it: the communities and pass phrases wait in an inherited pipe, so
// they are on no command line at any moment, and the view is read with them. The launcher's
// empty "/m" is taken as the module takes it.
TEST(MibViewProgram, SecretsFromTheLaunchersPipeAreUsedAndNeverOnTheCommandLine) {
    StartedViewer viewer;
    ASSERT_TRUE(viewer.StartSwitch());
    int secrets[2];
    ASSERT_EQ(pipe(secrets), 0);
    const std::string held("/Rravelo\0/Wtembord\0/Amd5authpass\0/Pdesprivpass\0", 47);
    ASSERT_EQ(write(secrets[1], held.data(), held.size()), static_cast<ssize_t>(held.size()));
    close(secrets[1]);
    ASSERT_TRUE(viewer.Start({"QSX_SECRETS_FD=" + std::to_string(secrets[0])},
                             {"/I127.0.0.1", "/TMIB_Info", viewer.PortSwitch(), "/v3", "/d", "/m",
                              "/nmd5des", "/l3", "/a2", "/p2"}));
    close(secrets[0]);
    EXPECT_TRUE(viewer.ReadItsView()) << viewer.Output();
    const std::string arguments = viewer.Arguments();
    for (const char* secret : {"ravelo", "tembord", "authpass", "privpass"})
        EXPECT_EQ(arguments.find(secret), std::string::npos) << secret;
    viewer.Stop();
}

// The module itself overwrites what it was given on its command line once it has read it.
TEST(ModuleProgram, CommunitiesAndPassPhrasesLeaveItsArgumentList) {
    qsxtest::TempDir dir;
    qsxtest::ChildProcess module;
    ASSERT_TRUE(module.start({"env", "-C", dir.path(), "QT_QPA_PLATFORM=offscreen",
                              "QSX_REGISTRY=" + dir.file("registry.ini"), kProgramDir + "/qsx5020",
                              "/I127.0.0.1", "/Rsecret-read", "/Wsecret-write", "/v3", "/t9",
                              "/nuser", "/Asecret-auth", "/Psecret-priv"}));
    std::string arguments;
    for (int look = 0; look < 100; ++look) {
        arguments = qsxtest::readFile("/proc/" + std::to_string(module.pid()) + "/cmdline");
        if (arguments.find("/R***") != std::string::npos)
            break;
        qsxtest::runCommand({"sleep", "0.1"});
    }
    EXPECT_NE(arguments.find(std::string("/R***\0", 6)), std::string::npos) << arguments;
    EXPECT_NE(arguments.find(std::string("/P***\0", 6)), std::string::npos) << arguments;
    EXPECT_EQ(arguments.find("secret"), std::string::npos) << arguments;
    EXPECT_NE(arguments.find("/nuser"), std::string::npos);
    module.stop();
}

}  // namespace
