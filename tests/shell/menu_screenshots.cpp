// Saves a picture of every window the menus open, for looking at them: the main window with the
// panels of the simulated stack, every generic and dedicated dialog (with the sub-dialogs a click
// on Edit or Add opens), every standard-MIB view, the windows of the commands and the port
// popup's editors. Offscreen, against the simulated stack; at 1.25 the screen has 120 dots per
// inch, so the module takes its large-fonts scale. scripts/screenshots.sh runs it at both scales.
//   shell_menu_screenshots FOLDER [1.25]
// A picture is named after its menu entry's path ("Basic Configuration - Equipment Management -
// Power Table.png"); the count is printed last. Not a test: the pictures are for a person.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/generic_definitions.h"
#include "catalog/menu_tree.h"
#include "catalog/port_popup.h"
#include "device/front_panels.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/edit_sub_dialog.h"
#include "generic/config_form.h"
#include "generic/generic_dialog.h"
#include "generic/main_window_state.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "mibview/views/mib_view.h"
#include "shell/about_form.h"
#include "shell/changes_window.h"
#include "shell/command_palette.h"
#include "shell/help_viewer.h"
#include "shell/main_form.h"
#include "shell/menu_bar_rows.h"
#include "shell/module_application.h"
#include "shell/waiting_form.h"
#include "snmp/library.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

using namespace qsx;

namespace {

QDir folder;
int saved = 0;

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settle(150);  // the views follow what was read
}

// A file name of the entry's path: "RMON > Alarm/Event" is "RMON - Alarm-Event".
QString fileName(const std::string& path) {
    QString name = QString::fromStdString(path);
    name.replace(" > ", " - ").replace('/', '-');
    return name;
}

void save(QWidget& window, const std::string& name) {
    const QString file = folder.filePath(fileName(name) + ".png");
    if (window.grab().save(file))
        ++saved;
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

// The captions from the menu bar down to the entry, trimmed, joined by " > ".
std::string pathOf(const std::vector<catalog::MenuEntry>& menu, size_t i) {
    std::string path = QString(menu[i].caption).trimmed().toStdString();
    int depth = menu[i].depth;
    for (size_t k = i; k-- > 0 && depth > 0;)
        if (menu[k].depth < depth) {
            path = QString(menu[k].caption).trimmed().toStdString() + " > " + path;
            depth = menu[k].depth;
        }
    return path;
}

// Every page of a generic dialog, each once it has been read.
void saveGeneric(generic::TConfigForm& form, const std::string& name) {
    form.show();
    const int pages = form.PageControl() ? form.PageControl()->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (form.PageControl())
            form.PageControl()->setCurrentIndex(page);
        waitUntil([&] { return form.CurrentBinding() && !form.CurrentBinding()->Busy; });
        save(form, pages > 1 ? name + " (" + form.PageControl()->tabText(page).toStdString() + ")"
                             : name);
    }
}

// A dedicated dialog once read, with its first row selected as a user would, and each edit
// sub-dialog as Edit and Add show it.
void saveDedicated(const catalog::MenuEntry& entry, const std::string& name, QWidget* owner) {
    std::unique_ptr<QDialog> dialog(dialogs::CreateDialog(entry.target, owner));
    auto* pattern = static_cast<dialogs::DedicatedDialog*>(dialog.get());
    dialog->setWindowTitle(QString(entry.captionPrefix) +
                           QString::fromStdString(generic::AppState().deviceAddress));
    dialog->show();
    waitUntil([&] { return !pattern->anyBusy(); });
    auto* view = dialog->findChild<binding::ListView*>();
    if (view && view->RowCount() > 0) {
        view->SelectRow(0);
        waitUntil([&] { return !pattern->anyBusy(); });
    }
    save(*dialog, name);
    // A button of the dialog's own window, not of a sub-dialog.
    const auto visible = [&](const char* button) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>(button))
            if (b->window() == dialog.get() && !b->isHidden())
                return true;
        return false;
    };
    for (auto* sub : dialog->findChildren<dialogs::EditSubDialog*>(Qt::FindDirectChildrenOnly)) {
        // Edit first: Add empties the controls the selected row filled.
        for (auto [mode, button, suffix] :
             {std::tuple{dialogs::EditSubDialog::Edit, "btnEdit", ""},
              std::tuple{dialogs::EditSubDialog::Add, "btnAdd", " (Add)"}}) {
            if (!visible(button) || (mode == dialogs::EditSubDialog::Edit && !view))
                continue;
            sub->mode = mode;
            sub->setWindowTitle(dialog->windowTitle() + suffix);
            sub->show();
            settle(150);
            save(*sub, name + (mode == dialogs::EditSubDialog::Edit ? " (Edit)" : " (Add)"));
            sub->hide();
        }
    }
}

