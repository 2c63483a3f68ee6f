/*
 * Lists the multicast range each port is limited to, and hosts the edit sub-dialog that writes
 * head, tail, access and state. The sub-dialog is made before the table exists and is bound to it
 * right after setupTable, so both forms work on one row binding. Set Default writes only the
 * delete state of the selected row.
 */
#include "dialogs/multicast/ip_limited_multicast_form.h"

#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/multicast/ip_limited_multicast_edit_form.h"
#include "dialogs/multicast/multicast_variables.h"
#include "generic/main_window_state.h"
#include "ui_ip_limited_multicast_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::multicast;

namespace {

constexpr int kDefault = 0;  // "valid", the first entry of the delete state

}  // namespace

TIpLimitedMulticastForm::TIpLimitedMulticastForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TIpLimitedMulticastForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    // As a child of this form, the sub-dialog is deleted with it.
    edit_ = new TIpLimitedMulticastEditForm(this);
    setupTable(ui->ListView1, LimitedMulticast, ui->ST_Count);
    edit_->bindRow(*table);
    // The delete state is bound here, not in the sub-dialog, so the edit's write can leave it out
    // while Set Default sends it.
    table->BindComboBox(kLimitedDelete, ui->CB_DeleteState);
    connect(ui->btnSetDefault, &QPushButton::clicked, this,
            [this] { handle([this] { onSetDefault(); }); });
    readTable();
    setColumnWidths({{kLimitedHead, 110}, {kLimitedTail, 110}, {kLimitedState, 70}});
}

TIpLimitedMulticastForm::~TIpLimitedMulticastForm() = default;

void TIpLimitedMulticastForm::dialogButtons() {
    ui->btnSetDefault->setEnabled(selectedRow() >= 0);
}

void TIpLimitedMulticastForm::onRefresh() {
    table->Request.alive = true;
    if (!tableBusy())
        readTable();
}

void TIpLimitedMulticastForm::onEdit() {
    editInSubDialog(*edit_, QString::fromStdString("IP Limited Multicast(Edit): " +
                                                   qsx::generic::AppState().deviceAddress));
}

// The switch's default range for the port: only the delete state goes out.
void TIpLimitedMulticastForm::onSetDefault() {
    if (selectedRow() < 0 || tableBusy())
        return;
    // Index 0 is the first delete state option, valid (1); with the four items excluded, only the
    // port key and this value remain in the write.
    ui->CB_DeleteState->setCurrentIndex(kDefault);
    if (write(table, {kLimitedHead, kLimitedTail, kLimitedAccess, kLimitedState}))
        readTable();
}
