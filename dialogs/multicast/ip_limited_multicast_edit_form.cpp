/*
 * Edits one row of the IP limited multicast list in a sub-dialog. The port is shown, while head,
 * tail, access and state are bound to the list form's own row binding. Set checks both addresses
 * and then writes the row without its delete state. A write that goes out makes the list read its
 * table again.
 */
#include "dialogs/multicast/ip_limited_multicast_edit_form.h"

#include "binding/request2edits.h"
#include "dialogs/multicast/ip_limited_multicast_form.h"
#include "dialogs/multicast/multicast_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_ip_limited_multicast_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::multicast;

TIpLimitedMulticastEditForm::TIpLimitedMulticastEditForm(TIpLimitedMulticastForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TIpLimitedMulticastEditForm>()) {
    ui->setupUi(this);
    busyMessage = nullptr;
}

TIpLimitedMulticastEditForm::~TIpLimitedMulticastEditForm() = default;

// The row belongs to the list form, which calls this after its table is set up; the delete state
// stays bound to the list's own combo box.
void TIpLimitedMulticastEditForm::bindRow(NxSNMPRequest2Edits& row) {
    row.BindControl(kLimitedPort, ui->ST_Port);
    row.BindFormatted(kLimitedHead, "%s{l16}", {ui->ED_Head});
    row.BindFormatted(kLimitedTail, "%s{l16}", {ui->ED_Tail});
    row.BindComboBox(kLimitedAccess, ui->CB_Access);
    row.BindComboBox(kLimitedState, ui->CB_State);
}

// The sub-dialog closes in every case, after a refused address too.
void TIpLimitedMulticastEditForm::onSet() {
    if (checkAndWrite())
        accept();
    else
        reject();
}

bool TIpLimitedMulticastEditForm::checkAndWrite() {
    NxSNMPRequest2Edits* row = rowBinding();
    // A busy row or a failed constraint check returns false with no message from this method.
    if (row->Busy || !row->ConstraintManager.CheckEdits())
        return false;
    for (QLineEdit* address : {ui->ED_Head, ui->ED_Tail})
        if (CheckDottedIpv4(address->text().toStdString()))
            return refuse(kInvalidIp, address);
    // Sent: the list's message target says how it went.
    if (list()->write(row, {kLimitedDelete}))
        list()->readTable();
    return true;
}
