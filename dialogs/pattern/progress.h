// Writes that keep the switch busy for a while: the dialog asks first where it must, sends the
// write, then shows the timed progress window for a number of one-second ticks. Each step is
// data of its dialog's feature, named in the feature's index; the window itself belongs to the
// shell, which installs it (ProgressWindow::install), as the program installs its message boxes.
#pragma once

#include <string>

class QWidget;

namespace qsx::dialogs {

struct ProgressStep {
    const char* question;  // asked first with OK and Cancel (nullptr: none); goes ahead on OK
    const char* caption;
    const char* prompt;
    int ticks;
    bool resets = false;  // the write resets the switch's configuration: Enter answers Cancel
};

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Shows the timed window modally over parent for the ticks and returns when it closes.
    virtual void run(QWidget* parent, const std::string& caption, const std::string& prompt,
                     int ticks) = 0;

    static ProgressWindow& current();
    // Installs the window (not owned); nullptr restores the default, which writes the prompt
    // to standard error and returns at once.
    static void install(ProgressWindow* window);
};

// Asks the step's question through the prompts, owned by the dialog; true without one.
bool ConfirmProgress(const ProgressStep& step, QWidget* owner);
// Shows the step's window over the dialog.
void ShowProgress(const ProgressStep& step, QWidget* parent);

}  // namespace qsx::dialogs
