/*
 * Lists the addresses that the IP-MAC bindings blocked, keyed by VLAN and MAC address. Delete
 * calls removeSelected with the type's combo box and the BlockedTypes list, so the selected row's
 * type becomes the delete entry.
 */
#include "dialogs/security/ip_mac_bind_blocked_form.h"

#include "binding/request2edits.h"
#include "dialogs/security/security_variables.h"
#include "ui_ip_mac_bind_blocked_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::security;

TIpMacBindBlockedForm::TIpMacBindBlockedForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TIpMacBindBlockedForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, BlockedAddresses, ui->ST_Count);
    // The type's choice is where Delete puts "delete"; the list shows the type.
    table->BindComboBox(kBlockedType, ui->CB_BlockedType);
    readTable();
}

TIpMacBindBlockedForm::~TIpMacBindBlockedForm() = default;

void TIpMacBindBlockedForm::onDelete() {
    removeSelected(
        {.status = ui->CB_BlockedType, .statusList = &BlockedTypes, .removeText = kBlockedDelete});
}
