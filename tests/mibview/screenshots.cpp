// Grabs the viewer's windows as an administrator sees them, for looking at: a group of counters
// with their rates, a table of counters with interface names, a pages view, read twice from the
// simulated stack so that rates show.
//   mibview_screenshots OUTPUT-FOLDER [1.25]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include "binding/request2edits.h"
#include "generic/config_form.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "tests/support/screenshot_session.h"

using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::mibview;

namespace {

const qsxtest::ScreenshotSession* session = nullptr;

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
    session->Save(form, QString(tag).mid(2) + QString::number(page));
}

}  // namespace

int main(int argc, char** argv) {
    const qsxtest::ScreenshotSession screenshots(argc, argv);
    session = &screenshots;
    for (const char* tag : {"/TMIB_Info", "/TMIB_IPCounters", "/TMIB_IFCounters", "/TMIB_ARP",
                            "/TRmon_Statistics", "/TLayer3_IPM"})
        shoot(tag);
    shoot("/TLayer3_IPM", 1);
    return 0;
}
