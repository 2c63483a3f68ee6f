// The data a generic configuration dialog is built from: its mode, caption prefix, variable
// lists and the adjustments a command makes. Menu commands and the standard-MIB views hold
// their dialogs as such records (catalog/); the dialog builds itself from one.
#pragma once

#include <cstdint>
#include <vector>

#include "snmp/syntax.h"
#include "snmp/variable.h"

namespace qsx::generic {

enum class GenericMode : uint8_t { Editor, Table, Pages };

// A size the command changes after the layout: set to, or changed by, a number of pixels that
// may be multiplied by the scale factor (truncated).
struct GenericSize {
    enum Kind : uint8_t { Keep, Set, Add };
    Kind kind = Keep;
    int pixels = 0;
    bool scaled = false;
};

constexpr GenericSize SizeSet(int pixels) {
    return {GenericSize::Set, pixels, false};
}
constexpr GenericSize SizeSetScaled(int pixels) {
    return {GenericSize::Set, pixels, true};
}
constexpr GenericSize SizeAdd(int pixels) {
    return {GenericSize::Add, pixels, false};
}
// A negative number makes the size smaller ("height − 50 × scale").
constexpr GenericSize SizeAddScaled(int pixels) {
    return {GenericSize::Add, pixels, true};
}

// The row status choice a table's Add or Delete writes: the row (0-based, list order) and the
// option text ("createAndGo", "destroy").
struct GenericStatus {
    int row = -1;
    const char* text = nullptr;
};

// A row's display format, in place of "%s".
struct GenericRowFormat {
    int row = 0;
    const char* format = nullptr;
};

// One variable list and how its panel shows it: the whole dialog (editor or table mode) or
// one tab (pages mode).
struct GenericPage {
    const char* caption = nullptr;             // tab caption, pages mode only
    GenericMode mode = GenericMode::Editor;    // Editor or Table
    const NxSNMPVarDesc* variables = nullptr;  // ended by a record whose oid is null
    uint8_t itemType = SVT_SV;
    int keyCount = 0;
    GenericStatus addStatus;     // tables: shows Add
    GenericStatus deleteStatus;  // tables: shows Delete
    std::vector<GenericRowFormat> formats;
    GenericSize editWidth;  // the value controls' width
    std::vector<int> hiddenRows;
    std::vector<int> readOnlyRows;
    // Passwords and keys: their edits echo no characters and the table shows them masked.
    std::vector<int> secretRows;
    // Rows laid out on the line of the row before them, after its value (a counter's rate).
    std::vector<int> besideRows;
};

struct GenericDefinition {
    const char* name = nullptr;           // the menu item's name, "PowerTable1"
    const char* captionPrefix = nullptr;  // the caption is this prefix and the device address
    GenericMode mode = GenericMode::Editor;
    std::vector<GenericPage> pages;  // exactly one in editor and table mode
    GenericSize width;               // the window's
    GenericSize height;
    bool version2cWhileOpen = false;  // an SNMP version 1 session reads this dialog with 2c
};

}  // namespace qsx::generic
