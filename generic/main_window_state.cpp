/*
 * AppState returns one function-local static state, made on first use; Report drops text while no
 * report callback is set.
 */
#include "generic/main_window_state.h"

namespace qsx::generic {

MainWindowState& AppState() {
    static MainWindowState state;
    return state;
}

void Report(const std::string& text, ReportLevel kind) {
    if (AppState().report)
        AppState().report(text, kind);
}

std::function<void(const std::string& line, bool failure)> MainWindowReports() {
    return [](const std::string& line, bool failure) {
        Report(line, failure ? ReportLevel::Failure : ReportLevel::Ok);
    };
}

int Scaled(int designed) {
    // Truncates toward zero: 30 at scale 1.25 gives 37.5, so 37.
    return static_cast<int>(static_cast<float>(designed) * AppState().scale);
}

}  // namespace qsx::generic
