// A sub-dialog's own caption: its title followed by the managed switch's address.
#pragma once

#include <QString>

#include "generic/main_window_state.h"

namespace qsx::dialogs::l3 {

inline QString DeviceCaption(const char* title) {
    return QString(title) + QString::fromStdString(generic::AppState().deviceAddress);
}

}  // namespace qsx::dialogs::l3
