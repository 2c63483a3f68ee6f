// The features' indexes as the menu and the data checks see them: every entry names a command
// of the menu, its descriptor tables pass the data checks, and every dialog opens offscreen
// against the simulated stack with each button of its windows (sub-dialogs included) wired.
#include <QDialog>
#include <QMetaMethod>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <set>

#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/dedicated_dialog.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/descriptor_checks.h"

using namespace qsx::catalog;
using namespace qsx::dialogs;

namespace qsxtest {
namespace {

// (table, check) pairs excused because the source data is inconsistent there.
const std::set<std::pair<std::string, std::string>> kKnownQuirks = {
    // The port number is dot1dBasePort, read as a column of the port VLAN table's rows.
    {"Port VLAN information", "key columns"},
    // The trunk index and the segmented port are columns the switch serves as well as keys.
    {"Port trunks", "key columns"},
    {"Traffic segmentation", "key columns"},
};

TEST(DialogIndex, EveryEntryIsACommandOfTheMenu) {
    std::set<std::string> names;
    for (const DialogEntry* entry : AllDialogs()) {
        SCOPED_TRACE(entry->className);
        EXPECT_TRUE(names.insert(entry->className).second) << "indexed twice";
        EXPECT_NE(entry->create, nullptr);
        const auto& menu = MainMenuEntries();
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const MenuEntry& e) {
            return e.action == MenuAction::Dialog && e.target == std::string(entry->className);
        }));
        EXPECT_EQ(FindDialog(entry->className), entry);
    }
    EXPECT_EQ(FindDialog("TNoSuchForm"), nullptr);
}

TEST(DialogIndex, EveryTableIsWellFormed) {
    for (const DialogEntry* entry : AllDialogs()) {
        EXPECT_FALSE(entry->tables.empty()) << entry->className;
        for (const VarTable* table : entry->tables) {
            SCOPED_TRACE(std::string(entry->className) + ": " + table->name);
            CheckDescriptorTable(table->name, table->rows, table->itemType, table->keyCount,
                                 [&](const char* check) {
                                     return kKnownQuirks.count({table->name, check}) > 0;
                                 });
        }
    }
}

// Whether a button's clicked signal reaches anything (QObject keeps the question to itself).
struct SignalProbe : QObject {
    static constexpr auto connected = &SignalProbe::isSignalConnected;
};

bool wired(QPushButton* button) {
    return (button->*SignalProbe::connected)(QMetaMethod::fromSignal(&QPushButton::clicked));
}

class DialogIndexOnSwitch : public DialogTest {};

TEST_F(DialogIndexOnSwitch, EveryDialogOpensWithEveryButtonWired) {
    ASSERT_NO_FATAL_FAILURE(startSim());
    for (const DialogEntry* entry : AllDialogs()) {
        SCOPED_TRACE(entry->className);
        std::unique_ptr<QDialog> dialog(entry->create(nullptr));
        ASSERT_TRUE(dialog);
        auto* pattern = qobject_cast<DedicatedDialog*>(dialog.get());
        ASSERT_NE(pattern, nullptr) << "not on the dialog pattern";
        dialog->show();
        EXPECT_TRUE(waitUntil([&] { return !pattern->anyBusy(); }));
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->objectName().startsWith("btn"))
                EXPECT_TRUE(wired(button))
                    << button->objectName().toStdString() << " of "
                    << button->window()->metaObject()->className() << " has no handler";
    }
    EXPECT_TRUE(shownTexts().empty()) << shownTexts().front();
}

}  // namespace
}  // namespace qsxtest
