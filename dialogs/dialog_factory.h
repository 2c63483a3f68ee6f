// Opening a dedicated dialog by its class name, as the menu data names it ("TVlanStaticForm").
#pragma once

#include <string>

class QDialog;
class QWidget;

namespace qsx::dialogs {

// Whether a dedicated dialog of that class exists.
bool HasDialog(const std::string& className);
// Creates the dialog (nullptr for an unknown class); the caller owns it.
QDialog* CreateDialog(const std::string& className, QWidget* parent);
// The menu's way: creates the dialog over parent, captions it with the prefix and the device
// address, shows it modally and deletes it when it closes. False for an unknown class.
bool OpenDialog(const std::string& className, const std::string& captionPrefix, QWidget* parent);

}  // namespace qsx::dialogs
