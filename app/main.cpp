#include "binding/message_box_prompts.h"
#include "device/front_panels.h"
#include "shell/module_application.h"
#include "shell/module_start.h"

int main(int argc, char** argv) {
    qsx::ModuleApplication app(argc, argv);
    qsx::MessageBoxPrompts prompts;
    qsx::Prompts::install(&prompts);
    qsx::ModuleStart start = qsx::ModuleStartFrom(argc, argv);
    start.frontPanels = qsx::MakeFrontPanels;
    const int status = qsx::RunModule(start);
    qsx::Prompts::install(nullptr);
    return status;
}
