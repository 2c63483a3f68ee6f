// The About window: its texts, and the build version behind Shift+Alt+F3 on the OK button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/about_form.h"

using namespace qsx::shell;

// Opens the dialog with no parent, checks its fixed texts and icon, then checks that only the
// Shift+Alt chord on F3 adds the build suffix to the version label.
TEST(AboutForm, ShowsTheModuleAndTheBuildVersionOnShiftAltF3) {
    TAboutForm about(nullptr);
    about.show();
    auto* version = about.findChild<QLabel*>("VersionLabel");
    auto* ok = about.findChild<QPushButton*>("BT_Ok");
    ASSERT_TRUE(version && ok);
    EXPECT_EQ(about.windowTitle(), "About QSX-5020 Module");
    EXPECT_EQ(about.findChild<QLabel*>("AboutLabel")->text(), "Karvel QSX-5020 Management Module");
    EXPECT_TRUE(about.findChild<QLabel*>("AboutLabel")->font().bold());
    EXPECT_FALSE(about.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
    EXPECT_EQ(version->text(), "Release Version 1.00(Build 2006/09/28)");

    // The key clicks go to the OK button, so it must hold focus; F3 alone or with a single
    // modifier must leave the version text as it was.
    ok->setFocus();
    for (Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::AltModifier)}) {
        QTest::keyClick(ok, Qt::Key_F3, held);
        EXPECT_EQ(version->text(), "Release Version 1.00(Build 2006/09/28)");
    }
    QTest::keyClick(ok, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(version->text(), "Release Version 1.00Z13(Build 2006/09/28)");

    // A click on OK must close the dialog with Accepted as its result.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}
