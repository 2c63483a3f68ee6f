/*
 * Lists the MSTP port table and edits the selected port in one TMSTPPortStateEditForm. Next to the
 * table, the STP version is read into a label. stpVersion returns that label's text, which the
 * sub-dialog checks before a write. A refresh rereads the version, unless its read is still busy,
 * and then the table.
 */
#include "dialogs/stp/mstp_port_state_form.h"

#include "binding/request2edits.h"
#include "dialogs/stp/mstp_port_state_edit_form.h"
#include "dialogs/stp/stp_variables.h"
#include "generic/main_window_state.h"
#include "ui_mstp_port_state_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::stp;

TMSTPPortStateForm::TMSTPPortStateForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TMSTPPortStateForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, MstpPorts, ui->ST_Count);
    // A single sub-dialog is made, with the list as its owner, and it serves every edit.
    editor = new TMSTPPortStateEditForm(this);
    version = addBinding(StpVersion);
    version->BindControl(0, ui->lblSTPVersion);
    read(version);
    readTable();
}

TMSTPPortStateForm::~TMSTPPortStateForm() = default;

QString TMSTPPortStateForm::stpVersion() const {
    return ui->lblSTPVersion->text();
}

void TMSTPPortStateForm::onRefresh() {
    if (!version->Busy)
        read(version);
    TableDialog::onRefresh();
}

// The port in the sub-dialog; afterwards the table as the switch holds it (the sub-dialog's
// write has started that read already).
void TMSTPPortStateForm::onEdit() {
    // With no row selected, no sub-dialog opens.
    if (selectedRow() < 0)
        return;
    editInSubDialog(*editor, QString::fromStdString("Port State Information(Edit): " +
                                                    qsx::generic::AppState().deviceAddress));
    // A read is started only when none is running, so two table reads never overlap.
    if (!tableBusy())
        readTable();
}
