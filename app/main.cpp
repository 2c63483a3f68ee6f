#include "binding/message_box_prompts.h"
#include "device/front_panels.h"
#include "shell/module_application.h"
#include "shell/module_options.h"
#include "shell/module_start.h"
#include "snmp/startup_parameters.h"

int main(int argc, char** argv) {
    // --help, --version and --list-commands (the menu as JSON) answer before there is a window,
    // so they need neither a display nor the network.
    if (const int status = qsx::shell::PrintModuleOptionAnswer({argv + 1, argv + argc});
        status >= 0)
        return status;
    qsx::shell::ModuleStart start = qsx::shell::ModuleStartFrom(argc, argv);
    // Once copied, communities and pass phrases leave the argument vector, which every user of
    // the host can read.
    qsx::snmp::HideSecretSwitches(argc, argv);
    qsx::shell::ModuleApplication app(argc, argv);
    qsx::binding::MessageBoxPrompts prompts;
    qsx::platform::Prompts::install(&prompts);
    start.frontPanels = qsx::device::MakeFrontPanels;
    const int status = qsx::shell::RunModule(start);
    qsx::platform::Prompts::install(nullptr);
    return status;
}
