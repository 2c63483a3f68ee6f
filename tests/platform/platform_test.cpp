/*
 * Tests the INI-style settings layer and the program starter. IniFile parses profile text, and
 * withValueSet returns the text with one value set. Registry maps each backslash key path to a
 * section of the file named by QSX_REGISTRY, and each test sets that variable first and unsets it
 * at the end. ProgramStarter runs a program with its arguments as given and hands secrets over an
 * inherited pipe, which TakeInheritedSecrets reads on the receiving side. The started programs run
 * asynchronously, so those tests poll for the files the programs leave.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/ini_file.h"
#include "platform/program_start.h"
#include "platform/registry.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::platform;

namespace {

TEST(IniFileTest, ReadsAsProfileFunctionsDo) {
    // The input mixes LF and CRLF line ends, puts a ';' comment before the first section, and pads
    // the key and the value with spaces.
    IniFile ini = IniFile::parse(
        "; comment\n[Program Information]\r\n  AgentPort =  1161  \r\nversion=3\n"
        "Long=" +
        std::string(5000, 'x') + "\n[other]\nAgentPort=9\n");
    // Section and key names match whatever their case, and the spaces around "1161" are trimmed.
    EXPECT_EQ(ini.readString("PROGRAM INFORMATION", "agentport"), "1161");
    EXPECT_EQ(ini.readString("Program Information", "Version"), "3");
    EXPECT_EQ(ini.readString("Program Information", "Missing"), "");
    EXPECT_EQ(ini.readString("Other", "AgentPort"), "9");
    // The 5000-character value is cut to kMaxValueLength characters rather than refused.
    EXPECT_EQ(ini.readString("Program Information", "Long").size(), IniFile::kMaxValueLength);
    EXPECT_FALSE(ini.hasSection("none"));
    // A file that cannot be opened reads as empty, with no error.
    EXPECT_EQ(IniFile::load("/no/such/file.ini").readString("a", "b"), "");
}

TEST(RegistryTest, KeysAreSectionsOfTheSettingsFile) {
    qsxtest::TempDir dir;
    const std::string path = dir.file("sub/registry.ini");
    // Registry::settingsPath follows this variable, so each test points it at its own temporary
    // file.
    setenv("QSX_REGISTRY", path.c_str(), 1);
    EXPECT_EQ(Registry::settingsPath(), path);
    // Without the creation flag, a section the file lacks is a failed open, even though the file
    // does not exist yet.
    EXPECT_FALSE(Registry::openKey("\\SOFTWARE\\Karvel\\Orlenta5.1\\ExePath"));
    // With the creation flag, the missing "sub" directory and the file are made, and the new key
    // reads as empty.
    auto created = Registry::openKey("\\SOFTWARE\\Karvel\\Modules\\HelpPath", true);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->readString("anything"), "");

    qsxtest::writeFile(
        path, qsxtest::readFile(path) + "[software\\karvel\\orlenta5.1\\exepath]\nPath=/opt/o/\n");
    auto exe = Registry::openKey("\\SOFTWARE\\Karvel\\Orlenta5.1\\ExePath");
    ASSERT_TRUE(exe);
    EXPECT_EQ(exe->readString("Path"), "/opt/o/");
    // Opening with creation keeps what is stored.
    ASSERT_TRUE(Registry::openKey("\\SOFTWARE\\Karvel\\Modules\\Another", true));
    EXPECT_EQ(Registry::openKey("\\SOFTWARE\\Karvel\\Orlenta5.1\\ExePath")->readString("Path"),
              "/opt/o/");
    unsetenv("QSX_REGISTRY");
}

TEST(RegistryTest, AddingAKeyKeepsEverythingElseOfTheFile) {
    qsxtest::TempDir dir;
    const std::string path = dir.file("registry.ini");
    setenv("QSX_REGISTRY", path.c_str(), 1);
    // The BOM, both comment styles, the duplicated key and the line without '=' must all survive
    // byte for byte when a key is added.
    const std::string kept =
        "\xEF\xBB\xBF; the site's defaults\r\n[SOFTWARE\\Karvel\\Modules\\QSX-5020]\r\n"
        "DefaultReadCommunity=site-read\r\nDefaultReadCommunity=second\r\nno equals sign\r\n"
        "# another comment\r\n";
    qsxtest::writeFile(path, kept);
    chmod(path.c_str(), 0600);
    ASSERT_TRUE(Registry::openKey("\\SOFTWARE\\Karvel\\Modules\\HelpPath", true));
    // The new header is appended with CRLF, the line end the file already uses.
    EXPECT_EQ(qsxtest::readFile(path), kept + "[SOFTWARE\\Karvel\\Modules\\HelpPath]\r\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Of two equal keys in a section, the first one is read.
    EXPECT_EQ(Registry::openKey("\\SOFTWARE\\Karvel\\Modules\\QSX-5020")
                  ->readString("DefaultReadCommunity"),
              "site-read");

    // A link stays a link; the file it points to gets the key.
    const std::string target = dir.file("real.ini"), link = dir.file("link.ini");
    qsxtest::writeFile(target, "[a]\nx=1\n");
    chmod(target.c_str(), 0640);
    // The key is written through the link into real.ini, and real.ini keeps its 0640 mode.
    std::filesystem::create_symlink(target, link);
    setenv("QSX_REGISTRY", link.c_str(), 1);
    ASSERT_TRUE(Registry::openKey("\\b", true));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(qsxtest::readFile(target), "[a]\nx=1\n[b]\n");
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A new file is the user's alone.
    const std::string fresh = dir.file("new/registry.ini");
    setenv("QSX_REGISTRY", fresh.c_str(), 1);
    ASSERT_TRUE(Registry::openKey("\\c", true));
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The directory is checked for leftover files with ".ini." in their names.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".ini."), std::string::npos) << entry.path();
    unsetenv("QSX_REGISTRY");
}

TEST(RegistryTest, AFileThatIsNotSettingsIsReportedAndLeftAsItIs) {
    qsxtest::TempDir dir;
    const std::string path = dir.file("registry.ini");
    setenv("QSX_REGISTRY", path.c_str(), 1);
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"[a]\nx=1\n" + std::string("bin\0ary", 7) + "\n" + std::string(8000, 'z'),
         "line 3 holds a NUL byte"},
        {"[a]\nx=1\n[unclosed\ny=2\n", "the section header in line 3 has no \"]\""},
    };
    for (const auto& c : cases) {
        qsxtest::writeFile(path, c.text);
        std::string problem;
        // Both a NUL byte and an unclosed header make openKey fail, leave the file untouched, and
        // explain why through the third argument.
        EXPECT_FALSE(Registry::openKey("\\SOFTWARE\\Karvel\\Modules\\HelpPath", true, &problem));
        EXPECT_EQ(qsxtest::readFile(path), c.text);
        EXPECT_EQ(problem, "The settings file " + path + " cannot be read as settings (" + c.why +
                               ") and was left as it is; the key SOFTWARE\\Karvel\\Modules\\"
                               "HelpPath was not added.");
    }
    unsetenv("QSX_REGISTRY");
}

// A value saved replaces its own line or joins its section; every other byte stays.
TEST(RegistryTest, SavingAValueKeepsEverythingElseOfTheFile) {
    const struct {
        const char* name;
        std::string before, after;
    } cases[] = {
        {"replaced", "; c\r\n[M]\r\nA=1\r\nconfirmwrites = 0\r\n[N]\r\nConfirmWrites=0\r\n",
         "; c\r\n[M]\r\nA=1\r\nConfirmWrites=1\r\n[N]\r\nConfirmWrites=0\r\n"},
        {"joins its section", "[M]\nA=1\n\n[N]\nB=2", "[M]\nA=1\nConfirmWrites=1\n\n[N]\nB=2"},
        {"last line without its end", "[m]\nA=1", "[m]\nA=1\nConfirmWrites=1\n"},
        {"section added", "[N]\nB=2", "[N]\nB=2\n[M]\nConfirmWrites=1\n"},
        {"empty", "", "[M]\nConfirmWrites=1\n"},
    };
    // The "replaced" case matches "confirmwrites = 0" only inside [M], leaves [N]'s line alone,
    // and writes the key in the caller's spelling. The "joins its section" case puts the value
    // after A=1, before the blank line.
    for (const auto& c : cases)
        EXPECT_EQ(IniFile::withValueSet(c.before, "M", "ConfirmWrites", "1"), c.after) << c.name;

    qsxtest::TempDir dir;
    const std::string path = dir.file("registry.ini");
    setenv("QSX_REGISTRY", path.c_str(), 1);
    qsxtest::writeFile(path, "[M]\nA=1\n");
    auto key = Registry::openKey("\\M", true);
    ASSERT_TRUE(key);
    // writeString changes the file at once, and readString on the same key then sees the value
    // under any case.
    ASSERT_TRUE(key->writeString("ConfirmWrites", "1"));
    EXPECT_EQ(qsxtest::readFile(path), "[M]\nA=1\nConfirmWrites=1\n");
    EXPECT_EQ(key->readString("confirmwrites"), "1");
    // A file that is no settings is left as it is.
    qsxtest::writeFile(path, "[M]\n[broken\n");
    std::string problem;
    // A write into a file that no longer parses fails, leaves the file as it was, and names the
    // key that was not saved.
    EXPECT_FALSE(key->writeString("ConfirmWrites", "0", &problem));
    EXPECT_EQ(qsxtest::readFile(path), "[M]\n[broken\n");
    EXPECT_NE(problem.find("ConfirmWrites was not saved"), std::string::npos) << problem;
    unsetenv("QSX_REGISTRY");
}

// Started programs run on their own: the test looks for what they leave.
bool waitForFile(const std::string& path, int milliseconds) {
    // The file is checked every 20 ms, so a 5000 ms limit allows up to 250 checks before giving
    // up.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(ProgramStart, StartsWithoutAShellAndTellsWhenItCannot) {
    qsxtest::TempDir dir;
    const std::string marker = dir.file("started");
    // The arguments reach the program as given: no shell splits or expands them.
    EXPECT_TRUE(qsx::platform::ProgramStarter::current().start("touch", {marker}));
    EXPECT_TRUE(waitForFile(marker, 5000));
    // The single argument holds a space and a semicolon; a shell would have split it and run a
    // second touch that creates "x".
    EXPECT_TRUE(
        qsx::platform::ProgramStarter::current().start("touch", {dir.file("a b; touch x")}));
    EXPECT_TRUE(waitForFile(dir.file("a b; touch x"), 5000));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x")));
    // A program that cannot be found makes start return false.
    EXPECT_FALSE(qsx::platform::ProgramStarter::current().start(dir.file("no-such-program"), {}));
}

TEST(ProgramStart, SecretsReachTheProgramThroughAPipeAndNeverItsCommandLine) {
    qsxtest::TempDir dir;
    const std::string out = dir.file("seen");
    // The program writes what it read from the pipe, then its own command line.
    const std::string script = "cat <&\"$QSX_SECRETS_FD\" > " + out + ".tmp; tr '\\0' ' ' " +
                               "< /proc/$$/cmdline >> " + out + ".tmp; mv " + out + ".tmp " + out;
    // The script writes to a .tmp file first and renames it at the end, so waitForFile sees the
    // output only once it is complete.
    ASSERT_TRUE(qsx::platform::ProgramStarter::current().start(
        "sh", {"-c", script}, {"/Rread community", "/Aauth-phrase"}));
    ASSERT_TRUE(waitForFile(out, 5000));
    const std::string seen = qsxtest::readFile(out);
    // Each secret arrives NUL-terminated: 16 + 1 + 13 + 1 = 31 bytes.
    EXPECT_EQ(seen.substr(0, 31), std::string("/Rread community\0/Aauth-phrase\0", 31));
    // The search starts after those 31 bytes, at the command line, where the passphrase must not
    // appear.
    EXPECT_EQ(seen.find("auth-phrase", 31), std::string::npos) << seen;

    // The receiving side reads them once and forgets where they were.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The 17 bytes are "/Rone" and "/Ptwo", each ended by a NUL, then "/Wcut" with no NUL.
    ASSERT_EQ(write(fds[1], "/Rone\0/Ptwo\0/Wcut", 17), 17);
    close(fds[1]);
    setenv(qsx::platform::kSecretsVariable, std::to_string(fds[0]).c_str(), 1);
    // Only NUL-terminated entries count, so the cut-off "/Wcut" is dropped.
    EXPECT_EQ(qsx::platform::TakeInheritedSecrets(), (std::vector<std::string>{"/Rone", "/Ptwo"}));
    EXPECT_EQ(std::getenv(qsx::platform::kSecretsVariable), nullptr);
    EXPECT_EQ(fcntl(fds[0], F_GETFD), -1);  // closed
    // With the variable removed and the descriptor closed, a second call finds nothing.
    EXPECT_TRUE(qsx::platform::TakeInheritedSecrets().empty());
}

}  // namespace
