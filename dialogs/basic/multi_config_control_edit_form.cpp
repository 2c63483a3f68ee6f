/*
 * Edits the action of one configuration row. The constructor binds the ID and action combo boxes
 * to the row. showEvent lets the ID be changed only in Add mode. written opens a progress window
 * after the active action has been written.
 */
#include "dialogs/basic/multi_config_control_edit_form.h"

#include <QComboBox>

#include "binding/request2edits.h"
#include "dialogs/basic/basic_variables.h"
#include "dialogs/pattern/progress.h"
#include "ui_multi_config_control_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::basic;

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TableDialog* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TMultiConfigControlEditForm>()) {
    ui->setupUi(this);
    rowBinding()->BindComboBox(kConfigId, ui->CB_ConfigID);
    rowBinding()->BindComboBox(kConfigAction, ui->CB_ConfigAction);
}

TMultiConfigControlEditForm::~TMultiConfigControlEditForm() = default;

void TMultiConfigControlEditForm::showEvent(QShowEvent* event) {
    // The ID picks the row, so it can be changed only when adding. It is set before the base
    // showEvent runs.
    ui->CB_ConfigID->setEnabled(mode == Add);
    EditSubDialog::showEvent(event);
}

void TMultiConfigControlEditForm::written() {
    // Only the active action keeps the switch busy. Any other action returns without a progress
    // window.
    if (ui->CB_ConfigAction->currentText() == kActiveAction)
        ShowProgress(ActiveConfigProgress, this);
}
