// Images, state files and options: what they hold when well formed, and the message that
// names the fault when they are not.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/image.h"
#include "sim/image_search.h"
#include "sim/options.h"
#include "sim/stack.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxsim {
namespace {

using qsxtest::writeFile;

TEST(Image, ReadsInstancesAndDeclarations) {
    // The second argument is the file name used in error messages. "vendorMib" stands for the
    // enterprise prefix, as the OID checked at the next assertion shows.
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
    // INTEGER values are signed, so -3 comes back as written.
    EXPECT_EQ(image.objects.at(mode).integer(), -3);
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.1.5.0")).octets, "a \"quoted\" name");
    // The HEX value accepts colons and mixed case. It holds a zero octet, so the expected string
    // is built with an explicit length.
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.17.1.1.0")).octets,
              std::string("\x00\x1a\x2b\x3c\x4d\x5e", 6));
    // IpAddress is stored as four raw octets, one per dotted part.
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.4.24.4.1.4.1")).octets,
              std::string("\xc0\xa8\x00\xfe", 4));
    // Counter64 takes the full unsigned 64-bit range, up to ~0ULL.
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.31.1.1.1.6.1")).number, ~0ULL);
    ASSERT_EQ(image.writable.size(), 1u);
    // Each writable entry pairs an OID with its constraint, here a list of allowed values.
    EXPECT_EQ(image.writable[0].second.values, (std::vector<long long>{1, 2, 3}));
    ASSERT_EQ(image.tables.size(), 1u);
    EXPECT_EQ(image.tables[0].status, TableDecl::State);
    // A column marked "required" with no value has no default.
    EXPECT_FALSE(image.tables[0].columns.at(2).defaultValue.has_value());
}

