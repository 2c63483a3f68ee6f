#include <gtest/gtest.h>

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
    IniFile ini = IniFile::parse(
        "; comment\n[Program Information]\r\n  AgentPort =  1161  \r\nversion=3\n"
        "Long=" +
        std::string(5000, 'x') + "\n[other]\nAgentPort=9\n");
    EXPECT_EQ(ini.readString("PROGRAM INFORMATION", "agentport"), "1161");
    EXPECT_EQ(ini.readString("Program Information", "Version"), "3");
    EXPECT_EQ(ini.readString("Program Information", "Missing"), "");
    EXPECT_EQ(ini.readString("Other", "AgentPort"), "9");
    EXPECT_EQ(ini.readString("Program Information", "Long").size(), IniFile::kMaxValueLength);
    EXPECT_FALSE(ini.hasSection("none"));
    EXPECT_EQ(IniFile::load("/no/such/file.ini").readString("a", "b"), "");
}

TEST(RegistryTest, KeysAreSectionsOfTheSettingsFile) {
    qsxtest::TempDir dir;
    const std::string path = dir.file("sub/registry.ini");
    setenv("QSX_REGISTRY", path.c_str(), 1);
    EXPECT_EQ(Registry::settingsPath(), path);
    EXPECT_FALSE(Registry::openKey("\\SOFTWARE\\Karvel\\Orlenta5.1\\ExePath"));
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

// Started programs run on their own: the test looks for what they leave.
bool waitForFile(const std::string& path, int milliseconds) {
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
    EXPECT_TRUE(
        qsx::platform::ProgramStarter::current().start("touch", {dir.file("a b; touch x")}));
    EXPECT_TRUE(waitForFile(dir.file("a b; touch x"), 5000));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x")));
    EXPECT_FALSE(qsx::platform::ProgramStarter::current().start(dir.file("no-such-program"), {}));
}

}  // namespace
