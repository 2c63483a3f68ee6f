/*
 * Checks how status numbers become library codes and texts, the sizes of the built-in catalogues,
 * the layout of report lines, and message files replacing built-in texts. MapStatus is driven
 * across its ranges, FormatReport is checked as a prefix plus a clock time, and LoadCatalogues
 * must run before its texts show, with ResetCatalogues bringing the built-ins back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "snmp/catalogues.h"
#include "snmp/errors.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;

namespace {

// The rows trace each range: agent status 2 gives -102, class status -5 gives -405, 1401 gives
// -301 and -1402 gives -201, while 19, -24 and 1415 fall outside and give -528.
TEST(CatalogueTest, MapStatusCoversEveryRange) {
    struct Row {
        int status, code;
        const char* text;
    } rows[] = {
        {0, 0, "(NxSNMP++) Ok!"},
        {1400, 0, "(NxSNMP++) Ok!"},
        {-1401, 0, "(NxSNMP++) Ok!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {19, -528, "(NxSNMP++) Unknown error code!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-9, -409, "(SNMPClass)Unknown error code!"},
        {-20, -420, "(SNMP Class) Transport is not supported!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-24, -528, "(NxSNMP++) Unknown error code!"},
        {1415, -528, "(NxSNMP++) Unknown error code!"},
    };
    // Texts are compared character for character, so their odd spacing is part of what is pinned.
    for (const Row& r : rows) {
        MappedStatus m = MapStatus(r.status);
        EXPECT_EQ(m.code, r.code) << r.status;
        EXPECT_EQ(m.message, r.text) << r.status;
    }
}

TEST(CatalogueTest, BuiltInCataloguesHaveTheirSizes) {
    EXPECT_EQ(builtin::common.size(), 19u);
    EXPECT_EQ(builtin::snmp.size(), 18u);
    EXPECT_EQ(builtin::snmpv3.size(), 17u);
    EXPECT_EQ(builtin::usm.size(), 14u);
    EXPECT_EQ(builtin::snmpclass.size(), 23u);
    EXPECT_EQ(builtin::nxsnmp.size(), 29u);
    EXPECT_EQ(builtin::reports.size(), 2u);
    EXPECT_EQ(LibraryException(errBadKeyCount).code(), -514);
    EXPECT_STREQ(LibraryException(errBadKeyCount).what(),
                 "(NxSNMP++) Bad key count of SNMP variable list!");
}

TEST(CatalogueTest, ReportLines) {
    // After the prefix the line must end in a space, a HH:MM:SS time, a space, a run of non-blank
    // characters and a full stop.
    const std::regex time(" \\d\\d:\\d\\d:\\d\\d \\S+\\.$");
    struct Row {
        int kind;
        const char* message;
        const char* display;
        const char* prefix;
    } rows[] = {
        {reportRead, "(SNMPClass) SNMP request timed out!", " Led Status",
         "Get: (SNMPClass) SNMP request timed out! Request: Led Status. Receive at"},
        {reportRead, "(SNMPClass) SNMP request timed out!", "",
         "Get: (SNMPClass) SNMP request timed out!. Receive at"},
        {reportWrite, "(NxSNMP++) Ok!", "", "Set: (NxSNMP++) Ok!. Receive at"},
    };
    // The display text follows "Request:" as given, so its leading blank makes the gap; an empty
    // display drops the request part.
    for (const Row& r : rows) {
        std::string line = FormatReport(r.kind, r.message, r.display);
        // rfind from position 0 returning 0 means the line starts with the prefix.
        EXPECT_EQ(line.rfind(r.prefix, 0), 0u) << line;
        EXPECT_TRUE(std::regex_search(line.substr(std::string(r.prefix).size()), time)) << line;
    }
}

TEST(CatalogueTest, FilesReplaceTheBuiltInTexts) {
    qsxtest::TempDir dir;
    std::filesystem::create_directories(dir.file("errmsg"));
    // Blank lines do not count; trailing blanks stay; a short file keeps the higher built-ins.
    qsxtest::writeFile(dir.file("errmsg/snmp.err"), "first\r\n\n   \nsecond \nthird\n");
    qsxtest::writeFile(dir.file("errmsg/nxsnmp.err"), "\n \n");  // blank: built-in stays
    qsxtest::writeFile(dir.file("errmsg/snmp.msg"), "R [ERROR][VARLIST]\nW [ERROR]\n");
    // The folder is passed with its trailing slash, and the files sit in its errmsg subfolder.
    LoadCatalogues(dir.path() + "/");
    // The CR of "first\r\n" is dropped, and the two blank lines are skipped, so "second " is
    // status 2.
    EXPECT_EQ(MapStatus(1).message, "first");
    EXPECT_EQ(MapStatus(2).message, "second ");
    EXPECT_EQ(MapStatus(3).message, "third");
    // snmp.err had only three lines, so status 4 keeps its built-in text.
    EXPECT_EQ(MapStatus(4).message, "(SNMP) Cannot modify object, Read Only!");
    EXPECT_EQ(MapStatus(0).message, "(NxSNMP++) Ok!");
    // In the R template [ERROR] takes the message and [VARLIST] the display text.
    EXPECT_EQ(FormatReport(reportRead, "e", "L"), "R eL");
    EXPECT_EQ(FormatReport(reportRead, "e", ""), "R e");
    // Restores the built-ins, shown by status 1 getting back its own text.
    ResetCatalogues();
    EXPECT_EQ(MapStatus(1).message, "(SNMP) Response PDU Too Big!");
}

}  // namespace
