#include "generic/main_window_state.h"

namespace qsx::generic {

MainWindowState& AppState() {
    static MainWindowState state;
    return state;
}

int Scaled(int designed) {
    return static_cast<int>(static_cast<float>(designed) * AppState().scale);
}

}  // namespace qsx::generic
