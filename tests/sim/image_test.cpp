// Images, state files and options: what they hold when well formed, and the message that
// names the fault when they are not.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/image.h"
#include "sim/options.h"
#include "tests/support/snmpd_agent.h"

namespace qsxsim {
namespace {

using qsxtest::writeFile;

TEST(Image, ReadsInstancesAndDeclarations) {
    Image image = parseImage(
        "vendorMib.12.11.1.2.0 INTEGER -3   # trailing comment\n"
        "1.3.6.1.2.1.1.5.0 STRING \"a \\\"quoted\\\" name\"\n"
        "1.3.6.1.2.1.17.1.1.0 HEX 00:1A:2b:3C:4D:5E\n"
        "1.3.6.1.2.1.4.24.4.1.4.1 IpAddress 192.168.0.254\n"
        "1.3.6.1.2.1.31.1.1.1.6.1 Counter64 18446744073709551615\n"
        "writable vendorMib.12.11.1.2 values 1,2,3\n"
        "column 1.3.6.1.2.1.16.1.1.1 2 OID required\n"
        "table 1.3.6.1.2.1.16.1.1.1 state 21 1 4\n",
        "t.img");
    const Oid mode = {1, 3, 6, 1, 4, 1, VENDOR_ENTERPRISE_NUMBER, 12, 11, 1, 2, 0};
    EXPECT_EQ(image.objects.at(mode).integer(), -3);
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.1.5.0")).octets, "a \"quoted\" name");
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.17.1.1.0")).octets,
              std::string("\x00\x1a\x2b\x3c\x4d\x5e", 6));
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.4.24.4.1.4.1")).octets,
              std::string("\xc0\xa8\x00\xfe", 4));
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.31.1.1.1.6.1")).number, ~0ULL);
    ASSERT_EQ(image.writable.size(), 1u);
    EXPECT_EQ(image.writable[0].second.values, (std::vector<long long>{1, 2, 3}));
    ASSERT_EQ(image.tables.size(), 1u);
    EXPECT_EQ(image.tables[0].status, TableDecl::State);
    EXPECT_FALSE(image.tables[0].columns.at(2).defaultValue.has_value());
}

TEST(Image, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"1.3.6.1.2.1.1.5.0 STRNG \"x\"", "t.img:1: unknown syntax word 'STRNG'"},
        {"1.3.6..1 INTEGER 1", "t.img:1: bad object identifier '1.3.6..1'"},
        {"vendorMibX.1 INTEGER 1", "t.img:1: bad object identifier"},
        {"1.3.6.1.2.1.1.7.0 INTEGER 2147483648", "t.img:1: bad number '2147483648'"},
        {"1.3.6.1.2.1.1.7.0 Counter32 -1", "t.img:1: bad number '-1'"},
        {"\n1.3.6.1.2.1.1.5.0 STRING \"open", "t.img:2: unterminated quoted string"},
        {"1.3.6.1.2.1.17.1.1.0 HEX 0A1", "t.img:1: odd number of hex digits"},
        {"1.3.6.1.2.1.4.21.1.7.0 IpAddress 10.0.0", "t.img:1: bad IP address '10.0.0'"},
        {"1.3.6.1.2.1.1.7.0 INTEGER", "t.img:1: expected: OID SYNTAX VALUE"},
        {"1.3.6.1.2.1.1.7.0 INTEGER 1\n1.3.6.1.2.1.1.7.0 INTEGER 2",
         "t.img:2: instance 1.3.6.1.2.1.1.7.0 given twice"},
        {"writable 1.3.6.1.2.1.1.5 length 0..9", "t.img:1: unknown constraint 'length'"},
        {"writable 1.3.6.1.2.1.1.5 range 9..1", "t.img:1: empty range '9..1'"},
        {"table 1.3.6.1.2.1.16.1.1.1 state 21", "t.img:1: expected: table ENTRY"},
        {"column 1.3.6.1.2.1.16.1.1.1 2 OID required",
         "t.img:1: no table declared for 1.3.6.1.2.1.16.1.1.1"},
        {"live blink 1.3.6.1.2.1.1.3.0", "t.img:1: expected: live uptime OID"},
        {"serve 1.3.6.1.2.1.1", "t.img:1: unknown directive 'serve'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseImage(c.text, "t.img");
            ADD_FAILURE() << "accepted";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A main image that includes a fragment from a sub-folder, which includes its neighbour.
class ImageInclude : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.file("parts"));
        writeFile(dir.file("main.img"),
                  "1.3.6.1.2.1.1.5.0 STRING \"main\"\ninclude parts/vlan.img\n"
                  "1.3.6.1.2.1.1.7.0 INTEGER 6\n");
        writeFile(dir.file("parts/vlan.img"),
                  "# a fragment\ninclude ports.img\ncolumn vendorMib.5.1 2 INTEGER 0\n");
        writeFile(dir.file("parts/ports.img"), "table vendorMib.5.1 rowstatus 9\n");
    }

    std::string errorOf(const std::string& image) {
        try {
            loadImage(dir.file(image));
        } catch (const ImageError& e) {
            return e.what();
        }
        return "accepted";
    }

    qsxtest::TempDir dir;
};

