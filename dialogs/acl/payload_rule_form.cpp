/*
 * Edits payload rules keyed by the mask ID and access ID. The constructor binds the VLAN edit, one
 * edit per payload window from kPayRule0 on, the priority and action controls, the ports and the
 * row status. It then builds rule.fields, pairing each optional item with its check box, before
 * startRule. checkRule requires both keys, runs the base checkFields, then checks that each
 * included window is hex and an included priority lies in 0 to 7.
 */
#include "dialogs/acl/payload_rule_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "ui_payload_rule_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

constexpr int kWindowDigits = 32;  // sixteen octets

}  // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(QWidget* parent)
    : AclRuleForm(parent), ui(std::make_unique<Ui::TUserDefinedInformationRuleForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, PayloadRules, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kPayRuleMaskId, "%i{n1x14}", {ui->MaskIDEdit});
    table->BindFormatted(kPayRuleAccessId, "%i{n1x128}", {ui->AccessEdit});
    table->BindFormatted(kPayRuleVlan, "%s{l32}", {ui->VlanRuleEdit});
    // windows and boxes share item order: index w gives item kPayRule0 + w, its check box and its
    // edit, both in the binding loop and in rule.fields.
    windows = {ui->PayloadEdit0, ui->PayloadEdit16, ui->PayloadEdit32, ui->PayloadEdit48,
               ui->PayloadEdit64};
    const std::vector<QCheckBox*> boxes = {ui->cbxPayload0, ui->cbxPayload16, ui->cbxPayload32,
                                           ui->cbxPayload48, ui->cbxPayload64};
    for (int w = 0; w < kPayloadWindows; ++w)
        table->BindFormatted(kPayRule0 + w, "%s{l32}", {windows[static_cast<size_t>(w)]});
    table->BindComboBox(kPayRuleEnablePriority, ui->EnablePriorityComboBox);
    table->BindFormatted(kPayRulePriority, "%i{n0x7}", {ui->PriorityEdit});
    table->BindComboBox(kPayRuleReplacePriority, ui->ReplacePriorityComboBox);
    table->BindComboBox(kPayRulePermit, ui->PermitComboBox);
    addPortSelector(ui->PortHost, table, kPayRulePorts);
    table->BindComboBox(kPayRuleStatus, ui->RowComboBox);
    form.keyEdits = {ui->MaskIDEdit, ui->AccessEdit};
    form.status = ui->RowComboBox;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
    // The list starts with the VLAN, then gets one entry per window in the loop, then the
    // priority, action and status entries appended after them.
    rule.fields = {{kPayRuleVlan, ui->cbxVlan, ui->VlanRuleEdit}};
    for (int w = 0; w < kPayloadWindows; ++w)
        rule.fields.push_back(
            {kPayRule0 + w, boxes[static_cast<size_t>(w)], windows[static_cast<size_t>(w)]});
    rule.fields.insert(
        rule.fields.end(),
        {
            {kPayRuleEnablePriority, ui->cbxEnablePriority, ui->EnablePriorityComboBox},
            {kPayRulePriority, ui->cbxPriority, ui->PriorityEdit},
            {kPayRuleReplacePriority, ui->cbxReplacePriority, ui->ReplacePriorityComboBox},
            {kPayRulePermit, ui->cbxPermit, ui->PermitComboBox},
            {kPayRuleStatus, ui->cbxRow, ui->RowComboBox},
        });
    rule.enableItem = kPayRuleEnablePriority;
    rule.priorityItem = kPayRulePriority;
    rule.replaceItem = kPayRuleReplacePriority;
    rule.permitItem = kPayRulePermit;
    rule.emptyMessage = "Some check field is empty";
    // startRule comes last, once form and rule are filled in.
    startRule();
}

TUserDefinedInformationRuleForm::~TUserDefinedInformationRuleForm() = default;

bool TUserDefinedInformationRuleForm::checkRule() {
    if (ui->MaskIDEdit->text().isEmpty())
        return refuse("Mask ID must be set.", ui->MaskIDEdit);
    if (ui->AccessEdit->text().isEmpty())
        return refuse("Access ID must be set.", ui->AccessEdit);
    // Both keys are checked before checkFields, so a missing key is reported first.
    if (!checkFields())
        return false;
    // ItemOfControl maps each window edit back to its item, so only windows whose box is checked
    // are held to 32 hex digits.
    for (QLineEdit* window : windows)
        if (included(table->ItemOfControl(window)) && !IsHex(window->text(), kWindowDigits))
            return refuse("Invalid Payload Value", window);
    // The priority is tested only when its box includes it; an unchecked priority may hold any
    // text.
    if (included(kPayRulePriority) && !IsIntegerIn(ui->PriorityEdit->text(), 0, 7))
        return refuse("Priority value should between 0-7", ui->PriorityEdit);
    return true;
}
