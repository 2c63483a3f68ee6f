/*
 * Builds an LED's list of status-octet colours from static tables and looks up a colour by octet.
 */
#include "binding/led_color_map.h"

NxSNMPLedColorMapList::NxSNMPLedColorMapList(const NxLedColorEntry* table, uint8_t valueMask,
                                             uint8_t blinkMask, uint32_t offColour,
                                             uint32_t absentColour)
    : ValueMask(valueMask), BlinkMask(blinkMask), OffColour(offColour), AbsentColour(absentColour) {
    Append(table);
}

void NxSNMPLedColorMapList::Append(const NxLedColorEntry* table) {
    if (!table)
        return;
    // Copies the entries up to the one whose colour is kNoColour; that terminator is never stored.
    for (; table->colour != kNoColour; ++table)
        entries_.push_back(*table);
}

uint32_t NxSNMPLedColorMapList::ColourOf(uint8_t octet) const {
    for (const NxLedColorEntry& e : entries_)
        if ((e.value & 0xFF) == octet)
            return e.colour;
    return 0;
}