TEST(Image, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is matched as a substring after the "file:line:" prefix. The leading "\n" case
    // shows that lines count from 1 and that blank lines count too. 2147483648 is one more than
    // the largest 32-bit signed value, and Counter32 refuses negatives.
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
        {"table vendorMib.5.1 rowstatus 9 index 9..1", "t.img:1: empty range '9..1'"},
        {"table vendorMib.5.1 rowstatus 9\ncolumn vendorMib.5.1 2 HEX required read-only",
         "t.img:2: a read-only column needs a default"},
        {"column 1.3.6.1.2.1.16.1.1.1 2 OID required",
         "t.img:1: no table declared for 1.3.6.1.2.1.16.1.1.1"},
        {"table vendorMib.5.1 rowstatus 9 no-overwrite",
         "t.img:1: no-overwrite is a rule of state tables"},
        {"table vendorMib.5.1 rowstatus 9\nunique vendorMib.5.1 2 where 7",
         "t.img:2: a condition is COLUMN=VALUE"},
        {"unique vendorMib.5.1 2", "t.img:1: no table declared for"},
        {"live blink 1.3.6.1.2.1.1.3.0", "t.img:1: expected: live uptime OID"},
        {"serve 1.3.6.1.2.1.1", "t.img:1: unknown directive 'serve'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseImage(c.text, "t.img");
            // Reached only when parseImage returns instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A main image that includes a fragment from a sub-folder, which includes its neighbour.
class ImageInclude : public ::testing::Test {
protected:
    // main.img includes parts/vlan.img, which names ports.img with no folder. ports.img is found
    // beside vlan.img, not beside main.img. It declares the table before vlan.img's column line is
    // read, so the column finds its table.
    void SetUp() override {
        std::filesystem::create_directory(dir.file("parts"));
        writeFile(dir.file("main.img"),
                  "1.3.6.1.2.1.1.5.0 STRING \"main\"\ninclude parts/vlan.img\n"
                  "1.3.6.1.2.1.1.7.0 INTEGER 6\n");
        writeFile(dir.file("parts/vlan.img"),
                  "# a fragment\ninclude ports.img\ncolumn vendorMib.5.1 2 INTEGER 0\n");
        writeFile(dir.file("parts/ports.img"), "table vendorMib.5.1 rowstatus 9\n");
    }

    // This returns the error text, or "accepted" when loading succeeds.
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
    // Only main.img holds instance lines; the fragments add declarations.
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
    // Each case overwrites parts/ports.img and reloads main.img. The message must still name
    // ports.img and its line, not the file that started the load. "../main.img" resolves from
    // parts/ back to the file being loaded, so it is a cycle, as is the file including itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(dir.file(c.file), c.text);
        std::string message = errorOf("main.img");
        // Only the start of the message is compared, so any text after the expected part is
        // allowed.
        EXPECT_EQ(message.substr(0, c.expected.size()), c.expected) << message;
    }
}

// Instances below a prefix.
size_t countBelow(const Image& image, const Oid& prefix) {
    size_t n = 0;
    // lower_bound gives the first OID not less than the prefix. OIDs that start with the prefix
    // sort right after it, so the count stops at the first one that does not.
    for (auto it = image.objects.lower_bound(prefix);
         it != image.objects.end() && startsWith(it->first, prefix); ++it)
        ++n;
    return n;
}

// This appends the given arcs to the vendor prefix.
Oid vendor(std::initializer_list<oid> arcs) {
    Oid o = vendorMib();
    o.insert(o.end(), arcs);
    return o;
}

TEST(ImageEach, RepeatsLinesForTheStackItsUnitsPortsAndPortSides) {
    const char* const text =
        "stack QSX-5020 - qsx-4020w\n"
        "each-stack vendorMib.7.0 STRING \"{units} units, {ports} ports\"\n"
        "each-unit vendorMib.8.{unit} STRING \"{model} {unit-ports}\"\n"
        "each-port vendorMib.9.{index} STRING \"{unit}:{port} {speed} {oper}\"\n"
        "each-port-side vendorMib.10.{index}.{medium} INTEGER {link}\n"
        "each-linked-port live counters vendorMib.11.{index} 10\n";
    Image image = parseImage(text, "t.img");
    // The empty slot does not count as a unit. Ports are 27 for the 5020 plus 26 for the 4020W,
    // which makes 53.
    EXPECT_EQ(image.objects.at(vendor({7, 0})).octets, "2 units, 53 ports");
    EXPECT_EQ(image.objects.at(vendor({8, 3})).octets, "QSX-4020W 26");
    EXPECT_EQ(countBelow(image, vendor({8})), 2u);
    EXPECT_EQ(image.objects.at(vendor({9, 2})).octets, "1:2 1000000000 1");
    EXPECT_EQ(image.objects.at(vendor({9, 4})).octets, "1:4 100000000 1");  // orange LED
    EXPECT_EQ(image.objects.at(vendor({9, 25})).octets, "1:25 4294967295 2");
    // A port's index is (unit-1)*64 + port. Unit 3 port 3 gives 128 + 3 = 131.
    EXPECT_EQ(image.objects.at(vendor({9, 131})).octets, "3:3 1000000000 2");
    EXPECT_EQ(countBelow(image, vendor({9})), 53u);
    // Combo ports have both media; port 22 has its link on the fibre side.
    EXPECT_EQ(countBelow(image, vendor({10})), 53u + 8u);
    EXPECT_EQ(image.objects.at(vendor({10, 22, 1})).integer(), 3);
    EXPECT_EQ(image.objects.at(vendor({10, 22, 2})).integer(), 2);
    // There is one live counter per linked port, as made by the each-linked-port line.
    EXPECT_EQ(image.counters.size(), image.livePorts.size());

    // Models in place of the line's units.
    Image other = parseImage(text, "t.img", parseModelList("-,5010F"));
    EXPECT_EQ(other.objects.at(vendor({7, 0})).octets, "1 units, 12 ports");
    EXPECT_EQ(other.objects.at(vendor({9, 65})).octets, "2:1 1000000000 1");
}

TEST(ImageEach, RefusesMisplacedOrMalformedLines) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"each-port vendorMib.9.{index} INTEGER 1",
         "t.img:1: each- lines follow the image's stack"},
        {"stack 5020\neach-port vendorMib.9.{slot} INTEGER 1",
         "t.img:2: no placeholder {slot} here"},
        {"stack 5020\neach-unit vendorMib.9.{index} INTEGER 1", "t.img:2: no placeholder {index}"},
        {"stack 5020\neach-port vendorMib.9.{index INTEGER 1", "t.img:2: '{' without '}'"},
        {"stack 5020\neach-port include x.img", "t.img:2: an each- line cannot repeat 'include'"},
        {"stack 5020\neach-port", "t.img:2: an each- line repeats a line, and there is none"},
        {"stack 5020\nstandalone 5020", "t.img:2: the stack is given twice"},
        {"stack 5020 5090", "t.img:1: unknown model '5090'"},
        {"stack - -", "t.img:1: a stack needs at least one unit"},
        {"stack 1 2 3 4 5 6 7 8 9 10 11 12 13", "t.img:1: a stack has 1 to 12 unit slots"},
        {"standalone -", "t.img:1: a stack needs at least one unit"},
        {"standalone 5020 5040", "t.img:1: expected: standalone MODEL"},
        {"stack 5020\nvendorMib.12.11.1.9.4.1.9.1 STRING \"x\"", "t.img:2: instance"},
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
    // A model list is refused for an image that has no stack line.
    EXPECT_THROW(parseImage("1.3.6.1.2.1.1.7.0 INTEGER 1", "t.img", parseModelList("5020")),
                 ImageError);
}

