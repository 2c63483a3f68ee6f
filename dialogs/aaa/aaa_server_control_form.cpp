/*
 * A dialog that lists server group operations from the ServerControl table. It binds the group
 * name, server address, protocol and operation controls to their columns, and writes them back
 * after checking them.
 */
#include "dialogs/aaa/aaa_server_control_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/aaa/aaa_variables.h"
#include "ui_aaa_server_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::aaa;

// The status bar label becomes the message target. setupTable must run before the Bind calls
// because they use the table it sets up; the controls are cleared, then the first read starts.
TAAASrvCtrlForm::TAAASrvCtrlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TAAASrvCtrlForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->lvOper, ServerControl);
    table->BindFormatted(kGroupName, "%s{l15}", {ui->edtSrvGrpName});
    table->BindFormatted(kGroupServerIp, "%s{l16}", {ui->edtSrvIP});
    table->BindComboBox(kGroupProtocol, ui->cbxAuthPtcl);
    table->BindComboBox(kGroupOperation, ui->cbxOper);
    table->ClearControls();
    readTable();
}

TAAASrvCtrlForm::~TAAASrvCtrlForm() = default;

// Nothing happens while the table is busy. The fields are checked in screen order and the first
// empty one is refused. The write runs only when all four are filled and the constraint check
// passes.
void TAAASrvCtrlForm::onSet() {
    if (tableBusy())
        return;
    if (ui->edtSrvGrpName->text().isEmpty())
        refuse("Please input Server Group Name.", ui->edtSrvGrpName);
    else if (ui->edtSrvIP->text().isEmpty())
        refuse("Please input Server IP Address.", ui->edtSrvIP);
    else if (ui->cbxAuthPtcl->currentIndex() < 0)
        refuse("Please choose Server Authentication Protocol.", ui->cbxAuthPtcl);
    else if (ui->cbxOper->currentIndex() < 0)
        refuse("Please choose Operate.", ui->cbxOper);
    else if (table->ConstraintManager.CheckEdits())
        write(table);
}
