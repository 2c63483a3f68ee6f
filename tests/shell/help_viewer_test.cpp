// Help: the module's help file in the help window, and a clear report when it is missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <filesystem>

#include "shell/help_viewer.h"
#include "shell/main_form.h"
#include "shell/status_panel.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::shell;

namespace {

// Returns the owner's help window only when one exists and is visible. This tells an opened help
// file apart from one that was only reported as missing.
HelpViewer* shownViewer(const QWidget& owner) {
    auto* viewer = owner.findChild<HelpViewer*>();
    return viewer && viewer->isVisible() ? viewer : nullptr;
}

}  // namespace

TEST(Help, OpensTheHelpFileAtItsTopOrReportsThatItIsMissing) {
    qsxtest::TempDir dir;
    auto* form = new TMainForm({});
    // The name is in a fresh, empty temporary directory, so the file does not exist.
    form->SetHelpFile(QString::fromStdString(dir.file("QSX-5020dr1.hlp")));
    form->ShowHelp();
    // The missing file is reported in status panel 0 with its full path, and no help window is
    // shown.
    EXPECT_EQ(form->StatusPanel0->text().toStdString(),
              "Help file not found: " + dir.file("QSX-5020dr1.hlp"));
    EXPECT_EQ(shownViewer(*form), nullptr);

    form->SetHelpFile(QSX_HELP_FILE);
    form->ShowHelp();
    HelpViewer* viewer = shownViewer(*form);
    ASSERT_NE(viewer, nullptr);
    const QString text = viewer->Browser->toPlainText();
    // The failure message prints the first 80 characters, so a wrong file shows what it begins
    // with.
    EXPECT_TRUE(text.startsWith("QSX-5020 Management Module")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("No parameter input"));
    EXPECT_TRUE(text.contains("Program Information"));
    // The browser opens at the top of the text, with its scroll bar at zero.
    EXPECT_EQ(viewer->Browser->verticalScrollBar()->value(), 0);
    delete form;
}

// Beside the executable in the build tree; in share/qsx5020 of an installed tree.
TEST(Help, TheHelpFileBesideTheExecutableElseInTheInstalledDataFolder) {
    struct Case {
        bool beside, installed;
        const char* expected;
    };
    // With both files present, the one beside the executable wins. With only the installed one,
    // that one is used. With neither, the path beside the executable is still returned, so a
    // not-found report names the build tree's place.
    for (const Case c : {Case{true, true, "bin/QSX-5020dr1.hlp"},
                         Case{false, true, "share/qsx5020/QSX-5020dr1.hlp"},
                         Case{false, false, "bin/QSX-5020dr1.hlp"}}) {
        SCOPED_TRACE(testing::Message() << c.beside << c.installed);
        qsxtest::TempDir tree;
        std::filesystem::create_directories(tree.file("bin"));
        std::filesystem::create_directories(tree.file("share/qsx5020"));
        // Only existence matters to the lookup, so the files hold an empty page.
        if (c.beside)
            qsxtest::writeFile(tree.file("bin/QSX-5020dr1.hlp"), "<html></html>");
        if (c.installed)
            qsxtest::writeFile(tree.file("share/qsx5020/QSX-5020dr1.hlp"), "<html></html>");
        EXPECT_EQ(HelpFilePathFrom(QString::fromStdString(tree.file("bin"))).toStdString(),
                  tree.file(c.expected));
    }
    // `HelpFilePath` is the same lookup started from the running executable's folder.
    EXPECT_EQ(HelpFilePath(), HelpFilePathFrom(QApplication::applicationDirPath()));
}
