/*
 * Drives ApplyArguments and ParseStartupParameters with argument lists, per-device configuration
 * files and a registry file, all in a temporary directory, then checks the session globals and the
 * LaunchParameters texts and flags they fill. SetUp points QSX_REGISTRY at a file in that
 * directory and resets the session settings, so each test starts from the same values. The loops
 * over cases reset again and delete the device file before each case, because both would otherwise
 * carry over. Refused input is checked by the whole exception text, which names either the switch
 * or the file and key. TearDown resets the catalogues that the registry test expects to be filled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "snmp/catalogues.h"
#include "snmp/settings.h"
#include "snmp/startup_parameters.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;

namespace {

// Values a case expects afterwards in SessionDevice and SessionSecurity. The level defaults to 1,
// which every case expects unless a v3 file sets it; even /l3 after /v1 leaves it at 1.
struct Expect {
    std::string address;
    int version;
    int port;
    std::string read, write;
    int level = 1;
};

// The name is streamed into every failed expectation, so a failure shows which case it came from.
struct Case {
    const char* name;
    const char* cfg;  // content of 10.0.0.1.cfg, or null for none
    std::vector<std::string> args;
    Expect expect;
};

// A v3 device file written in other letter cases and with spaces around values, so both must be
// tolerated. Its SecurityLevel=2 arrives as level 3, and AuthProtocol and PrivProtocol 1 arrive as
// authMD5 and privDES, because the file counts from 0 where the switches count from 1.
constexpr char kV3File[] =
    "[program information]\n"
    "agentport = 1161\nVERSION= 3 \nSecurityModel=3\nSecurityLevel=2\n"
    "SecurityName=admin\nAuthProtocol=1\nPrivProtocol=1\nAuthPassword=authpass1\n"
    "PrivPassword=privpass1\nContextName=ctx\n";

class StartupParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registry reads and any key that startup creates stay in this test's directory; the file
        // does not exist until a test writes it.
        setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
        ResetSessionSettings();
    }
    void TearDown() override { ResetCatalogues(); }
    qsxtest::TempDir dir;
};

TEST_F(StartupParametersTest, SwitchesAndConfigurationFile) {
    // The switches are applied in order, and the file is read again before each switch that
    // follows /I. In the first file case, /v1 sets 1, the file resets 3 before /Rpub is applied,
    // and the result is 3. In the second case, /v1 comes last and wins. A port switch counts only
    // after the version switch. Port 70000 wraps to 70000 − 65536 = 4464. An argument holding /I
    // is taken as the address switch, and its leading /Rxx sets no community.
    const Case cases[] = {
        {"communities only",
         nullptr,
         {"/I10.0.0.1", "/Rpub", "/Wpriv"},
         {"10.0.0.1", 0, 161, "pub", "priv"}},
        {"version then port",
         nullptr,
         {"/I10.0.0.1", "/v3", "/t1161"},
         {"10.0.0.1", 3, 1161, "ravelo", "tembord"}},
        {"port before version is ignored",
         nullptr,
         {"/I10.0.0.1", "/t1161", "/v3"},
         {"10.0.0.1", 3, 161, "ravelo", "tembord"}},
        {"address switch anywhere in an argument",
         nullptr,
         {"/Rxx/I10.9.9.9"},
         {"10.9.9.9", 0, 161, "ravelo", "tembord"}},
        {"version 1 switch",
         nullptr,
         {"/I10.0.0.1", "/v1", "/l3"},
         {"10.0.0.1", 1, 161, "ravelo", "tembord"}},
        {"file applied before each later switch",
         kV3File,
         {"/I10.0.0.1", "/v1", "/Rpub"},
         {"10.0.0.1", 3, 1161, "pub", "tembord", 3}},
        {"version switch after the file",
         kV3File,
         {"/I10.0.0.1", "/Rpub", "/v1"},
         {"10.0.0.1", 1, 1161, "pub", "tembord", 3}},
        {"port beyond 16 bits",
         "[Program "
         "Information]\nAgentPort=70000\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol="
         "0\nPrivProtocol=0\n",
         {"/I10.0.0.1", "/Rpub"},
         {"10.0.0.1", 1, 4464, "pub", "tembord"}},
        {"unmatched argument changes nothing",
         nullptr,
         {"/I10.0.0.1", "hello"},
         {"10.0.0.1", 0, 161, "ravelo", "tembord"}},
    };
    for (const Case& c : cases) {
        ResetSessionSettings();
        // Deletes a file left by the previous case, so a case without cfg really sees no file and
        // fileFound is false.
        std::filesystem::remove(dir.file("10.0.0.1.cfg"));
        if (c.cfg)
            qsxtest::writeFile(dir.file("10.0.0.1.cfg"), c.cfg);
        LaunchParameters lp;
        // The directory is given with a trailing slash; the device file is named after the /I
        // address, as 10.0.0.1.cfg.
        ApplyArguments(c.args, dir.path() + "/", lp);
        EXPECT_EQ(SessionDevice.address, c.expect.address) << c.name;
        EXPECT_EQ(SessionSecurity.version, c.expect.version) << c.name;
        EXPECT_EQ(SessionDevice.port, c.expect.port) << c.name;
        EXPECT_EQ(SessionSecurity.readCommunity, c.expect.read) << c.name;
        EXPECT_EQ(SessionSecurity.writeCommunity, c.expect.write) << c.name;
        EXPECT_EQ(SessionSecurity.securityLevel, c.expect.level) << c.name;
        EXPECT_EQ(lp.fileFound, c.cfg != nullptr) << c.name;
    }
}

TEST_F(StartupParametersTest, FileValuesAndLaunchTexts) {
    qsxtest::writeFile(dir.file("10.0.0.1.cfg"), kV3File);
    LaunchParameters lp;
    ApplyArguments({"/I10.0.0.1", "/Rpub"}, dir.path() + "/", lp);
    EXPECT_EQ(SessionSecurity.securityName, "admin");
    EXPECT_EQ(SessionSecurity.authProtocol, authMD5);  // the file counts from 0
    EXPECT_EQ(SessionSecurity.privProtocol, privDES);
    EXPECT_EQ(SessionSecurity.authPassword, "authpass1");
    EXPECT_EQ(SessionScope.contextName, "ctx");
    EXPECT_EQ(lp.deviceAddress, "10.0.0.1");
    EXPECT_EQ(lp.version, "3");
    EXPECT_EQ(lp.port, "1161");
    // Texts keep the switches' 1-based level: the file's SecurityLevel=2 becomes "3".
    EXPECT_EQ(lp.securityLevel, "3");
    EXPECT_TRUE(lp.levelGiven && lp.authProtocolGiven && lp.privProtocolGiven);
    EXPECT_TRUE(lp.authPasswordGiven && lp.privPasswordGiven && lp.contextNameGiven);

    // A level of 0 in the file leaves the switch's level and sets no flag.
    qsxtest::writeFile(dir.file("10.0.0.2.cfg"),
                       "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\n"
                       "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    // Clears what the first file left in the globals before the second device is applied.
    ResetSessionSettings();
    LaunchParameters lp2;
    // /l2 sets level 2; the file's SecurityLevel=0 leaves it, so levelGiven can come only from the
    // switch.
    ApplyArguments({"/I10.0.0.2", "/l2", "/Rx"}, dir.path() + "/", lp2);
    EXPECT_EQ(SessionSecurity.securityLevel, 2);
    EXPECT_TRUE(lp2.levelGiven);  // from the switch
}

// Each bad case must throw. A switch error quotes only the argument text, while a file error
// starts with the file path and section, then the key.
TEST_F(StartupParametersTest, NumbersThatAreNotNumbersOrNoLevelStopTheStart) {
    // A refused key of the configuration file is named with its file; a byte that cannot be
    // shown does not cut the text short.
    const std::string cfg = dir.path() + "/10.0.0.1.cfg, [Program Information] ";
    // Values too large for an int are refused, as are a missing key (read as empty text) and an
    // embedded NUL, which is shown as \x00 so the text continues past it. File levels run 0–2 and
    // switch levels 1–3, so -1, 3 in the file and /l4 are refused.
    struct Bad {
        std::string cfg;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"", {"/I10.0.0.1", "/vthree"}, "'three' is not a valid integer value"},
        {"", {"/I10.0.0.1", "/v3", "/tx"}, "'x' is not a valid integer value"},
        {"", {"/I10.0.0.1", "/v99999999999"}, "'99999999999' is not a valid integer value"},
        {"[Program Information]\nVersion=3\n",
         {"/I10.0.0.1", "/Rx"},
         cfg + "AgentPort: '' is not a valid integer value"},
        {"[Program Information]\nAgentPort=16x1\n",
         {"/I10.0.0.1", "/Rx"},
         cfg + "AgentPort: '16x1' is not a valid integer value"},
        {std::string("[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=3") + '\0' +
             "x\n",
         {"/I10.0.0.1", "/Rx"},
         cfg + "SecurityModel: '3\\x00x' is not a valid integer value"},
        // A security level that does not exist is never sent.
        {"[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=3\n",
         {"/I10.0.0.1", "/Rx"},
         cfg + "SecurityLevel: '3' is not a security level (0 noAuthNoPriv, 1 authNoPriv, 2 "
               "authPriv)"},
        {"[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=-1\n",
         {"/I10.0.0.1", "/Rx"},
         cfg + "SecurityLevel: '-1' is not a security level (0 noAuthNoPriv, 1 authNoPriv, 2 "
               "authPriv)"},
        {"",
         {"/I10.0.0.1", "/v3", "/l4"},
         "/l4: '4' is not a security level (1 noAuthNoPriv, 2 authNoPriv, 3 authPriv)"},
    };
    for (const Bad& b : cases) {
        ResetSessionSettings();
        std::filesystem::remove(dir.file("10.0.0.1.cfg"));
        if (!b.cfg.empty())
            qsxtest::writeFile(dir.file("10.0.0.1.cfg"), b.cfg);
        LaunchParameters lp;
        try {
            ApplyArguments(b.args, dir.path() + "/", lp);
            // The expected message is recorded, so a call that fails to throw still shows which
            // case.
            ADD_FAILURE() << b.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), b.message);
        }
    }
    std::filesystem::remove(dir.file("10.0.0.1.cfg"));

    // The launcher passes the port and model texts even when empty: they change nothing.
    ResetSessionSettings();
    LaunchParameters lp;
    // /t and /m without digits are skipped instead of refused as empty integers, so the earlier
    // 1161 and 3 stay.
    ApplyArguments({"/I10.0.0.1", "/v3", "/t1161", "/m3", "/t", "/m"}, dir.path() + "/", lp);
    EXPECT_EQ(SessionDevice.port, 1161);
    EXPECT_EQ(SessionSecurity.securityModel, 3);
    EXPECT_EQ(lp.port, "1161");
    EXPECT_EQ(lp.securityModel, "3");

    // /l0 gives no level: the one before stays.
    ResetSessionSettings();
    // lp is reused from the call above. /l0 counts as no level, so level 2 from /l2 stays both in
    // the session and in the text.
    ApplyArguments({"/I10.0.0.1", "/v3", "/l2", "/l0"}, dir.path() + "/", lp);
    EXPECT_EQ(SessionSecurity.securityLevel, levelAuthNoPriv);
    EXPECT_EQ(lp.securityLevel, "2");
}

TEST_F(StartupParametersTest, MaxRepetitionsOfTheFileChoosesGetBulk) {
    const std::string v2c =
        "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=2\nSecurityLevel=0\n"
        "AuthProtocol=0\nPrivProtocol=0\n";
    struct Row {
        std::string line;  // the MaxRepetitions line, if any
        int repetitions;   // kRefused: refused
        const char* message;
    };
    // Marks the rows that must throw; the catch accepts a throw only for these rows.
    constexpr int kRefused = -100;
    // An absent, empty or 0 value gives 0, and "auto" in any letter case gives kAutoRepetitions.
    // The key name ignores letter case, and spaces around the value are trimmed. A non-number or a
    // negative value is refused.
    const Row rows[] = {
        {"", 0, ""},
        {"MaxRepetitions=\n", 0, ""},
        {"maxrepetitions = 25 \n", 25, ""},
        {"MaxRepetitions=0\n", 0, ""},
        {"MaxRepetitions=auto\n", kAutoRepetitions, ""},
        {"MaxRepetitions = Auto\n", kAutoRepetitions, ""},
        {"MaxRepetitions=many\n", kRefused, "'many' is not a valid integer value"},
        {"MaxRepetitions=-5\n", kRefused, "the repetitions of a GETBULK cannot be negative (-5)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        ResetSessionSettings();
        // The whole file is rewritten for each row, so no earlier MaxRepetitions line lingers.
        qsxtest::writeFile(dir.file("10.0.0.1.cfg"), v2c + r.line);
        LaunchParameters lp;
        try {
            ApplyArguments({"/I10.0.0.1", "/Rpub"}, dir.path() + "/", lp);
            EXPECT_EQ(SessionDevice.maxRepetitions, r.repetitions);
        } catch (const std::exception& e) {
            EXPECT_EQ(r.repetitions, kRefused);
            // The file and key, then what is wrong.
            EXPECT_EQ(
                std::string(e.what()),
                dir.file("10.0.0.1.cfg") + ", [Program Information] MaxRepetitions: " + r.message);
        }
    }
}

// The registry file is an INI file whose sections are registry key paths. The help file's
// directory becomes the message directory, and the executable path plus ../Conf/MBF/ becomes the
// configuration directory.
TEST_F(StartupParametersTest, RegistryGivesTheDirectoriesAndDefaults) {
    qsxtest::writeFile(
        dir.file("registry.ini"),
        "[SOFTWARE\\Karvel\\Modules\\HelpPath]\n" + HelpPathValueName() + "=" + dir.path() +
            "/help/QSX5020d.hlp\n"
            "[SOFTWARE\\Karvel\\Orlenta5.1\\ExePath]\nPath=/opt/orlenta/bin/\n"
            "[SOFTWARE\\Karvel\\Modules\\QSX-5020]\nDefaultReadCommunity=site-read\n");
    std::filesystem::create_directories(dir.file("help/errmsg"));
    // The fifth line is catalogue entry 4: the lines of snmpclass.err, under errmsg in the message
    // directory, are counted from 0.
    qsxtest::writeFile(dir.file("help/errmsg/snmpclass.err"),
                       "one\ntwo\nthree\nfour\ntimed out here\n");
    StartupDirectories d = ReadStartupDirectories();
    EXPECT_TRUE(d.helpPathOpened);
    EXPECT_EQ(d.messageDirectory, dir.path() + "/help/");
    EXPECT_EQ(d.configDirectory, "/opt/orlenta/bin/../Conf/MBF/");
    // The read community comes from the registry; the registry gives no write community, so the
    // write community keeps its default.
    EXPECT_EQ(DefaultCommunities().read, "site-read");
    EXPECT_EQ(DefaultCommunities().write, "tembord");

    LaunchParameters lp;
    // Startup with only an address must not end the module, and by then the catalogue text is
    // readable.
    StartupResult r = ParseStartupParameters({"/I10.1.1.1"}, lp);
    EXPECT_FALSE(r.terminate);
    EXPECT_EQ(CatalogueText(Catalogue::SnmpClass, 4), "timed out here");
}

// With no registry file and no arguments, startup writes the HelpPath section, leaves both
// directories empty, and asks to terminate with a returned message rather than a prompt.
TEST_F(StartupParametersTest, MissingHelpPathIsCreatedAndNoArgumentsEndTheModule) {
    qsxtest::RecordingPrompts prompts;
    LaunchParameters lp;
    StartupResult r = ParseStartupParameters({}, lp);
    EXPECT_TRUE(r.terminate);
    EXPECT_EQ(r.message, "No parameter input");
    EXPECT_TRUE(prompts.shown.empty());  // the program tells the user, not the library
    EXPECT_TRUE(r.directories.helpPathOpened);
    EXPECT_EQ(r.directories.messageDirectory, "");
    EXPECT_EQ(r.directories.configDirectory, "");
    EXPECT_NE(
        qsxtest::readFile(dir.file("registry.ini")).find("[SOFTWARE\\Karvel\\Modules\\HelpPath]"),
        std::string::npos);
}

}  // namespace
