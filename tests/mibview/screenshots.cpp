// Grabs the viewer's windows as an administrator sees them, for looking at: a group of counters
// with their rates, a table of counters with interface names, a pages view, read twice from the
// simulated stack so that rates show.
//   mibview_screenshots OUTPUT-FOLDER [1.25]
// At 1.25 the fonts are a quarter larger, as on a 120 dpi screen. The pictures are not kept in the
// repository.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>

#include "binding/request2edits.h"
#include "generic/config_form.h"
#include "generic/main_window_state.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

using namespace qsx;

namespace {

QString outputFolder;
QString suffix;

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void waitRead(TConfigForm* form) {
    QElapsedTimer t;
    t.start();
    do
        settle(100);
    while ((!form->CurrentBinding() || form->CurrentBinding()->Busy) && t.elapsed() < 10000);
    settle(300);
}

void shoot(const char* tag, int page = 0) {
    ViewWindow window(ViewToShow(*FindMibView(tag)));
    TConfigForm* form = window.Form();
    form->show();
    if (page > 0)
        form->PageControl()->setCurrentIndex(page);
    waitRead(form);
    settle(1200);  // the counters grow
    window.RefreshShown();
    waitRead(form);
    const QString file =
        QDir(outputFolder).filePath(QString(tag).mid(2) + QString::number(page) + suffix + ".png");
    form->grab().save(file);
    std::printf("%s (%dx%d)\n", qPrintable(file), form->width(), form->height());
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
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        QApplication::setFont(font);
    }
    QtEventPump pump;
    outputFolder = argv[1];
    suffix = large ? "-125" : "-100";
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    NxSNMPInitialize(dir.path());
    AppState().scale = large ? 1.25f : 1.0f;
    AppState().largeFonts = large;
    AppState().deviceAddress = "127.0.0.1";
    qsxtest::SwitchSim sim;
    if (!sim.start(qsxtest::simImage("stack.img"))) {
        std::fprintf(stderr, "the simulated switch did not start: %s\n", sim.output().c_str());
        return 1;
    }
    qsxtest::UseLoopbackAgent(sim.port());
    for (const char* tag : {"/TMIB_Info", "/TMIB_IPCounters", "/TMIB_IFCounters", "/TMIB_ARP",
                            "/TRmon_Statistics", "/TLayer3_IPM"})
        shoot(tag);
    shoot("/TLayer3_IPM", 1);
    return 0;
}
