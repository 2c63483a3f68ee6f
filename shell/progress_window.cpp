/*
 * Installs itself as the dialogs' progress window when built, and on destruction uninstalls only
 * if it is still the current one. Each run shows a TProgressForm2 with the given caption, prompt
 * and length, and blocks in its modal loop until the ticks have passed.
 */
#include "shell/progress_window.h"

#include <QLabel>

#include "binding/qt_text.h"
#include "shell/progress_forms.h"

namespace qsx::shell {

ShellProgressWindow::ShellProgressWindow() {
    dialogs::ProgressWindow::install(this);
}

ShellProgressWindow::~ShellProgressWindow() {
    if (&dialogs::ProgressWindow::current() == this)
        dialogs::ProgressWindow::install(nullptr);
}

void ShellProgressWindow::run(QWidget* parent, const std::string& caption,
                              const std::string& prompt, int ticks) {
    TProgressForm2 form(parent);
    form.setWindowTitle(binding::QStringOf(caption));
    form.LB_Prompt->setText(binding::QStringOf(prompt));
    form.SetLength(ticks);
    form.exec();
}

}  // namespace qsx::shell