// The shipped stack image with every model, an empty slot and twelve units.
TEST(StackImage, UnitRowsLedStringsAndPortTablesFollowTheModels) {
    // There are twelve slots; slot 9 is empty, and "QSX-5040" shows that the prefix may be given.
    Image image = loadImage(qsxtest::simImage("stack.img"),
                            parseModelList("5020,5020F,5040,4020,4030,4040,4020W,5010F,-,5040,"
                                           "5040,QSX-5040"));
    struct Case {
        oid unit;
        std::string model;
        long ports;
        size_t systemLeds;
        oid firstCombo;
    };
    const Case cases[] = {
        {1, "QSX-5020", 27, 3, 21},  {2, "QSX-5020F", 27, 3, 21}, {3, "QSX-5040", 50, 3, 45},
        {4, "QSX-4020", 24, 3, 21},  {5, "QSX-4030", 24, 3, 21},  {6, "QSX-4040", 48, 3, 45},
        {7, "QSX-4020W", 26, 5, 21}, {8, "QSX-5010F", 12, 3, 9},  {9, "NOT_EXIST", 0, 0, 0},
        {12, "QSX-5040", 50, 3, 45},
    };
    const Oid unitEntry = vendor({12, 11, 1, 9, 4, 1});
    const Oid portInfoUnit = vendor({11, 70, 6, 2, 3, 1, 1, 3});
    const Oid portConfigUnit = vendor({11, 70, 6, 2, 3, 2, 1, 3});
    auto at = [](Oid prefix, std::initializer_list<oid> arcs) {
        prefix.insert(prefix.end(), arcs);
        return prefix;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model + " in unit " + std::to_string(c.unit));
        EXPECT_EQ(image.objects.at(at(unitEntry, {9, c.unit})).octets, c.model);
        EXPECT_EQ(image.objects.at(at(unitEntry, {4, c.unit})).integer(), c.ports);
        // Column 3 holds the unit's first port index, (unit-1)*64 + 1. For unit 3 that is 129.
        EXPECT_EQ(image.objects.at(at(unitEntry, {3, c.unit})).integer(),
                  static_cast<long>((c.unit - 1) * 64 + 1));
        // The LED string at instance unit - 1: port 1's status octet after the system LEDs.
        const std::string& leds = image.objects.at(at(unitEntry, {5, c.unit - 1})).octets;
        // The size is the system LEDs plus two octets per port, for example 3 + 2*27 = 57 for a
        // 5020, and 0 for an empty slot.
        ASSERT_EQ(leds.size(), c.ports ? c.systemLeds + 2 * c.ports : 0);
        if (c.ports) {
            EXPECT_EQ(leds[c.systemLeds], '\x02');
        }
        // Port information and configuration: every port on medium 1, combo ports on 2 too.
        const oid first = (c.unit - 1) * 64;
        size_t sides = 0, fibreSides = 0;
        // All 64 possible ports of the unit are scanned. The information and configuration tables
        // must agree on every side, present or absent.
        for (oid port = 1; port <= 64; ++port) {
            for (oid medium : {1, 2}) {
                bool info = image.objects.count(at(portInfoUnit, {first + port, medium})) != 0;
                EXPECT_EQ(info,
                          image.objects.count(at(portConfigUnit, {first + port, medium})) != 0);
                sides += info;
                if (info && medium == 2) {
                    // Medium 2 appears only on the four ports starting at firstCombo, for example
                    // 45 to 48 on a 5040.
                    EXPECT_TRUE(port >= c.firstCombo && port < c.firstCombo + 4) << port;
                }
                fibreSides += info && medium == 2;
            }
        }
        // Each populated unit has every port on medium 1 plus four fibre sides, for example 50 + 4
        // = 54 for a 5040.
        EXPECT_EQ(sides, static_cast<size_t>(c.ports) + (c.ports ? 4 : 0));
        EXPECT_EQ(fibreSides, c.ports ? 4u : 0u);
    }
    EXPECT_EQ(image.objects.at(vendor({12, 11, 1, 9, 3, 0})).integer(), 11);
    // The LED column runs from 0 to 11 for slots 1 to 12, so there is no instance 12.
    EXPECT_EQ(image.objects.count(at(unitEntry, {5, 12})), 0u);
    // The interface count is the sum of the ports of the populated slots. The three 5040s give
    // 3*50, slot 9 gives nothing, and the total is 388.
    EXPECT_EQ(image.objects.at(parseOid("1.3.6.1.2.1.2.1.0")).integer(),
              27 + 27 + 50 + 24 + 24 + 48 + 26 + 12 + 3 * 50);
    // Port types: copper, fibre-only ports, combo fibre sides and uplinks.
    const Oid type = vendor({11, 70, 6, 2, 3, 1, 1, 4});
    // Indexes read as unit offset plus port: 64+1 is unit 2 port 1, 128+49 is unit 3 port 49, and
    // 448+8 and 448+9 are unit 8 ports 8 and 9.
    const std::pair<Oid, long> types[] = {
        {at(type, {1, 1}), 4},       {at(type, {21, 2}), 5},       {at(type, {25, 1}), 6},
        {at(type, {64 + 1, 1}), 5},  {at(type, {128 + 49, 1}), 7}, {at(type, {448 + 8, 1}), 5},
        {at(type, {448 + 9, 1}), 4},
    };
    for (const auto& [name, value] : types)
        EXPECT_EQ(image.objects.at(name).integer(), value) << formatOid(name);
}

