/*
 * Lists the configurations in a table that is read on construction. Edit opens the single edit
 * sub-dialog built here over this table, and failures are reported into the memo.
 */
#include "dialogs/basic/multiple_config_control_form.h"

#include "dialogs/basic/basic_variables.h"
#include "dialogs/basic/multi_config_control_edit_form.h"
#include "ui_multiple_config_control_form.h"

using namespace qsx::dialogs;

TMultipleConfigControlForm::TMultipleConfigControlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TMultipleConfigControlForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, basic::ConfigControls, ui->ST_Count);
    // Built once, with this dialog as its list, and reused for every Edit.
    edit = new TMultiConfigControlEditForm(this);
    readTable();
}

TMultipleConfigControlForm::~TMultipleConfigControlForm() = default;

void TMultipleConfigControlForm::onEdit() {
    editInSubDialog(*edit);
}
