/*
 * Shows the bridge's VLAN version, maximum VLAN ID, and supported and current VLAN counts, with
 * the GVRP status as the one choice. All of them are bound to a single group that is read when the
 * dialog opens.
 */
#include "dialogs/vlan/vlan_general_info_form.h"

#include "binding/request2edits.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_vlan_general_info_form.h"

using namespace qsx::dialogs;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TVLanGeneralInfoForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupGroup(vlan::VlanBase);
    group->BindControl(vlan::kVersion, ui->ST_Version);
    group->BindControl(vlan::kMaxVlanId, ui->ST_MaxVlanId);
    group->BindControl(vlan::kMaxSupported, ui->ST_MaxSupported);
    group->BindControl(vlan::kCurrentNum, ui->ST_CurrentNum);
    group->BindComboBox(vlan::kBaseGvrp, ui->GvrpStatus);
    read(group);
}

TVLanGeneralInfoForm::~TVLanGeneralInfoForm() = default;
