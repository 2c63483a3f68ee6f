// The dialogs' timed progress window (dialogs/pattern/progress.h) as the shell's
// TProgressForm2. The program installs it at start.
#pragma once

#include "dialogs/pattern/progress.h"

namespace qsx::shell {

class ShellProgressWindow : public dialogs::ProgressWindow {
public:
    ShellProgressWindow();  // installs itself
    ~ShellProgressWindow() override;
    void run(QWidget* parent, const std::string& caption, const std::string& prompt,
             int ticks) override;
};

}  // namespace qsx::shell
