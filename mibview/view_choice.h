// Which of a view's forms the agent can show: a view with a fallback asks the agent whether it
// has the view's first table before the window is built.
#pragma once

#include "mibview/views/mib_view.h"

namespace qsx::mibview {

// The view itself, or its fallback when the agent answers that the first column of the view's
// first page holds no instance. A failed exchange keeps the view: its window reports the failure.
const MibView& ViewToShow(const MibView& view);

}  // namespace qsx::mibview
