// The dedicated dialogs of every feature, found by the class name the menu data gives
// ("TVlanStaticForm"), and opened the menu's way.
#pragma once

#include <string>
#include <vector>

#include "dialogs/pattern/dialog_entry.h"

class QDialog;
class QWidget;

namespace qsx::dialogs {

// Every feature's index, joined.
const std::vector<const DialogEntry*>& AllDialogs();
// The entry of the class, or nullptr when no such dialog is built.
const DialogEntry* FindDialog(const std::string& className);
// Creates the dialog (nullptr for an unknown class); the caller owns it.
QDialog* CreateDialog(const std::string& className, QWidget* parent);
// The menu's way: creates the dialog over parent, captions it with the prefix and the device
// address, shows it modally and deletes it when it closes. A dialog that cannot be built says
// why in a message box. False for an unknown class.
bool OpenDialog(const std::string& className, const std::string& captionPrefix, QWidget* parent);

}  // namespace qsx::dialogs
