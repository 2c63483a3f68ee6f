// The port selector's designed sizes at 96 dots per inch; multiplied by the scale factor where
// they are used. Box i of a tab (0-based) with caption i + 1 stands at
//   left  = (i mod columns) × fontSize × columnPitch + left margin
//   width = caption length × fontSize + fontSize × widthPad
//   top   = (i div columns) × box height + top margin
#pragma once

namespace qsx::device {

struct PortSelectorGeometry {
    int clientWidth;
    int clientHeight;
    int fontSize;     // the font size the box arithmetic uses
    int fontPixels;   // the boxes' font, in pixels
    int columnPitch;  // columns are fontSize × this apart
    int widthPad;     // a box is this many font sizes wider than its caption
    int leftMargin;
    int topMargin;
    int boxHeight;
    int unitBoxes;           // boxes per unit tab: one block of port indices
    int columns;             // columns of a tab
    int fileColumns;         // columns when the marker file is present
    const char* markerFile;  // in the current directory
};

inline constexpr PortSelectorGeometry kPortSelector = {
    543, 252, 8, 11, 5, 3, 20, 4, 17, 64, 12, 10, "DeviceInfo.ini",
};

}  // namespace qsx::device
