#include "dialogs/pattern/progress.h"

#include <QWidget>
#include <cstdio>

#include "platform/prompts.h"

namespace qsx::dialogs {

namespace {

const ProgressStep kSteps[] = {
    {"TSpanningTreeAlgorithmForm", "To enable STP may take a long time. Do you want to go on?",
     "Enable STP Progress", "Enable STP is doing...", 30},
    {"TDVStateForm", "Config Double VLAN need to reset system config, Are you sure?",
     "Set Double VLAN State", "Change Double VLAN State is doing...", 30},
    {"TSTP_Info", nullptr, "Set STP Progress", "Change STP Version is doing...", 30},
    {"TMultiConfigControlEditForm", nullptr, "Set Config", "Active Config is doing...", 15},
};

class StandardErrorWindow : public ProgressWindow {
public:
    void run(QWidget*, const std::string& caption, const std::string& prompt, int) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), prompt.c_str());
    }
};

StandardErrorWindow kDefault;
ProgressWindow* installed = nullptr;

}  // namespace

const ProgressStep* ProgressStepOf(const std::string& dialog) {
    for (const auto& step : kSteps)
        if (dialog == step.dialog)
            return &step;
    return nullptr;
}

ProgressWindow& ProgressWindow::current() {
    return installed ? *installed : kDefault;
}

void ProgressWindow::install(ProgressWindow* window) {
    installed = window;
}

bool ConfirmProgress(const ProgressStep& step, QWidget* owner) {
    if (!step.question)
        return true;
    return platform::Prompts::current().confirm(platform::applicationCaption(), step.question,
                                                owner);
}

void ShowProgress(const ProgressStep& step, QWidget* parent) {
    ProgressWindow::current().run(parent, step.caption, step.prompt, step.ticks);
}

}  // namespace qsx::dialogs
