// Find Command over a menu bar: typing narrows the list, Enter runs the command as its menu
// entry would, and nothing hidden or disabled is offered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include "shell/command_palette.h"
#include "tests/support/wait.h"

using namespace qsx::shell;

namespace {

TEST(CommandPalette, FindsByPartOfTheNameAndRunsTheCommand) {
    QMenuBar bar;
    QMenu* basic = bar.addMenu("Basic &Configuration");
    QMenu* equipment = basic->addMenu("Equipment Management");
    int power = 0, fan = 0;
    QObject::connect(equipment->addAction("Power Table"), &QAction::triggered, [&] { ++power; });
    QObject::connect(equipment->addAction("Fan Table"), &QAction::triggered, [&] { ++fan; });
    equipment->addAction("Unit Table")->setVisible(false);
    equipment->addAction("Trap Management")->setEnabled(false);
    QMenu* poe = bar.addMenu("PoE");
    poe->menuAction()->setVisible(false);
    poe->addAction("PoE Power Table");

    CommandPalette palette({&bar});
    ASSERT_EQ(palette.Commands().size(), 2u);  // neither hidden nor disabled ones
    QTest::keyClicks(palette.SearchBox(), "pow");
    ASSERT_EQ(palette.Results()->count(), 1);
    EXPECT_EQ(palette.Results()->item(0)->text(),
              "Basic Configuration > Equipment Management > Power Table");
    QTest::keyClick(palette.SearchBox(), Qt::Key_Return);
    EXPECT_TRUE(qsxtest::waitUntil([&] { return power == 1; }, 2000));
    EXPECT_EQ(fan, 0);

    palette.SearchBox()->clear();
    QTest::keyClicks(palette.SearchBox(), "equipment table");  // words in any part of the path
    EXPECT_EQ(palette.Results()->count(), 2);
}

}  // namespace