// --image takes a path, or the name of a shipped image: beside the program in the build tree,
// in share/qsx5020/images of an installed tree.
TEST(ImageSearch, FindsShippedImagesByNameBesideTheProgramOrInTheInstalledTree) {
    qsxtest::TempDir tree;
    const std::string build = tree.file("build/"), installed = tree.file("usr/bin/");
    const std::string data = tree.file("usr/share/qsx5020/images/");
    // The build program's images folder holds only stack.img. The installed tree's data folder,
    // share/qsx5020/images beside the bin folder's parent, holds both images.
    for (const std::string& folder : {build + "images/", installed, data})
        std::filesystem::create_directories(folder);
    writeFile(build + "images/stack.img", "");
    writeFile(data + "stack.img", "");
    writeFile(data + "standalone.img", "");
    struct Case {
        std::string program, given, found;
    };
    // A bare name gains ".img". "sub/stack" contains a folder, so it comes back unchanged even
    // though no such file exists.
    const Case cases[] = {
        {build, "stack", build + "images/stack.img"},
        {build, "stack.img", build + "images/stack.img"},
        {installed, "stack", data + "stack.img"},
        {installed, "standalone.img", data + "standalone.img"},
        {installed, "sub/stack", "sub/stack"},  // a path stays as it is given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + c.given);
        EXPECT_EQ(findImage(c.given, c.program), c.found);
    }
    try {
        // standalone.img exists only in the installed tree, so a search from the build folder
        // fails. The message names both places searched.
        findImage("standalone", build);
        ADD_FAILURE() << "found";
    } catch (const ImageError& e) {
        EXPECT_EQ(std::string(e.what()), "standalone: no such file, and no image of that name in " +
                                             build + "images or " +
                                             tree.file("share/qsx5020/images"));
    }
}

