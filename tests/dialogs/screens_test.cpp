// Every dedicated dialog of every index opened against the simulated stack and saved as a
// picture (at 96 dots per inch and with large fonts) into the folder QSX_GRAB_DIR names, for a
// person to look at; skipped without it.
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <memory>

#include "binding/list_view.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/dedicated_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qsxtest {
namespace {

class DialogScreens : public DialogTest {};

TEST_F(DialogScreens, SavedForLooking) {
    const QString folder = qEnvironmentVariable("QSX_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QSX_GRAB_DIR names no folder";
    ASSERT_NO_FATAL_FAILURE(startSim());
    QDir().mkpath(folder);
    for (bool large : {false, true}) {
        qsx::generic::AppState().largeFonts = large;
        qsx::generic::AppState().scale = large ? 1.25f : 1.0f;
        for (const qsx::dialogs::DialogEntry* entry : qsx::dialogs::AllDialogs()) {
            const char* name = entry->className;
            std::unique_ptr<QDialog> dialog(entry->create(nullptr));
            ASSERT_TRUE(dialog) << name;
            dialog->setWindowTitle(QString(name) + ": 127.0.0.1");
            dialog->show();
            auto* pattern = static_cast<qsx::dialogs::DedicatedDialog*>(dialog.get());
            EXPECT_TRUE(waitUntil([&] { return !pattern->anyBusy(); })) << name;
            if (auto* view = dialog->findChild<qsx::binding::ListView*>();
                view && view->RowCount() > 1)
                view->SelectRow(1);
            QCoreApplication::processEvents();
            const QString file = folder + "/" + name + (large ? "-125" : "-100") + ".png";
            EXPECT_TRUE(dialog->grab().save(file)) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace qsxtest
