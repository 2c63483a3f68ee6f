#include "shell/progress_window.h"

#include <QLabel>

#include "binding/qt_text.h"
#include "shell/progress_forms.h"

namespace qsx {

ShellProgressWindow::ShellProgressWindow() {
    ProgressWindow::install(this);
}

ShellProgressWindow::~ShellProgressWindow() {
    if (&ProgressWindow::current() == this)
        ProgressWindow::install(nullptr);
}

void ShellProgressWindow::run(QWidget* parent, const std::string& caption,
                              const std::string& prompt, int ticks) {
    TProgressForm2 form(parent);
    form.setWindowTitle(QStringOf(caption));
    form.LB_Prompt->setText(QStringOf(prompt));
    form.SetLength(ticks);
    form.exec();
}

}  // namespace qsx
