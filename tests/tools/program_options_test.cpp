// What every program says to --help, --version and an option it does not know, without a
// display: its usage or version on standard output and status 0, or the usage on standard
// error and status 2. (qsx-snmp's own test covers it with its command line.)
#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/switchsim.h"

namespace {

using qsxtest::Args;

qsxtest::CommandResult runWithoutDisplay(const std::string& program, const Args& args) {
    Args argv = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", program};
    argv.insert(argv.end(), args.begin(), args.end());
    return qsxtest::runCommand(argv);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ProgramOptions, HelpVersionAndAnUnknownOption) {
    struct Program {
        std::string path, name, usage;
    };
    const Program programs[] = {
        {QSX_MODULE_PATH, "qsx5020", "Usage: qsx5020 /IADDRESS"},
        {QSX_SWITCHSIM, "qsx-switchsim", "usage: qsx-switchsim --listen"},
        {QSX_STACKVIEW_PATH, "qsx-stackview", "usage: qsx-stackview"},
        {QSX_MIBVIEW_PATH, "qsx-mibview", "Usage: qsx-mibview /TTAG"},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const auto help = runWithoutDisplay(p.path, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out.rfind(p.usage, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");

        const auto version = runWithoutDisplay(p.path, {"--version"});
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out, p.name + " " QSX_VERSION "\n");

        const auto wrong = runWithoutDisplay(p.path, {"--no-such-option"});
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_EQ(wrong.out, "");
        EXPECT_TRUE(contains(wrong.err, "--no-such-option")) << wrong.err;
        EXPECT_TRUE(contains(wrong.err, p.usage)) << wrong.err;
    }
}

// The module's long options stand among the console's switches; a switch is never taken for one.
TEST(ProgramOptions, TheModulesLongOptionsBesideTheConsoleSwitches) {
    const auto help = runWithoutDisplay(QSX_MODULE_PATH, {"/I127.0.0.1", "/Rravelo", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(contains(help.out, "--list-commands")) << help.out;

    const auto wrong = runWithoutDisplay(QSX_MODULE_PATH, {"/I127.0.0.1", "--verbose"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(contains(wrong.err, "qsx5020: unknown option --verbose")) << wrong.err;

    const auto list = runWithoutDisplay(QSX_MODULE_PATH, {"--list-commands"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.rfind("{", 0), 0u);
    EXPECT_TRUE(contains(list.out, "\"name\": \"IfTable1\"")) << list.out.substr(0, 200);
}

}  // namespace
