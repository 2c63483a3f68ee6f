#include "dialogs/vlan/vlan_static_form.h"

#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_vlan_static_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

TVlanStaticForm::TVlanStaticForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TVlanStaticForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->LV_dot1qVlanStaticEntry, StaticVlans, ui->ST_Count2);
    table->BindFormatted(kStaticId, "%s", {ui->ED_VLANID});
    table->BindFormatted(kStaticName, "%s", {ui->ED_VLANName});
    addPortSelector(ui->EgressHost, table, kEgress);
    addPortSelector(ui->ForbiddenHost, table, kForbidden);
    addPortSelector(ui->UntaggedHost, table, kUntagged);
    table->BindComboBox(kStaticStatus, ui->Status);
    form.keyEdits = {ui->ED_VLANID};
    form.status = ui->Status;
    form.statusList = &RowStatusFull;
    form.carriedByDelete = {kStaticName};
    form.busyMessage = nullptr;
    nextFree = addBinding(NextFreeVlan);
    nextFree->BindControl(0, ui->ST_NextFree);
    resetForm();
    readTable();
    read(nextFree);
}

TVlanStaticForm::~TVlanStaticForm() = default;

// Nothing is written while the table is being read.
void TVlanStaticForm::dialogButtons() {
    if (tableBusy())
        for (QPushButton* b : {ui->btnSet, ui->btnDelete, ui->btnAdd})
            b->setEnabled(false);
}

void TVlanStaticForm::onRefresh() {
    if (tableBusy())
        return;
    if (!nextFree->Busy)
        read(nextFree);
    TableDialog::onRefresh();
    resetForm();
}

// A new VLAN needs its number: without one the write would go to an instance of no VLAN.
bool TVlanStaticForm::validate(Action action) {
    if (action == Action::Add) {
        bool number = false;
        const unsigned id = ui->ED_VLANID->text().trimmed().toUInt(&number);
        if (!number || id < 1 || id > 4094)
            return refuse("Please input a VLAN ID between 1 and 4094.", ui->ED_VLANID);
        SelectCreate(RowStatusFull, *ui->Status);
    }
    return InlineTableDialog::validate(action);
}

// A new VLAN never carries forbidden ports.
void TVlanStaticForm::leaveOut(Action action, AccessGuard& access) {
    if (action == Action::Add)
        access.Exclude(kForbidden);
}

// Two writes: the VLAN with its member and untagged ports, then its forbidden ports alone, so
// that a port never stands in both lists within one request.
void TVlanStaticForm::onSet() {
    if (tableBusy() || selectedRow() < 0 || !table->ConstraintManager.CheckEdits())
        return;
    bool forbiddenWritten = false;
    {
        AccessGuard access(table->Request.varList);
        access.Exclude(kForbidden);
        if (!writeNow(table))
            return;
        access.Restore(kForbidden);
        access.Exclude({kStaticName, kEgress, kUntagged});
        forbiddenWritten = writeNow(table);
    }
    // The members are written either way: the table shows what the switch now holds.
    readTable();
    if (forbiddenWritten)
        resetForm();
}
