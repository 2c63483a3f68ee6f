// Grabs the generic dialog as an administrator sees it, for looking at: an editor, a table with
// its Add and Edit windows, and a pages dialog of the catalogue, read from the simulated stack.
//   generic_dialog_screenshots OUTPUT-FOLDER [1.25]
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <cstdio>

#include "binding/list_view.h"
#include "catalog/generic_definitions.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/list_view_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "tests/generic/test_definitions.h"
#include "tests/support/screenshot_session.h"

using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::catalog;
using namespace qsxtest;

namespace {

const ScreenshotSession* session = nullptr;

// The rows arrive in bursts a tenth of a second apart.
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void save(QWidget* window, const QString& name) {
    session->Save(window, name);
}

void shoot(const char* name, const std::function<void(TConfigForm&)>& more = {}) {
    const GenericDefinition* definition = FindGenericDefinition(name);
    if (!definition) {
        std::fprintf(stderr, "no definition %s\n", name);
        return;
    }
    auto form = CreateGenericDialog(*definition, nullptr);
    form->show();
    WaitRead(*form);
    settle();
    save(form.get(), name);
    if (more)
        more(*form);
}

}  // namespace

int main(int argc, char** argv) {
    const ScreenshotSession screenshots(argc, argv);
    session = &screenshots;

    shoot("BasicConfigure1");
    shoot("AlarmControl1");
    shoot("TargetParameters1", [](TConfigForm& form) {
        auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panels().at(0));
        // The hint of the first row, as the mouse over it shows it.
        QToolTip::showText(form.mapToGlobal(QPoint(20, 40)), panel->ListPanel()->RowHintTable(0),
                           &form);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                save(w, "TargetParameters1-hint");
        QToolTip::hideText();
        panel->ListPanel()->ListView1->SelectRow(0);
        for (const char* window : {"AddWindow", "EditWindow"}) {
            OnModal(window, [window](QDialog* w) {
                settle();
                save(w, QString("TargetParameters1-") + window);
                w->reject();
            });
            if (QString(window) == "AddWindow")
                panel->CtrlBtn()->btnAdd->click();
            else
                panel->CtrlBtn()->btnEdit->click();
            WaitRead(form);
            panel->ListPanel()->ListView1->SelectRow(0);
        }
    });
    shoot("RIP2RFC17241", [](TConfigForm& form) {
        form.PageControl()->setCurrentIndex(2);
        WaitRead(form);
        settle();
        save(&form, "RIP2RFC17241-page3");
    });
    return 0;
}