void saveView(const catalog::MenuEntry& entry, const std::string& name) {
    const mibview::MibView* view = mibview::FindMibView(entry.target);
    if (!view) {
        std::fprintf(stderr, "no view %s for %s\n", entry.target, name.c_str());
        return;
    }
    mibview::ViewWindow window(mibview::ViewToShow(*view));
    saveGeneric(*window.Form(), name);
}

void saveCommand(const catalog::MenuEntry& entry, const std::string& name, shell::TMainForm& form) {
    const std::string command = entry.target;
    if (command == "About") {
        shell::TAboutForm about(&form);
        about.show();
        settle(100);
        save(about, name);
    } else if (command == "Help") {
        shell::HelpViewer help(&form);
        QString error;
        if (!help.Open(QString::fromUtf8(QSX_HELP_FILE), error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return;
        }
        help.show();
        settle(100);
        save(help, name);
    } else if (command == "FindCommand") {
        shell::CommandPalette palette(form.MenuRows().Rows(), &form);
        palette.show();
        settle(100);
        save(palette, name);
    } else if (command == "Changes") {
        form.ShowChanges();
        settle(100);
        save(*form.ChangesView(), name);
        form.ChangesView()->close();
    } else if (command == "RefreshPanel") {
        shell::TWaitingForm waiting(&form, [] {});
        waiting.setWindowTitle("Refreshing panel");
        for (int tick = 0; tick < 12; ++tick)
            waiting.Timer1Timer();
        save(waiting, name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [1.25]\n", argv[0]);
        return 2;
    }
    const bool large = argc > 2 && std::string(argv[2]) == "1.25";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                large ? "offscreen:configfile=" QSX_LARGE_SCREEN : QByteArray("offscreen"));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    shell::ModuleApplication app(argc, argv);
    folder = QDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    qsxtest::RecordingPrompts prompts;
    prompts.answer = false;
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    snmp::NxSNMPInitialize(dir.path());
    qsxtest::SwitchSim sim;
    if (!sim.start(qsxtest::simImage("stack.img"))) {
        std::fprintf(stderr, "the simulated switch did not start: %s", sim.output().c_str());
        return 1;
    }
    qsxtest::UseLoopbackAgent(sim.port());

    shell::TMainForm form({true, {}, device::MakeFrontPanels});
    generic::AppState().deviceAddress = "127.0.0.1";
    QSignalSpy started(&form, &shell::TMainForm::StartupFinished);
    form.show();
    started.wait(30000);
    settle(500);
    save(form, "Main Window");

    const auto& menu = catalog::MainMenuEntries();
    for (size_t i = 0; i < menu.size(); ++i) {
        const catalog::MenuEntry& entry = menu[i];
        const std::string name = pathOf(menu, i);
        switch (entry.action) {
            case catalog::MenuAction::Generic:
                saveGeneric(*generic::CreateGenericDialog(
                                *catalog::FindGenericDefinition(entry.target), &form),
                            name);
                break;
            case catalog::MenuAction::Dialog:
                if (dialogs::FindDialog(entry.target))
                    saveDedicated(entry, name, &form);
                else
                    std::fprintf(stderr, "not built yet: %s (%s)\n", name.c_str(), entry.target);
                break;
            case catalog::MenuAction::Module:
                saveView(entry, name);
                break;
            case catalog::MenuAction::Command:
                saveCommand(entry, name, form);
                break;
            case catalog::MenuAction::Submenu:
            case catalog::MenuAction::NoAction:
                break;
        }
    }
    // The port popup's editors, for port 1 of unit 1.
    for (const catalog::MenuEntry& entry : catalog::PortPopupEntries()) {
        if (entry.action != catalog::MenuAction::Generic)
            continue;
        const generic::GenericDefinition& definition =
            *catalog::FindGenericDefinition(entry.target);
        generic::GenericDialogOptions options;
        options.instance = catalog::PortKey(1, 1);
        options.caption = catalog::PortPopupCaption(definition, generic::AppState().deviceAddress,
                                                    1, 1, generic::AppState().stacking());
        saveGeneric(*generic::CreateGenericDialog(definition, &form, options),
                    std::string("Port Popup > ") + QString(entry.caption).trimmed().toStdString());
    }
    for (const auto& shown : prompts.shown)
        std::fprintf(stderr, "shown: %s\n", shown.text.c_str());
    std::printf("%d pictures in %s\n", saved, qPrintable(folder.path()));
    return 0;
}
