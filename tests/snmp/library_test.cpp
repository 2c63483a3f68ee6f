#include <gtest/gtest.h>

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
    NxSNMPInitialize(dir.path());
    uint32_t boots = 0;
    EXPECT_EQ(GetBootCounter(file, kLocalEngineId, boots), bootOk);
    EXPECT_EQ(boots, 1u);
    NxSNMPInitialize(dir.path() + "/");
    EXPECT_EQ(qsxtest::readFile(file), "AABB 41\n4E78534E4D505F50505F4170706C69636174696F6E 2\n");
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

}  // namespace
