#include "binding/message_box_prompts.h"
#include "shell/module_application.h"
#include "shell/module_start.h"

int main(int argc, char** argv) {
    qsx::ModuleApplication app(argc, argv);
    qsx::MessageBoxPrompts prompts;
    qsx::Prompts::install(&prompts);
    qsx::ModuleStart start = qsx::ModuleStartFrom(argc, argv);
    // The front panels are not part of the module yet: the window shows none.
    const qsx::StackViewFactory noFrontPanelsYet;
    start.frontPanels = noFrontPanelsYet;
    const int status = qsx::RunModule(start);
    qsx::Prompts::install(nullptr);
    return status;
}
