/*
 * Builds the two shared LED colour maps from state-to-colour tables, each closed by a {0,
 * kNoColour} entry.
 */
#include "catalog/led_color_maps.h"

namespace qsx::catalog {

namespace {

// Colours are 0x00BBGGRR.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kRed = 0x0000FF;
// In the 0x00BBGGRR order this is red 0xFF, green 0x80 and blue 0x40.
constexpr uint32_t kOrange = 0x4080FF;

const NxLedColorEntry kSystemLeds[] = {
    {0, kWhite}, {1, kWhite}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, kNoColour},
};

const NxLedColorEntry kPortLeds[] = {
    {0, kBlack}, {1, kOrange}, {2, kOrange}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, kNoColour},
};

}  // namespace

const NxSNMPLedColorMapList SystemLedColours(kSystemLeds, 0x07, 0x80, kBlack, kWhite);
// Differs from the system map in its second argument, 0x03 against 0x07, and in its last colour,
// kBlack.
const NxSNMPLedColorMapList PortLedColours(kPortLeds, 0x03, 0x80, kBlack, kBlack);

}  // namespace qsx::catalog
