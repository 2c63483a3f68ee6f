/*
 * Builds the login method list dialog: the same method list logic as the enable dialog, bound to
 * the login table and this form's own controls.
 */
#include "dialogs/aaa/login_method_list_form.h"

#include <QLabel>

#include "dialogs/aaa/aaa_variables.h"
#include "ui_login_method_list_form.h"

using namespace qsx::dialogs::aaa;

TLoginMethodListForm::TLoginMethodListForm(QWidget* parent)
    : MethodListDialog(parent), ui(std::make_unique<Ui::TLoginMethodListForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    // The four type boxes and the four group edits go in method order, because the shared logic
    // pairs them by index.
    setupMethodList(
        ui->ListView1, LoginMethodLists,
        {ui->ListnameEdit,
         {ui->ComboBoxType1, ui->ComboBoxType2, ui->ComboBoxType3, ui->ComboBoxType4},
         {ui->Server1Edit, ui->Server2Edit, ui->Server3Edit, ui->Server4Edit},
         ui->RowComboBox,
         "AAC Login Method List Name must be set.",
         "Has already a record with the same Login Method List Name. Please Change Login Method "
         "List Name."});
}

TLoginMethodListForm::~TLoginMethodListForm() = default;
