/*
 * Turns main()'s arguments and the screenshot variables of the environment into a ModuleStart,
 * then runs the module. It starts the SNMP library and the change journal, then parses the
 * start-up parameters, then shows the main window and enters the event loop. With QSX_SCREENSHOT
 * set, window grabs are scheduled from the window's StartupFinished signal, and the last grab
 * closes the window, which ends the loop. A standard exception anywhere in the start goes to
 * ShowException and gives status 1.
 */
#include "shell/module_start.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/prompts.h"
#include "shell/main_form.h"
#include "shell/module_application.h"
#include "snmp/change_journal.h"
#include "snmp/library.h"
#include "snmp/startup_parameters.h"

namespace qsx::shell {

ModuleStart ModuleStartFrom(int argc, char** argv) {
    ModuleStart start;
    // Index 0 is the program name and is left out.
    for (int i = 1; i < argc; ++i)
        start.args.emplace_back(argv[i]);
    if (const char* shot = std::getenv("QSX_SCREENSHOT"))
        start.screenshot = shot;
    if (const char* count = std::getenv("QSX_SCREENSHOT_COUNT"))
        start.screenshotCount = std::max(1, std::atoi(count));
    if (const char* interval = std::getenv("QSX_SCREENSHOT_INTERVAL_MS"))
        start.screenshotIntervalMs = std::max(0, std::atoi(interval));
    return start;
}

namespace {

// The name of picture k of a series: FILE for one picture, FILE-k.png for several.
std::string shotName(const std::string& path, int k, int count) {
    if (count == 1)
        return path;
    // Only the last ".png" is cut, so "shot.png" with k=2 gives "shot-2.png". A path without
    // ".png" keeps its whole text, so "shot" also gives "shot-2.png".
    const size_t dot = path.rfind(".png");
    const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    return stem + "-" + std::to_string(k) + ".png";
}

// The demo without a display: pictures of the window once the start-up has ended (the first
// LED results a moment later), then the end.
void SaveScreenshotsAndQuit(TMainForm* form, const ModuleStart& start) {
    const std::string path = start.screenshot;
    const int count = start.screenshotCount, interval = start.screenshotIntervalMs;
    QObject::connect(form, &TMainForm::StartupFinished, form, [form, path, count, interval] {
        for (int k = 1; k <= count; ++k)
            QTimer::singleShot(1000 + (k - 1) * interval, form, [form, path, k, count] {
                const std::string name = shotName(path, k, count);
                if (!form->grab().save(QString::fromLocal8Bit(name.c_str()), "PNG"))
                    platform::Prompts::current().message(
                        platform::PromptKind::Error, platform::applicationCaption(),
                        "Cannot write the screenshot " + name, form);
                // The last picture closes the window even when its save failed.
                if (k == count)
                    form->close();
            });
    });
}

}  // namespace

int RunModule(const ModuleStart& start) {
    try {
        snmp::NxSNMPInitialize(start.bootDirectory);
        snmp::OpenChangeJournal(snmp::DefaultChangeJournalPath());
        MainFormStart formStart;
        const snmp::StartupResult result = ParseStartupParameters(start.args, formStart.launch);
        if (result.terminate) {
            platform::Prompts::current().message(platform::PromptKind::Information,
                                                 platform::applicationCaption(), result.message);
            return 0;
        }
        if (!result.directories.settingsProblem.empty())
            platform::Prompts::current().message(platform::PromptKind::Warning,
                                                 platform::applicationCaption(),
                                                 result.directories.settingsProblem);
        formStart.helpPathOpened = result.directories.helpPathOpened;
        formStart.frontPanels = start.frontPanels;
        // The QPointer turns null if the form is deleted while the loop runs, and the delete below
        // then does nothing.
        QPointer<TMainForm> form = new TMainForm(std::move(formStart));
        if (!start.screenshot.empty())
            SaveScreenshotsAndQuit(form, start);
        form->show();
        const int status = QApplication::exec();
        delete form;  // closing it asked for its deletion; the loop may have ended first
        return status;
    } catch (const std::exception& e) {
        ShowException(e.what());
        return 1;
    }
}

}  // namespace qsx::shell
