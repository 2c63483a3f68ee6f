/*
 * Checks that NxSNMPInitialize keeps the engine boots counter file in step: each start adds one to
 * the local engine's line and leaves other engines' lines alone. A count that cannot be read stops
 * the start with -507 and leaves the file as it was, and a folder that does not exist gives -508.
 * Twenty processes started at once must each count once and leave nothing but the counter and its
 * lock file. A working folder the user cannot write sends the counter to the folder named by
 * XDG_STATE_HOME.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "snmp/boot_counter.h"
#include "snmp/errors.h"
#include "snmp/library.h"
#include "snmp/settings.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;

namespace {

TEST(LibraryTest, EveryStartCountsInTheBootsFile) {
    qsxtest::TempDir dir;
    const std::string file = dir.file("NxSNMP_PP_BootCounter");
    qsxtest::writeFile(file, "AABB 41\n");  // another engine's line stays
    // The first start appends the local line with 1 after the untouched AABB line.
    NxSNMPInitialize(dir.path());
    uint32_t boots = 0;
    EXPECT_EQ(GetBootCounter(file, kLocalEngineId, boots), bootOk);
    EXPECT_EQ(boots, 1u);
    // The trailing slash names the same folder, so this second start moves the count to 2.
    NxSNMPInitialize(dir.path() + "/");
    EXPECT_EQ(qsxtest::readFile(file), "AABB 41\n4E78534E4D505F50505F4170706C69636174696F6E 2\n");
    // Initialization also fills in the session defaults, the read community and port 161.
    EXPECT_EQ(SessionSecurity.readCommunity, "ravelo");
    EXPECT_EQ(SessionDevice.port, 161);
}

TEST(LibraryTest, UnreadableCounterStopsTheStart) {
    qsxtest::TempDir dir;
    const std::string file = dir.file("NxSNMP_PP_BootCounter");
    qsxtest::writeFile(file, "4E78534E4D505F50505F4170706C69636174696F6E many\n");
    try {
        NxSNMPInitialize(dir.path());
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -507);
    }
    EXPECT_EQ(qsxtest::readFile(file), "4E78534E4D505F50505F4170706C69636174696F6E many\n");

    try {
        NxSNMPInitialize(dir.file("no/such/folder"));
        FAIL();
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -508);
        EXPECT_STREQ(e.what(), "(NxSNMP++) Error when saving SNMP engine boots counter!");
    }
}

TEST(LibraryTest, ModulesStartedTogetherEachCountOnce) {
    qsxtest::TempDir dir;
    const std::string file = dir.file("NxSNMP_PP_BootCounter");
    constexpr int kStarts = 20;
    std::vector<pid_t> children;
    for (int i = 0; i < kStarts; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                NxSNMPInitialize(dir.path());
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(pid);
    }
    int failed = 0;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child counts as failed unless it exited normally with status 0.
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(failed, 0);
    uint32_t boots = 0;
    EXPECT_EQ(GetBootCounter(file, kLocalEngineId, boots), bootOk);
    // A final count of exactly 20 shows no start lost another's increment.
    EXPECT_EQ(boots, static_cast<uint32_t>(kStarts));
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename() == "NxSNMP_PP_BootCounter" ||
                    entry.path().filename() == "NxSNMP_PP_BootCounter.lock")
            << entry.path();
}

TEST(LibraryTest, AWorkingDirectoryThatCannotBeWrittenCountsInTheStateFolder) {
    qsxtest::TempDir dir;
    const std::string locked = dir.file("locked"), state = dir.file("state");
    std::filesystem::create_directories(locked);
    std::filesystem::create_directories(state);
    chmod(dir.path().c_str(), 0755);
    // Read and execute only, so the test user can enter the folder but not write in it.
    chmod(locked.c_str(), 0555);
    chmod(state.c_str(), 0777);
    // A user who cannot write the folder: root writes every folder, so it becomes nobody.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Drops to user and group 65534; exit code 3 marks a failed drop.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // Exit code 4 marks a folder that still proves writable, so the case under test was never
        // reached.
        if (chdir(locked.c_str()) != 0 || access(".", W_OK) == 0)
            _exit(4);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        try {
            // The empty path means the working folder, which is the locked one.
            NxSNMPInitialize("");
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    uint32_t boots = 0;
    EXPECT_EQ(GetBootCounter(state + "/qsx5020/NxSNMP_PP_BootCounter", kLocalEngineId, boots),
              bootOk);
    EXPECT_EQ(boots, 1u);
    // Nothing is written in the locked folder itself.
    EXPECT_FALSE(std::filesystem::exists(locked + "/NxSNMP_PP_BootCounter"));
}

}  // namespace
