/*
 * Lists the switch's current VLANs, read-only. The egress and untagged ports of the selected VLAN
 * appear in two port selectors, and the delete count is read alongside the table into a separate
 * field.
 */
#include "dialogs/vlan/vlan_current_table_form.h"

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_vlan_current_table_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TVLanCurrentTableForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, CurrentVlans, ui->ST_Count);
    addPortSelector(ui->EgressHost, table, kCurrentEgress)->SetReadOnly(true);
    addPortSelector(ui->UntaggedHost, table, kCurrentUntagged)->SetReadOnly(true);
    deletes = addBinding(VlanDeletes);
    deletes->BindControl(0, ui->ST_NumDeletes);
    read(deletes);
    readTable();
}

TVLanCurrentTableForm::~TVLanCurrentTableForm() = default;

void TVLanCurrentTableForm::onRefresh() {
    // A refresh during a walk is dropped entirely. The delete count is read again only if its own
    // read isn't still running.
    if (tableBusy())
        return;
    if (!deletes->Busy)
        read(deletes);
    TableDialog::onRefresh();
}

void TVLanCurrentTableForm::selectionLeft() {
    // Leaving a row clears both selectors so they stop showing the previous VLAN's ports.
    table->ClearControls({kCurrentEgress, kCurrentUntagged});
    TableDialog::selectionLeft();
}
