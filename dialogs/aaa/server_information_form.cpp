/*
 * Lists the authentication servers and edits the selected one in place below the list, keyed by
 * address and protocol. The key is masked in both the list and the edit, and is hidden again
 * whenever the selection moves. A new row needs both keys, a pair not yet listed and a create
 * status; an edit sends only the values given and no status.
 */
#include "dialogs/aaa/server_information_form.h"

#include <QLabel>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/secret_fields.h"
#include "snmp/var_list.h"
#include "ui_server_information_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::aaa;

TServerInformationForm::TServerInformationForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TServerInformationForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, AuthServers);
    table->BindFormatted(kServerIp, "%s{l16}", {ui->IPEdit});
    table->BindComboBox(kServerProtocol, ui->ProtocolComboBox);
    table->BindFormatted(kServerPort, "%i{n1x65535l5}", {ui->PortEdit});
    table->BindFormatted(kServerKey, "%s{l254}", {ui->KeyEdit});
    table->BindFormatted(kServerTimeout, "%i{n1x255l3}", {ui->TimeoutEdit});
    table->BindFormatted(kServerRetry, "%i{n1x255l3}", {ui->RetryCEdit});
    table->BindComboBox(kServerStatus, ui->RowComboBox);
    MaskSecretEdit(ui->KeyEdit, ui->chkShowKey);
    MaskSecretColumn(ui->ListView1, table->Request.varList.Item(kServerKey).label.c_str());
    // The address is the only key edit given to the form; the protocol half of the key is checked
    // in validate.
    form.keyEdits = {ui->IPEdit};
    form.status = ui->RowComboBox;
    form.statusList = &qsx::catalog::RS;
    form.createMessage = "Row State must be createAndGo.";
    resetForm();
    readTable();
}

TServerInformationForm::~TServerInformationForm() = default;

// Another row, or none: its key is masked again.
void TServerInformationForm::rowSelected(int row) {
    // The masking is restored before the base class shows the new row's values.
    HideSecret(ui->chkShowKey);
    InlineTableDialog::rowSelected(row);
}

void TServerInformationForm::selectionLeft() {
    HideSecret(ui->chkShowKey);
    InlineTableDialog::selectionLeft();
}

// The protocol is the second key: chosen only for a new server.
void TServerInformationForm::dialogButtons() {
    // A listed row cannot change its protocol, since that would name another row.
    ui->ProtocolComboBox->setEnabled(selectedRow() < 0);
}

bool TServerInformationForm::validate(Action action) {
    if (ui->IPEdit->text().isEmpty())
        return refuse("Server IP must be set.", ui->IPEdit);
    if (ui->ProtocolComboBox->currentIndex() < 0)
        return refuse("Protocol must be set.", ui->ProtocolComboBox);
    // An edit keeps both keys, so only an add needs the duplicate check.
    if (action == Action::Edit)
        return true;
    const QString protocol = ui->ProtocolComboBox->currentText();
    if (hasRow(ui->IPEdit->text(), &protocol))
        return refuse(
            "Has already a record with the same Server IP and Protocol. Please Change "
            "Server IP or Protocol.",
            ui->IPEdit);
    return checkNewRow();
}

// A value left empty keeps what the switch has; Edit writes no status.
void TServerInformationForm::leaveOut(Action action, AccessGuard& access) {
    for (int item : {kServerPort, kServerKey, kServerTimeout, kServerRetry})
        if (table->IsEmpty(item))
            access.Exclude(item);
    if (action == Action::Edit)
        access.Exclude(kServerStatus);
}

void TServerInformationForm::written(Action action) {
    if (action == Action::Edit)
        ui->RowComboBox->setFocus();
}

// A listed server whose status is set to its remove entry is deleted.
void TServerInformationForm::onEdit() {
    // A remove choice in the status box goes through onDelete instead of an edit write.
    if (selectedRow() >= 0 && ui->RowComboBox->currentIndex() == RemovePosition(qsx::catalog::RS))
        onDelete();
    else
        InlineTableDialog::onEdit();
}
