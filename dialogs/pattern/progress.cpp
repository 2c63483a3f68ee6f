/*
 * Provides the replaceable progress window and the confirmation asked before a long write.
 */
#include "dialogs/pattern/progress.h"

#include <QWidget>
#include <cstdio>

#include "platform/prompts.h"

namespace qsx::dialogs {

namespace {

class StandardErrorWindow : public ProgressWindow {
public:
    void run(QWidget*, const std::string& caption, const std::string& prompt, int) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), prompt.c_str());
    }
};

StandardErrorWindow kDefault;
ProgressWindow* installed = nullptr;

}  // namespace

ProgressWindow& ProgressWindow::current() {
    // Without an installed window, the default only writes the caption and prompt to standard
    // error.
    return installed ? *installed : kDefault;
}

void ProgressWindow::install(ProgressWindow* window) {
    installed = window;
}

bool ConfirmProgress(const ProgressStep& step, QWidget* owner) {
    // A step with no question goes ahead without asking.
    if (!step.question)
        return true;
    // A step that resets the switch defaults to No, so Enter declines; other steps default to Yes.
    return platform::Prompts::current().confirm(
        platform::applicationCaption(), step.question, owner,
        step.resets ? platform::DefaultAnswer::No : platform::DefaultAnswer::Yes,
        platform::QuestionButtons::OkCancel);
}

void ShowProgress(const ProgressStep& step, QWidget* parent) {
    ProgressWindow::current().run(parent, step.caption, step.prompt, step.ticks);
}

}  // namespace qsx::dialogs
