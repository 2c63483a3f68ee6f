/*
 * Builds the enable method list dialog by pointing the shared method list logic at this form's own
 * controls, status label and messages.
 */
#include "dialogs/aaa/enable_method_form.h"

#include <QLabel>

#include "dialogs/aaa/aaa_variables.h"
#include "ui_enable_method_form.h"

using namespace qsx::dialogs::aaa;

TEnableMethodForm::TEnableMethodForm(QWidget* parent)
    : MethodListDialog(parent), ui(std::make_unique<Ui::TEnableMethodForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    // Messages go to a label stretched across the status bar, with the dialog as its parent.
    setMessageTarget(panel);
    setupMethodList(
        ui->ListView1, EnableMethodLists,
        {ui->NameEdit,
         {ui->Type1ComboBox, ui->Type2ComboBox, ui->Type3ComboBox, ui->Type4ComboBox},
         {ui->ServerGroupEdit1, ui->ServerGroupEdit2, ui->ServerGroupEdit3, ui->ServerGroupEdit4},
         ui->RowComboBox,
         "Enable MethodList Name must be set.",
         "Has already a record with the same Enable MethodList Name. Please Change Enable "
         "MethodList Name."});
}

TEnableMethodForm::~TEnableMethodForm() = default;
