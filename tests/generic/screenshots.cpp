// Grabs the generic dialog as an administrator sees it, for looking at: an editor, a table with
// its Add and Edit windows, and a pages dialog of the catalogue, read from the simulated stack.
//   generic_dialog_screenshots OUTPUT-FOLDER [1.25]
// At 1.25 the fonts are a quarter larger, as on a 120 dpi screen. The pictures are not kept in the
// repository.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

#include "binding/list_view.h"
#include "catalog/generic_definitions.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/list_view_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "snmp/library.h"
#include "tests/generic/test_definitions.h"

using namespace qsx;
using namespace qsxtest;

namespace {

QString outputFolder;
QString suffix;

// The rows arrive in bursts a tenth of a second apart.
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void save(QWidget* window, const QString& name) {
    const QString file = QDir(outputFolder).filePath(name + suffix + ".png");
    window->grab().save(file);
    std::printf("%s (%dx%d)\n", qPrintable(file), window->width(), window->height());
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
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [1.25]\n", argv[0]);
        return 2;
    }
    const bool large = argc > 2 && std::string(argv[2]) == "1.25";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (large) {
        // A 120 dpi screen's large fonts, on pixels that stay pixels.
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        QApplication::setFont(font);
    }
    outputFolder = argv[1];
    suffix = large ? "-125" : "-100";
    TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    NxSNMPInitialize(dir.path());
    AppState().scale = large ? 1.25f : 1.0f;
    AppState().largeFonts = large;
    AppState().deviceAddress = "127.0.0.1";
    SwitchSim sim;
    if (!sim.start(simImage("stack.img"))) {
        std::fprintf(stderr, "the simulated switch did not start: %s\n", sim.output().c_str());
        return 1;
    }
    UseLoopbackAgent(sim.port());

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
