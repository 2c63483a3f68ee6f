/*
 * Lists group destinations by VLAN and address. The selected row's egress and learnt port lists
 * appear in two read-only port selectors, which are cleared when the selection leaves the row.
 */
#include "dialogs/bridge/tp_group_destination_forwarded_form.h"

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/bridge/bridge_variables.h"
#include "ui_tp_group_destination_forwarded_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::bridge;

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TTpGroupDestinationForwardedForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, TpGroups, ui->ST_Count);
    // Read-only because both columns are read-only on the device.
    addPortSelector(ui->EgressHost, table, kTpGroupEgress)->SetReadOnly(true);
    addPortSelector(ui->LearntHost, table, kTpGroupLearnt)->SetReadOnly(true);
    readTable();
}

TTpGroupDestinationForwardedForm::~TTpGroupDestinationForwardedForm() = default;

void TTpGroupDestinationForwardedForm::selectionLeft() {
    // Clears only the two port-list columns bound above, before the base class handles the
    // selection change.
    table->ClearControls({kTpGroupEgress, kTpGroupLearnt});
    TableDialog::selectionLeft();
}
