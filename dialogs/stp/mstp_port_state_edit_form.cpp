/*
 * Edits one row of the MSTP port table in a sub-dialog of TMSTPPortStateForm. Each item of
 * MstpPortItem is bound to its edit or choice, and the port index is the key edit. The operating
 * values are disabled every time the dialog shows. leaveOut drops the admin hello time from a
 * write unless the list's version text is "mstp".
 */
#include "dialogs/stp/mstp_port_state_edit_form.h"

#include "binding/request2edits.h"
#include "dialogs/stp/mstp_port_state_form.h"
#include "dialogs/stp/stp_variables.h"
#include "ui_mstp_port_state_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::stp;

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TMSTPPortStateForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TMSTPPortStateEditForm>()), list_(list) {
    ui->setupUi(this);
    // The row binding takes items by their position in MstpPortItem, so each index must match the
    // order of the MstpPorts table.
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kPortIndex, "%u", {ui->edtPortIndex});
    row->BindFormatted(kOperHelloTime, "%u", {ui->edtOperHelloTime});
    row->BindFormatted(kAdminHelloTime, "%u", {ui->edtAdminHelloTime});
    row->BindComboBox(kPortEnable, ui->cbxPortEnable);
    row->BindFormatted(kExternalPathCost, "%u", {ui->edtExtPathCost});
    row->BindComboBox(kMigration, ui->cbxMigration);
    row->BindComboBox(kAdminEdgePort, ui->cbxAdminEdgePort);
    row->BindComboBox(kOperEdgePort, ui->cbxOperEdgePort);
    row->BindComboBox(kAdminP2P, ui->cbxAdminP2P);
    row->BindComboBox(kOperP2P, ui->cbxOperP2P);
    row->BindComboBox(kPortLbd, ui->cbxSTPlbd);
    row->BindComboBox(kBpduFiltering, ui->cbxBPDUFlt);
    // The port index is the key edit, the value that identifies which row of the table is edited.
    keyEdits = {ui->edtPortIndex};
    busyMessage = nullptr;
    // A refused write closes too; the table dialog's memo says why.
    closeOnFailure = true;
}

TMSTPPortStateEditForm::~TMSTPPortStateEditForm() = default;

// What the switch reports of the port is shown, never written.
void TMSTPPortStateEditForm::showEvent(QShowEvent* event) {
    // This runs on every show, before the base class handles the event.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->edtOperHelloTime, ui->cbxOperEdgePort, ui->cbxOperP2P})
        w->setEnabled(false);
    EditSubDialog::showEvent(event);
}

// Only MSTP takes a port's admin hello time.
void TMSTPPortStateEditForm::leaveOut(AccessGuard& access) {
    // The version is the list's label text. An empty label, as before its read answers, also
    // leaves the admin hello time out.
    if (list_->stpVersion() != kMstp)
        access.Exclude(kAdminHelloTime);
}
