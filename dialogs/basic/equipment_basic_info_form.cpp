#include "dialogs/basic/equipment_basic_info_form.h"

#include "binding/request2edits.h"
#include "dialogs/basic/basic_variables.h"
#include "ui_equipment_basic_info_form.h"

using namespace qsx::dialogs;

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TEquipmentBasicInfoForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    // The capacity edit keeps the text of its form; only the mode is shown from the switch.
    setupGroup(basic::Equipment, NxCycleMode::Synchronous);
    group->BindComboBox(basic::kMode, ui->CB_Mode);
    read(group);
}

TEquipmentBasicInfoForm::~TEquipmentBasicInfoForm() = default;