TEST_F(ImageInclude, ReadsNestedFilesRelativeToTheIncludingFile) {
    Image image = loadImage(dir.file("main.img"));
    EXPECT_EQ(image.objects.size(), 2u);
    ASSERT_EQ(image.tables.size(), 1u);
    EXPECT_EQ(image.tables[0].status, TableDecl::RowStatus);
    EXPECT_EQ(image.tables[0].columns.count(2), 1u);
}

TEST_F(ImageInclude, FaultsNameTheFileAndLineWhereTheyAre) {
    struct Case {
        std::string file, text, expected;
    };
    const std::string parts = dir.file("parts/");
    const Case cases[] = {
        // inside an included file: that file and its line
        {"parts/ports.img", "\n1.3.6.1.2.1.1.6.0 INTEGER x\n",
         parts + "ports.img:2: bad number 'x'"},
        {"parts/ports.img", "column vendorMib.9.1 2 INTEGER 0\n",
         parts + "ports.img:1: no table declared"},
        // a missing file and a cycle: the include line
        {"parts/ports.img", "include gone.img\n",
         parts + "ports.img:1: cannot include 'gone.img': no such file"},
        {"parts/ports.img", "include ../main.img\n",
         parts + "ports.img:1: cannot include '../main.img': include cycle"},
        {"parts/ports.img", "include ports.img\n",
         parts + "ports.img:1: cannot include 'ports.img': include cycle"},
        {"parts/ports.img", "include\n", parts + "ports.img:1: expected: include FILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(dir.file(c.file), c.text);
        std::string message = errorOf("main.img");
        EXPECT_EQ(message.substr(0, c.expected.size()), c.expected) << message;
    }
}

TEST(StateFile, RoundTripsChangedAndRemovedInstances) {
    qsxtest::TempDir dir;
    Value name;
    name.type = ASN_OCTET_STR;
    name.octets = std::string("bin\x01\x00", 5);
    StateChanges changes = {{parseOid("1.3.6.1.2.1.1.5.0"), name},
                            {parseOid("1.3.6.1.2.1.17.7.1.4.3.1.5.1"), std::nullopt}};
    writeState(dir.file("state"), changes);
    EXPECT_EQ(loadState(dir.file("state")), changes);
    EXPECT_FALSE(std::filesystem::exists(dir.file("state.new")));
}

TEST(Options, RefusesBadOptionsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--image", "x.img"}, "--listen ADDRESS:PORT is required"},
        {{"--listen", "127.0.0.1:161"}, "--image FILE is required"},
        {{"--listen", "127.0.0.1"}, "--listen wants ADDRESS:PORT"},
        {{"--listen", "127.0.0.1:0", "--image", "x"}, "--listen wants a number from 1 to 65535"},
        {{"--listen", "localhost:161", "--image", "x"}, "'localhost' is not an IPv4 address"},
        {{"--listen", "10.1.2.3:161", "--image", "x"}, "10.1.2.3 is not a loopback address"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--drop", "101"},
         "--drop wants a number from 0 to 100"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--delay-ms"}, "--delay-ms needs a value"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--misbehave", "slow"},
         "unknown misbehaviour 'slow'"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--user", "eve MD5 short"},
         "user eve: the authentication pass phrase needs at least 8 characters"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--user",
          "eve SHA longenough AES longenough"},
         "user eve: privacy is DES"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--verbose"}, "unknown option '--verbose'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const OptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("longenough"), std::string::npos);
        }
    }
}

TEST(Options, AcceptsRemoteAddressesOnlyWhenAllowed) {
    Options o = parseOptions({"--listen=10.1.2.3:1161", "--image", "x", "--allow-remote", "--user",
                              "ann SHA annauthpass DES annprivpass ro"});
    EXPECT_EQ(o.address, "10.1.2.3");
    EXPECT_EQ(o.port, 1161);
    ASSERT_EQ(o.users.size(), 1u);
    EXPECT_TRUE(o.users[0].readOnly);
}

}  // namespace
}  // namespace qsxsim
