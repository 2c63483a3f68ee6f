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

using namespace qsx::shell;

void TMainForm::WireCommands() {
    menu_->Wire(qsx::catalog::MenuAction::Module, [this](const qsx::catalog::MenuEntry& entry) {
        LaunchModule(entry.target, Launch());
    });
    menu_->Wire(qsx::catalog::MenuAction::Generic,
                [this](const qsx::catalog::MenuEntry& entry) { OpenGenericDialog(entry); });
    // Dedicated dialogs not built yet stay disabled and say so.
    menu_->Wire(
        qsx::catalog::MenuAction::Dialog,
        [this](const qsx::catalog::MenuEntry& entry) { OpenDedicatedDialog(entry); },
        [](const qsx::catalog::MenuEntry& entry) {
            return qsx::dialogs::FindDialog(entry.target) != nullptr;
        });
    portMenu_->Wire(qsx::catalog::MenuAction::Generic,
                    [this](const qsx::catalog::MenuEntry& entry) { OpenPortEditor(entry); });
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

void TMainForm::ApplyMenuRule(catalog::MenuRule rule) {
    switch (rule) {
        case catalog::MenuRule::None:
            break;
        case catalog::MenuRule::ReadStpVersion:
            RefreshStatusText(StatusText::StpVersion);
            break;
        case catalog::MenuRule::ApplyRmonRule:
            ApplyRmonRule(*menu_, RefreshStatusText(StatusText::RmonState));
            break;
        case catalog::MenuRule::ApplyAuthenticationRule:
            ApplyAuthenticationRule(*menu_, RefreshStatusText(StatusText::AuthenticationControl));
            break;
        case catalog::MenuRule::ReadStackMode:
            if (stack_) {
                try {
                    stack_->ReadStackMode();
                } catch (const std::exception& e) {
                    Report(e.what());
                }
            }
            break;
    }
}

void TMainForm::OpenGenericDialog(const catalog::MenuEntry& entry) {
    const generic::GenericDefinition* definition = catalog::FindGenericDefinition(entry.target);
    if (!definition) {
        Report(std::string("No dialog is defined for ") + entry.name);
        return;
    }
    ApplyMenuRule(entry.before);
    try {
        std::unique_ptr<generic::TConfigForm> dialog =
            generic::CreateGenericDialog(*definition, this);
        RunModal(dialog.get());
    } catch (const std::exception& e) {
        Report(e.what());
    }
    ApplyMenuRule(entry.after);
}

void TMainForm::OpenDedicatedDialog(const catalog::MenuEntry& entry) {
    const dialogs::DialogEntry* dialog = dialogs::FindDialog(entry.target);
    if (!dialog)
        return;
    ApplyMenuRule(dialog->before);
    RunModal([&] {
        try {
            dialogs::OpenDialog(entry.target, entry.captionPrefix ? entry.captionPrefix : "", this);
        } catch (const std::exception& e) {
            Report(e.what());
        }
    });
    ApplyMenuRule(dialog->after);
}

void TMainForm::OpenPortEditor(const qsx::catalog::MenuEntry& entry) {
    const qsx::generic::GenericDefinition* definition =
        qsx::catalog::FindGenericDefinition(entry.target);
    if (!definition || !stack_)
        return;
    // The editor is about the port whose button opened the popup: that button is down now.
    stack_->PressPopupButton();
    const int port = stack_->PopupPort(), medium = stack_->PopupMedium();
    qsx::generic::GenericDialogOptions options;
    options.instance = qsx::catalog::PortKey(port, medium);
    options.caption = qsx::catalog::PortPopupCaption(*definition, SessionDevice.address, port,
                                                     medium, qsx::generic::AppState().stacking());
    try {
        std::unique_ptr<qsx::generic::TConfigForm> dialog =
            qsx::generic::CreateGenericDialog(*definition, this, options);
        RunModal(dialog.get());
    } catch (const std::exception& e) {
        Report(e.what());
    }
}
