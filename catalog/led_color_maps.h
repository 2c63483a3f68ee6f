// The two colour maps of the front panels' LEDs, built at program start and shared.
#pragma once

#include "binding/led_color_map.h"

namespace qsx::catalog {

extern const NxSNMPLedColorMapList SystemLedColours;  // power, console, redundant power...
extern const NxSNMPLedColorMapList PortLedColours;    // one per port

}  // namespace qsx::catalog
