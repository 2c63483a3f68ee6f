// Saves a picture of each window of the shell into $QSX_GRAB_DIR, for looking at them. Run it
// offscreen; QT_QPA_PLATFORM=offscreen:configfile=tests/shell/large_screen.json with
// QT_ENABLE_HIGHDPI_SCALING=0 gives the large-fonts scale. The argument is the unit count.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "binding/write_approval.h"
#include "generic/main_window_state.h"
#include "shell/about_form.h"
#include "shell/changes_window.h"
#include "shell/help_viewer.h"
#include "shell/main_form.h"
#include "shell/module_application.h"
#include "shell/progress_forms.h"
#include "shell/status_panel.h"
#include "shell/waiting_form.h"
#include "snmp/change_journal.h"
#include "snmp/library.h"
#include "snmp/request.h"
#include "snmp/undo.h"
#include "tests/shell/fake_stack_view.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace {

// Folder the pictures go into. `main` fills it from QSX_GRAB_DIR, with the current directory as
// the default, and `save` joins it with each picture's name.
QString folder;

// Writes the widget's own rendering to `<name>.png`. On success it prints the path on stdout, so
// the run lists the files it made. If the picture cannot be written, it prints the path on stderr
// and goes on with the next window.
void save(QWidget& w, const char* name) {
    const QString path = folder + "/" + name + ".png";
    if (!w.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is filled in only when none is set, so a configured offscreen platform such as
    // the large-screen one is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qsx::shell::ModuleApplication app(argc, argv);  // the module's application, with its event pump
    folder = qEnvironmentVariable("QSX_GRAB_DIR", ".");
    // The temporary directory lives for the whole run and holds the settings file and the SNMP
    // library's files. QSX_REGISTRY is set before the library is initialized, so the library uses
    // that file.
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(dir.path());
    // The simulated switch must be up before the main window is made, since the window's start-up
    // reads the switch. If it fails to start, its output is printed and the program exits with 1.
    qsxtest::SwitchSim sim;
    if (!sim.start(qsxtest::simImage("stack.img"))) {
        std::fprintf(stderr, "%s", sim.output().c_str());
        return 1;
    }
    qsxtest::UseLoopbackAgent(sim.port());

    auto script = std::make_shared<qsxtest::StackScript>();
    // The unit count comes from the first argument, or is three when none is given. `atoi` gives 0
    // for text that is not a number.
    script->units = argc > 1 ? std::atoi(argv[1]) : 3;
    // The main window is built over the fake stack view, which shares `script` with this program.
    // The spy waits up to 20 seconds for the start-up sequence to end, and the pictures are taken
    // whether or not it did.
    auto* form = new qsx::shell::TMainForm({true, {}, qsxtest::FakeStack(script)});
    QSignalSpy started(form, &qsx::shell::TMainForm::StartupFinished);
    form->show();
    started.wait(20000);
    std::printf("scale %.2f, client %dx%d\n", double(qsx::generic::AppState().scale),
                form->ClientSize().width(), form->ClientSize().height());
    save(*form, "main_form");
    // A report far longer than the status panel, so the picture shows how the panel cuts it.
    form->Report(
        "Get: (SNMPClass) SNMP request timed out! Request: Unit Table. Receive at "
        "10:42:17 AM. The rest of a long line that the status panel cannot hold whole.");
    save(*form, "main_form_report");

    {
        qsx::shell::TWaitingForm waiting(form, [] {});
        waiting.setWindowTitle("Initializing Panel");
        // The timer handler is called twelve times by hand, so the picture shows the form as it is
        // after that many ticks, without waiting for its timer.
        for (int i = 0; i < 12; ++i)
            waiting.Timer1Timer();
        save(waiting, "waiting_form");
    }
    {
        qsx::shell::TAboutForm about(form);
        save(about, "about_form");
    }
    {
        QDialog dialog;
        // The progress form is parented to a plain dialog made for it rather than to the main
        // window.
        qsx::shell::TProgressForm2 progress(&dialog);
        progress.setWindowTitle("Set STP Progress");
        progress.LB_Prompt->setText("Change STP Version is doing...");
        for (int i = 0; i < 11; ++i)
            progress.ProgressTimerTimer();
        save(progress, "progress_form");
    }
    {
        qsx::shell::HelpViewer help(form);
        QString error;
        if (help.Open(QString::fromUtf8(QSX_HELP_FILE), error)) {
            help.show();
            save(help, "help_viewer");
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(error));
        }
    }
    {
        // A few writes of this session, one refused and one undone, in the Changes window; and
        // the window that shows a write before it is sent.
        qsx::snmp::OpenChangeJournal(dir.file("changes.jsonl"));
        // Three writable variables, ended by an empty entry as the variable lists expect.
        const NxSNMPVarDesc system[] = {
            {"1.3.6.1.2.1.1.4", "System Contact", syn_displaystr, acc_readwrite},
            {"1.3.6.1.2.1.1.6", "System Location", syn_displaystr, acc_readwrite},
            {"1.3.6.1.2.1.1.7", "System Services", syn_integer, acc_readwrite},
            {}};
        // Builds one write over the three variables. Every item is first marked invalid, then only
        // the listed indices are set back to read-write with their values. For example, `{{2,
        // "72"}}` sends System Services alone. An exception from `Set` is swallowed. The result is
        // the record of the last write, or an empty record when none was made.
        auto write = [&](std::vector<std::pair<int, const char*>> values, const char* caption) {
            NxSNMPRequest w;
            w.writeCaption = std::string(caption) + SessionDevice.address;
            w.varList = NxSNMPVarList(system, SVT_SV, 0);
            for (int i = 0; i < w.varList.Count(); ++i)
                w.varList.Item(i).access |= acc_invalid;
            for (const auto& [item, value] : values) {
                w.varList.Item(item).access = acc_readwrite;
                w.varList.Item(item).value = value;
            }
            try {
                w.Set();
            } catch (const std::exception&) {
            }
            return w.LastWrite() ? *w.LastWrite() : qsx::snmp::ChangeRecord();
        };
        write({{0, "night shift"}}, "System Information: ");
        write({{0, "noc@example.net"}, {1, "rack 12, row C"}}, "System Information: ");
        write({{2, "72"}}, "System Information: ");
        // The last write is kept so it can be undone, and so the confirmation window can show it.
        const qsx::snmp::ChangeRecord last = write({{1, "rack 14, row C"}}, "Device Information: ");
        qsx::snmp::UndoChange(last, "Changes: " + SessionDevice.address);
        form->ShowChanges();
        save(*form->ChangesView(), "changes_window");
        // The window that shows a write before it is sent, here built from the last write's
        // record.
        qsx::binding::WriteConfirmDialog confirm(last, form);
        save(confirm, "write_confirm");
        qsx::snmp::OpenChangeJournal("");
    }
    // The form is deleted before the application object goes out of scope at the end of `main`.
    delete form;
    return 0;
}
