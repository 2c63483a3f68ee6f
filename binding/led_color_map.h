// NxSNMPLedColorMapList: turns an LED's status octet into a colour. Colours are 24-bit RGB
// values stored as 0x00BBGGRR (red in the low byte), as the window system takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An entry of a static colour table; a table ends with an entry whose colour is kNoColour.
struct NxLedColorEntry {
    uint32_t value = 0;
    uint32_t colour = 0;
};

// The end of a colour table, and an absent colour that a map does not have.
constexpr uint32_t kNoColour = 0xFFFFFFFF;

class NxSNMPLedColorMapList {
public:
    NxSNMPLedColorMapList(const NxLedColorEntry* table, uint8_t valueMask, uint8_t blinkMask,
                          uint32_t offColour, uint32_t absentColour);

    void Append(const NxLedColorEntry* table);
    // The colour of the first entry whose value's low octet is the octet; black when none is.
    uint32_t ColourOf(uint8_t octet) const;
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    const NxLedColorEntry& Entry(int i) const { return entries_[static_cast<size_t>(i)]; }

    uint8_t ValueMask;      // ANDed with the status octet before the look-up
    uint8_t BlinkMask;      // a status octet with any of these bits makes the LED flash
    uint32_t OffColour;     // an unlit LED, and the second colour of a flashing one
    uint32_t AbsentColour;  // a missing octet or port; kNoColour: a missing octet is an error

private:
    std::vector<NxLedColorEntry> entries_;
};
