#include "dialogs/dialog_factory.h"

#include <QDialog>
#include <memory>

#include "dialogs/vlan/double_vlan_form.h"
#include "dialogs/vlan/double_vlan_state_form.h"
#include "dialogs/vlan/guest_vlan_form.h"
#include "dialogs/vlan/protocol_vlan_form.h"
#include "dialogs/vlan/vlan_current_table_form.h"
#include "dialogs/vlan/vlan_general_info_form.h"
#include "dialogs/vlan/vlan_port_information_form.h"
#include "dialogs/vlan/vlan_static_form.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"

namespace qsx::dialogs {

namespace {

template <typename Dialog>
QDialog* make(QWidget* parent) {
    return new Dialog(parent);
}

struct DialogEntry {
    const char* className;
    QDialog* (*create)(QWidget* parent);
};

// Every dedicated dialog, by the class name the menu data gives.
const DialogEntry kDialogs[] = {
    {"TVLanGeneralInfoForm", &make<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", &make<TVLanPortInfomationForm>},
    {"TVlanStaticForm", &make<TVlanStaticForm>},
    {"TVLanCurrentTableForm", &make<TVLanCurrentTableForm>},
    {"TProtocolVlanForm", &make<TProtocolVlanForm>},
    {"TGuestVlanForm", &make<TGuestVlanForm>},
    {"TDoubleVLANForm", &make<TDoubleVLANForm>},
    {"TDVStateForm", &make<TDVStateForm>},
};

const DialogEntry* find(const std::string& className) {
    for (const auto& entry : kDialogs)
        if (className == entry.className)
            return &entry;
    return nullptr;
}

}  // namespace

bool HasDialog(const std::string& className) {
    return find(className) != nullptr;
}

QDialog* CreateDialog(const std::string& className, QWidget* parent) {
    const DialogEntry* entry = find(className);
    return entry ? entry->create(parent) : nullptr;
}

bool OpenDialog(const std::string& className, const std::string& captionPrefix, QWidget* parent) {
    std::unique_ptr<QDialog> dialog;
    try {
        dialog.reset(CreateDialog(className, parent));
    } catch (const std::exception& e) {
        // A dialog that cannot be built says why; the menu goes on.
        platform::Prompts::current().message(platform::PromptKind::Error,
                                             platform::applicationCaption(), e.what(), parent);
        return true;
    }
    if (!dialog)
        return false;
    // Set last: it stays whatever caption the dialog gave itself.
    dialog->setWindowTitle(
        QString::fromStdString(captionPrefix + generic::AppState().deviceAddress));
    dialog->exec();
    return true;
}

}  // namespace qsx::dialogs
