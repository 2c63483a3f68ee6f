#include "binding/message_box_prompts.h"
#include "device/front_panels.h"
#include "shell/module_application.h"
#include "shell/module_options.h"
#include "shell/module_start.h"

int main(int argc, char** argv) {
    // --help, --version and --list-commands (the menu as JSON) answer before there is a window,
    // so they need neither a display nor the network.
    if (const int status = qsx::PrintModuleOptionAnswer({argv + 1, argv + argc}); status >= 0)
        return status;
    qsx::ModuleApplication app(argc, argv);
    qsx::MessageBoxPrompts prompts;
    qsx::Prompts::install(&prompts);
    qsx::ModuleStart start = qsx::ModuleStartFrom(argc, argv);
    start.frontPanels = qsx::MakeFrontPanels;
    const int status = qsx::RunModule(start);
    qsx::Prompts::install(nullptr);
    return status;
}
