// The module's picture: the front of a QSX-5020, drawn at any size.
#pragma once

#include <QPixmap>

namespace qsx::shell {

QPixmap ModuleIcon(int size);

}  // namespace qsx::shell
