// The menu tree as data: one record per entry, in menu order, with its depth in the tree.
#pragma once

#include <cstdint>

namespace qsx::catalog {

enum class MenuAction : uint8_t {
    Submenu,   // holds the entries that follow one level deeper; a placeholder when none do
    Module,    // starts a sibling module; target: the view tag ("/TMIB_Info")
    Generic,   // opens the generic dialog; target: the definition's name (catalog/generic_*.cpp)
    Dialog,    // opens a dedicated dialog; target: its class ("TSummerTimeForm")
    Command,   // a window command; target: "RefreshPanel", "Help", "About", "FindCommand",
               // "Messages", "Changes" or "ConfirmWrites"
    NoAction,  // a handler that does nothing
};

// What the main window does around a command besides opening its window: before it opens, or
// after it has closed.
enum class MenuRule : uint8_t {
    None,
    ReadStpVersion,           // the spanning tree version read again into the main window
    ApplyRmonRule,            // the RMON state read again; the RMON views follow it
    ApplyAuthenticationRule,  // the 802.1X state read again; the authentication entries follow it
    ReadStackMode,            // the equipment mode read again
};

struct MenuEntry {
    int depth = 0;                  // 0 for the menu bar's own entries
    const char* name = nullptr;     // the menu item's name ("PowerTable1")
    const char* caption = nullptr;  // exact, trailing spaces included
    bool hidden = false;            // designed invisible
    MenuAction action = MenuAction::Submenu;
    const char* target = nullptr;
    const char* captionPrefix = nullptr;  // Dialog: the caption before the device address
    // Generic: the rules around its dialog (a dedicated dialog's are in its feature's index).
    MenuRule before = MenuRule::None;
    MenuRule after = MenuRule::None;
};

}  // namespace qsx::catalog
