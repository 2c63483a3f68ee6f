#include "mibview/viewer.h"

#include "generic/main_window_state.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "mibview/viewer_arguments.h"
#include "platform/prompts.h"
#include "snmp/settings.h"
#include "snmp/startup_parameters.h"

namespace qsx::mibview {

namespace {

int refuse(const std::string& text) {
    platform::Prompts::current().message(platform::PromptKind::Error,
                                         platform::applicationCaption(), text);
    return kViewerBadCommand;
}

}  // namespace

int RunViewer(const std::vector<std::string>& args) {
    const ViewerArguments arguments = SplitViewerArguments(args);
    snmp::LaunchParameters params;
    try {
        // The module's own start-up: registry, catalogues, switches and configuration file.
        snmp::StartupResult start = ParseStartupParameters(arguments.switches, params);
        if (start.terminate)
            return refuse(start.message);
        // The launcher puts a v3 session's port switch before its version switch, where a
        // single pass ignores it: a second pass, with the version now known, takes the port.
        if (SessionSecurity.version == version3)
            snmp::ApplyArguments(arguments.switches, start.directories.configDirectory, params);
    } catch (const std::exception& e) {  // a number that is none, a negative MaxRepetitions
        return refuse(e.what());
    }
    if (std::string problem = TagProblem(arguments); !problem.empty())
        return refuse(problem);
    generic::AppState().deviceAddress = SessionDevice.address;
    ViewWindow window(ViewToShow(*FindMibView(arguments.tag)));
    window.Exec();
    return kViewerClosed;
}

}  // namespace qsx::mibview
