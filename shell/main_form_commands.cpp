// The main window's menu commands that open something: a sibling module, a generic dialog, the
// port popup's editors, and the rules some of them apply afterwards.
#include <memory>

#include "catalog/generic_definitions.h"
#include "catalog/port_popup.h"
#include "dialogs/dialog_factory.h"
#include "generic/generic_dialog.h"
#include "generic/main_window_state.h"
#include "shell/launcher.h"
#include "shell/main_form.h"
#include "shell/menu_from_data.h"
#include "shell/menu_rules.h"
#include "snmp/settings.h"

using namespace qsx;

void TMainForm::WireCommands() {
    menu_->Wire(MenuAction::Module,
                [this](const MenuEntry& entry) { LaunchModule(entry.target, Launch()); });
    menu_->Wire(MenuAction::Generic, [this](const MenuEntry& entry) { OpenGenericDialog(entry); });
    // Dedicated dialogs not built yet stay disabled and say so.
    menu_->Wire(
        MenuAction::Dialog, [this](const MenuEntry& entry) { OpenDedicatedDialog(entry); },
        [](const MenuEntry& entry) { return HasDialog(entry.target); });
    portMenu_->Wire(MenuAction::Generic, [this](const MenuEntry& entry) { OpenPortEditor(entry); });
}

std::string TMainForm::RefreshStatusText(StatusText which) {
    if (!texts_)
        return {};
    try {
        return texts_->Refresh(which);
    } catch (const std::exception& e) {
        Report(e.what());
        return texts_->Text(which);
    }
}

void TMainForm::OpenGenericDialog(const MenuEntry& entry) {
    const GenericDefinition* definition = FindGenericDefinition(entry.target);
    if (!definition) {
        Report(std::string("No dialog is defined for ") + entry.name);
        return;
    }
    const std::string name = entry.name;
    // The spanning tree's port table shows the version's own columns.
    if (name == "PortTable")
        AppState().stpVersionText = RefreshStatusText(StatusText::StpVersion);
    try {
        std::unique_ptr<TConfigForm> dialog = CreateGenericDialog(*definition, this);
        RunModal(dialog.get());
    } catch (const std::exception& e) {
        Report(e.what());
    }
    // RMON or 802.1X may have been switched on or off: the entries that depend on them follow.
    if (name == "RMONSetting1")
        ApplyRmonRule(*menu_, RefreshStatusText(StatusText::RmonState));
    if (name == "Configuration2")
        ApplyAuthenticationRule(*menu_, RefreshStatusText(StatusText::AuthenticationControl));
}

void TMainForm::OpenDedicatedDialog(const MenuEntry& entry) {
    const std::string name = entry.name;
    // The spanning tree's control dialog reads and writes the version text.
    if (name == "Information2")
        AppState().stpVersionText = RefreshStatusText(StatusText::StpVersion);
    RunModal([&] {
        try {
            OpenDialog(entry.target, entry.captionPrefix ? entry.captionPrefix : "", this);
        } catch (const std::exception& e) {
            Report(e.what());
        }
    });
}

void TMainForm::OpenPortEditor(const MenuEntry& entry) {
    const GenericDefinition* definition = FindGenericDefinition(entry.target);
    if (!definition || !stack_)
        return;
    // The editor is about the port whose button opened the popup: that button is down now.
    stack_->PressPopupButton();
    const int port = stack_->PopupPort(), medium = stack_->PopupMedium();
    GenericDialogOptions options;
    options.instance = PortKey(port, medium);
    options.caption = PortPopupCaption(*definition, SessionDevice.address, port, medium);
    try {
        std::unique_ptr<TConfigForm> dialog = CreateGenericDialog(*definition, this, options);
        RunModal(dialog.get());
    } catch (const std::exception& e) {
        Report(e.what());
    }
}
