// The menu tree as data: one record per entry, in menu order, with its depth in the tree.
#pragma once

#include <cstdint>

namespace qsx::catalog {

enum class MenuAction : uint8_t {
    Submenu,   // holds the entries that follow one level deeper; a placeholder when none do
    Module,    // starts a sibling module; target: the view tag ("/TMIB_Info")
    Generic,   // opens the generic dialog; target: the definition's name (catalog/generic_*.cpp)
    Dialog,    // opens a dedicated dialog; target: its class ("TSummerTimeForm")
    Command,   // a window command; target: "RefreshPanel", "Help", "About", "FindCommand" or
               // "Messages"
    NoAction,  // a handler that does nothing
};

struct MenuEntry {
    int depth = 0;                  // 0 for the menu bar's own entries
    const char* name = nullptr;     // the menu item's name ("PowerTable1")
    const char* caption = nullptr;  // exact, trailing spaces included
    bool hidden = false;            // designed invisible
    MenuAction action = MenuAction::Submenu;
    const char* target = nullptr;
    const char* captionPrefix = nullptr;  // Dialog: the caption before the device address
};

}  // namespace qsx::catalog
