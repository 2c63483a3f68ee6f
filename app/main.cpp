#include <cstdio>
#include <cstring>

#include "binding/message_box_prompts.h"
#include "device/front_panels.h"
#include "shell/command_list.h"
#include "shell/module_application.h"
#include "shell/module_start.h"

int main(int argc, char** argv) {
    // The menu as JSON, without a window or the network.
    if (argc == 2 && std::strcmp(argv[1], "--list-commands") == 0) {
        std::fputs(qsx::CommandListJson().c_str(), stdout);
        return 0;
    }
    qsx::ModuleApplication app(argc, argv);
    qsx::MessageBoxPrompts prompts;
    qsx::Prompts::install(&prompts);
    qsx::ModuleStart start = qsx::ModuleStartFrom(argc, argv);
    start.frontPanels = qsx::MakeFrontPanels;
    const int status = qsx::RunModule(start);
    qsx::Prompts::install(nullptr);
    return status;
}