TEST(StateFile, RoundTripsChangedAndRemovedInstances) {
    qsxtest::TempDir dir;
    Value name;
    name.type = ASN_OCTET_STR;
    // The value holds a zero octet, and the nullopt entry records a removed instance. Both must
    // survive the round trip.
    name.octets = std::string("bin\x01\x00", 5);
    StateChanges changes = {{parseOid("1.3.6.1.2.1.1.5.0"), name},
                            {parseOid("1.3.6.1.2.1.17.7.1.4.3.1.5.1"), std::nullopt}};
    writeState(dir.file("state"), changes);
    EXPECT_EQ(loadState(dir.file("state")), changes);
    // writeState must leave no "state.new" beside the state file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("state.new")));
}

TEST(Options, RefusesBadOptionsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Messages are matched as substrings. --listen is checked before --image, and only loopback
    // IPv4 addresses are accepted without --allow-remote.
    const Case cases[] = {
        {{"--image", "x.img"}, "--listen ADDRESS:PORT is required"},
        {{"--listen", "127.0.0.1:161"}, "--image FILE|NAME is required"},
        {{"--listen", "127.0.0.1"}, "--listen wants ADDRESS:PORT"},
        {{"--listen", "127.0.0.1:0", "--image", "x"}, "--listen wants a number from 1 to 65535"},
        {{"--listen", "localhost:161", "--image", "x"}, "'localhost' is not an IPv4 address"},
        {{"--listen", "10.1.2.3:161", "--image", "x"}, "10.1.2.3 is not a loopback address"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--drop", "101"},
         "--drop wants a number from 0 to 100"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--delay-ms"}, "--delay-ms needs a value"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--drop-at", "3,x"},
         "--drop-at wants a number from 1 to 1000000000"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--drop-sets", "2,0"},
         "--drop-sets wants a number from 1 to 1000000000"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--misbehave", "slow"},
         "unknown misbehaviour 'slow'"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--user", "eve MD5 short"},
         "user eve: the authentication pass phrase needs at least 8 characters"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--user",
          "eve SHA-1 longenough AES longenough"},
         "user eve: authentication is MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--user",
          "eve SHA-256 longenough AES-512 longenough"},
         "user eve: privacy is DES, AES (AES-128), AES-192, AES-256, AES-192-C or AES-256-C"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--verbose"}, "unknown option '--verbose'"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--models", "5020,5090"},
         "--models: unknown model '5090'"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--models", "5020,"},
         "--models: unknown model ''"},
        {{"--listen", "127.0.0.1:161", "--image", "x", "--link-flaps", "-1"},
         "--link-flaps wants a percentage from 0 to 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const OptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // No message may repeat a pass phrase given on the command line.
            EXPECT_EQ(std::string(e.what()).find("longenough"), std::string::npos);
        }
    }
}

TEST(Options, AcceptsRemoteAddressesOnlyWhenAllowed) {
    // Both "--listen=VALUE" and a separate value are accepted. A user line ending in "ro" is
    // read-only.
    Options o = parseOptions({"--listen=10.1.2.3:1161", "--image", "x", "--allow-remote", "--user",
                              "ann SHA annauthpass DES annprivpass ro"});
    EXPECT_EQ(o.address, "10.1.2.3");
    EXPECT_EQ(o.port, 1161);
    ASSERT_EQ(o.users.size(), 1u);
    EXPECT_TRUE(o.users[0].readOnly);
}

}  // namespace
}  // namespace qsxsim
