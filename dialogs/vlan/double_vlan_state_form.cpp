/*
 * Shows and sets the double VLAN global state through one combo box. A set must pass the edit
 * checks and a confirmation before it is written; the progress window then runs, and the state is
 * read back.
 */
#include "dialogs/vlan/double_vlan_state_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/pattern/progress.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_double_vlan_state_form.h"

using namespace qsx::dialogs;

TDVStateForm::TDVStateForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TDVStateForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(vlan::DoubleVlanState);
    group->BindComboBox(0, ui->GlobalState);
    read(group);
}

TDVStateForm::~TDVStateForm() = default;

void TDVStateForm::onSet() {
    if (group->Busy || !checkEdits())
        return;
    const ProgressStep& step = vlan::DoubleVlanStateProgress;
    if (!ConfirmProgress(step, this) || !write(group))
        return;
    ShowProgress(step, this);
    read(group);
}
