// The sibling launcher: the program it finds and the argument vector it builds, under the
// maker's console, under OpenView and with neither, at v2c and v3; captured, never run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "generic/main_window_state.h"
#include "platform/program_start.h"
#include "shell/launcher.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::platform;
using namespace qsx::generic;
using namespace qsx::shell;

namespace {

// Stands in for the real program start while it lives: the constructor installs it and the
// destructor uninstalls it. `start` records the program and its arguments and reports success, so
// nothing is run.
class RecordingStarter : public ProgramStarter {
public:
    RecordingStarter() { install(this); }
    ~RecordingStarter() override { install(nullptr); }
    bool start(const std::string& p, const std::vector<std::string>& a) override {
        program = p;
        arguments = a;
        return true;
    }
    std::string program;
    std::vector<std::string> arguments;
};

// Settings-file sections written into the temporary registry file. The second section is completed
// per case with a path, or with nothing after `OV_PATH=`.
constexpr char kConsoleKey[] =
    "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\orlenta51.exe]\n";
constexpr char kOpenViewKey[] = "[SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=";

// Session parameters with address and both communities. Each case passes its SNMP version
// separately as an `NxVersion`.
qsx::snmp::LaunchParameters v2c() {
    qsx::snmp::LaunchParameters lp;
    lp.deviceAddress = "10.90.90.90";
    lp.readCommunity = "ravelo";
    lp.writeCommunity = "tembord";
    lp.version = "1";
    return lp;
}

// One launch: the registry contents, the tag passed as the module's selector, the parameters and
// version, and the expected program, argument vector and status text.
struct Case {
    const char* name;
    std::string registry;
    const char* tag;
    qsx::snmp::LaunchParameters params;
    NxVersion version;
    std::string program;
    std::vector<std::string> arguments;
    std::string status;
};

std::vector<Case> cases() {
    // v3 starts from the v2c parameters, so the first three arguments stay the same. Only fields
    // marked as given, with a level, a protocol and a pass phrase, are expected to be passed.
    qsx::snmp::LaunchParameters v3 = v2c();
    v3.version = "3";
    v3.port = "161";
    v3.securityModel = "3";
    v3.securityName = "admin";
    v3.securityLevel = "3";
    v3.levelGiven = true;
    v3.authProtocol = "2";
    v3.authProtocolGiven = true;
    v3.authPassword = "md5authpass";
    v3.authPasswordGiven = true;
    // Every expected vector starts with the address and the read and write communities, as `/I`,
    // `/R` and `/W`. `with` appends the case's own arguments after them.
    const std::vector<std::string> common = {"/I10.90.90.90", "/Rravelo", "/Wtembord"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = common;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The program is the tag's name before the underscore when no module path applies:
    // `/TLayer3_OSPF` gives `Layer3` and `/TRmon_History` gives `Rmon`. Only a tag the platform
    // path has a module for runs that module's executable under the path. An empty path gives a
    // file-path error, and a missing key gives `No Path!`.
    return {
        {"console, v2c", kConsoleKey, "/TMIB_IFTable", v2c(), version2c, "MIB",
         with({"/TMIB_IFTable"}), ""},
        {"OpenView module", std::string(kOpenViewKey) + "/opt/OV\n",
         "/TEthernetLike_dot3StatsTable", v2c(), version2c,
         "/opt/OV/karvel_ems/QSX5020/EthernetLike.EXE", with({"/TEthernetLike_dot3StatsTable"}),
         ""},
        {"OpenView, not one of its modules", std::string(kOpenViewKey) + "/opt/OV\n",
         "/TLayer3_OSPF", v2c(), version2c, "Layer3", with({"/TLayer3_OSPF"}), ""},
        {"OpenView without a path", std::string(kOpenViewKey) + "\n", "/TRmon_History", v2c(),
         version2c, "Rmon", with({"/TRmon_History"}), "OpenView : File Path Error!"},
        {"no console", "", "/TBridge_Port", v2c(), version2c, "Bridge", with({"/TBridge_Port"}),
         "No Path!"},
        // v3 from the switches: level, protocol and pass phrase follow; no context name.
        {"v3", kConsoleKey, "/TMIB_Info", v3, version3, "MIB",
         with(
             {"/TMIB_Info", "/t161", "/v3", "/d", "/m3", "/nadmin", "/l3", "/a2", "/Amd5authpass"}),
         ""},
    };
}

// The registry file is rewritten before each case, so no case sees another case's settings.
TEST(Launcher, BuildsTheCommandLineThePartsDescribe) {
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        qsxtest::writeFile(dir.file("registry.ini"), c.registry);
        const LaunchCommand cmd = BuildLaunchCommand(c.tag, c.params, c.version);
        EXPECT_EQ(cmd.program, c.program);
        EXPECT_EQ(cmd.arguments, c.arguments);
        EXPECT_EQ(cmd.status, c.status);
    }
}

TEST(Launcher, StartsTheSiblingAndTellsWithoutCredentials) {
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    // An empty settings file makes the launch fall back to the short program name and report `No
    // Path!`.
    qsxtest::writeFile(dir.file("registry.ini"), "");
    std::string shown;
    // The report hook is replaced to capture the text the user would see. The check below makes
    // sure the read community does not appear in it.
    AppState().report = [&](const std::string& text, ReportLevel) { shown = text; };
    RecordingStarter starter;
    LaunchModule("/TMIB_ARP", v2c());
    EXPECT_EQ(starter.program, "MIB");
    EXPECT_EQ(starter.arguments.back(), "/TMIB_ARP");
    EXPECT_EQ(shown, "No Path! Starting MIB /TMIB_ARP ...");
    EXPECT_EQ(shown.find("ravelo"), std::string::npos);
    // The hook is cleared, so later code does not call into a lambda whose captured `shown` is
    // gone.
    AppState().report = nullptr;
}

}  // namespace
