#include "dialogs/vlan/vlan_static_form.h"

#include "binding/request2edits.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_vlan_static_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

TVlanStaticForm::TVlanStaticForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TVlanStaticForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->LV_dot1qVlanStaticEntry, kStatic, MVT_UMV, 1, ui->ST_Count2);
    table->BindFormatted(kStaticId, "%s", {ui->ED_VLANID});
    table->BindFormatted(kStaticName, "%s", {ui->ED_VLANName});
    addPortSelector(ui->EgressHost, table, kEgress);
    addPortSelector(ui->ForbiddenHost, table, kForbidden);
    addPortSelector(ui->UntaggedHost, table, kUntagged);
    table->BindComboBox(kStaticStatus, ui->Status);
    nextFree = addBinding(kNextFree, SVT_SV, 0);
    nextFree->BindControl(0, ui->ST_NextFree);
    finishCreation();
    readTable();
    read(nextFree);
}

TVlanStaticForm::~TVlanStaticForm() = default;

void TVlanStaticForm::updateButtons() {
    const bool row = selectedRow() >= 0, idle = !tableBusy();
    ui->btnSet->setEnabled(row && idle);
    ui->btnDelete->setEnabled(row && idle);
    ui->btnAdd->setEnabled(!row && idle);
}

void TVlanStaticForm::clearTexts() {
    ClearBoundControls(*table, {kStaticId, kStaticName, kStaticStatus});
}

void TVlanStaticForm::selectionLeft() {
    clearTexts();
    updateButtons();
}

void TVlanStaticForm::onRefresh() {
    if (tableBusy())
        return;
    if (!nextFree->Busy)
        read(nextFree);
    TableDialog::onRefresh();
    clearTexts();
}

// Two writes: the VLAN with its member and untagged ports, then its forbidden ports alone, so
// that a port never stands in both lists within one request.
void TVlanStaticForm::onSet() {
    if (tableBusy() || selectedRow() < 0 || !table->ConstraintManager.CheckEdits())
        return;
    bool forbiddenWritten = false;
    {
        qsx::dialogs::AccessGuard access(table->Request.varList);
        access.Exclude(kForbidden);
        if (!writeNow(table))
            return;
        access.Restore(kForbidden);
        access.Exclude({kStaticName, kEgress, kUntagged});
        forbiddenWritten = writeNow(table);
    }
    // The members are written either way: the table shows what the switch now holds.
    if (forbiddenWritten)
        clearTexts();
    readTable();
}

void TVlanStaticForm::onAdd() {
    if (tableBusy() || !table->ConstraintManager.CheckEdits())
        return;
    SelectCreate(RowStatusFull, *ui->Status);
    if (!write(table, {kForbidden}))
        return;
    clearTexts();
    readTable();
}

void TVlanStaticForm::onDelete() {
    if (removeSelected({ui->Status, &RowStatusFull, {kEgress, kForbidden, kUntagged}}))
        clearTexts();
}
