#include "shell/module_start.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <cstdlib>

#include "platform/prompts.h"
#include "shell/main_form.h"
#include "shell/module_application.h"
#include "snmp/library.h"
#include "snmp/startup_parameters.h"

namespace qsx {

ModuleStart ModuleStartFrom(int argc, char** argv) {
    ModuleStart start;
    for (int i = 1; i < argc; ++i)
        start.args.emplace_back(argv[i]);
    if (const char* shot = std::getenv("QSX_SCREENSHOT"))
        start.screenshot = shot;
    return start;
}

namespace {

// The demo without a display: one picture of the window as the start-up left it, then the end.
void SaveScreenshotAndQuit(TMainForm* form, const std::string& path) {
    QObject::connect(form, &TMainForm::StartupFinished, form, [form, path] {
        const QString file = QString::fromLocal8Bit(path.c_str());
        if (!form->grab().save(file, "PNG"))
            Prompts::current().message(PromptKind::Error, applicationCaption(),
                                       "Cannot write the screenshot " + path, form);
        form->close();
    });
}

}  // namespace

int RunModule(const ModuleStart& start) {
    try {
        NxSNMPInitialize(start.bootDirectory);
        MainFormStart formStart;
        const StartupResult result = ParseStartupParameters(start.args, formStart.launch);
        if (result.terminate) {
            Prompts::current().message(PromptKind::Information, applicationCaption(),
                                       result.message);
            return 0;
        }
        formStart.helpPathOpened = result.directories.helpPathOpened;
        formStart.frontPanels = start.frontPanels;
        QPointer<TMainForm> form = new TMainForm(std::move(formStart));
        if (!start.screenshot.empty())
            SaveScreenshotAndQuit(form, start.screenshot);
        form->show();
        const int status = QApplication::exec();
        delete form;  // closing it asked for its deletion; the loop may have ended first
        return status;
    } catch (const std::exception& e) {
        ShowException(e.what());
        return 1;
    }
}

}  // namespace qsx
