/*
 * Edits IPv6 ACL rules on one shared table. The constructor binds each rule item to its edit or
 * combo box through table, names the two key edits and the row status for form, and pairs each
 * optional item with the check box that includes it in rule, then calls startRule. checkRule
 * refuses a rule without both keys, with both addresses, or with an address beside the class or
 * flow label. Only then does it run the base checkFields and the hex and rate checks on whichever
 * items are included.
 */
#include "dialogs/acl/ipv6_rule_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "ui_ipv6_rule_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

TIpv6RuleForm::TIpv6RuleForm(QWidget* parent)
    : AclRuleForm(parent), ui(std::make_unique<Ui::TIpv6RuleForm>()) {
    ui->setupUi(this);
    // Every Bind call below goes through table, so they all come after setupAclTable.
    setupAclTable(ui->ListView1, Ipv6Rules, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kV6RuleProfileId, "%i{n1x14}", {ui->edtRuleID});
    table->BindFormatted(kV6RuleAccessId, "%i{n1x128}", {ui->edtRuleAccessID});
    table->BindFormatted(kV6RuleClass, "%i{n0x255}", {ui->edtRuleClass});
    table->BindFormatted(kV6RuleFlowLabel, "%s", {ui->edtRuleFlowlabel});
    table->BindFormatted(kV6RuleSourceIp, "%s{l32}", {ui->edtRuleSrcIpv6addr});
    table->BindFormatted(kV6RuleDestinationIp, "%s{l32}", {ui->edtRuleDstIpv6addr});
    table->BindComboBox(kV6RuleEnablePriority, ui->PriorityComboBox);
    table->BindFormatted(kV6RulePriority, "%i{n0x7}", {ui->PriorityEdit});
    table->BindComboBox(kV6RuleReplacePriority, ui->ReplaceComboBox);
    table->BindComboBox(kV6RulePermit, ui->PermitComboBox);
    addPortSelector(ui->PortHost, table, kV6RulePorts);
    table->BindFormatted(kV6RuleRxRate, "%i{n0x156249}", {ui->RxRateEdit});
    table->BindFormatted(kV6RuleTimeRange, "%s", {ui->edtTimeRange});
    table->BindComboBox(kV6RuleStatus, ui->RowComboBox);
    // The rule ID and access ID together are the key; a second row with the same pair gets
    // duplicateMessage.
    form.keyEdits = {ui->edtRuleID, ui->edtRuleAccessID};
    form.status = ui->RowComboBox;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "Has already a record with the same IPv6 Rule ID and Access ID. "
        "Please change eithor of them.";
    // Each entry ties an item to the check box that includes it and the control holding its value;
    // the two keys and the ports are left out, so no check box governs them.
    rule.fields = {
        {kV6RuleClass, ui->cbxRuleClass, ui->edtRuleClass},
        {kV6RuleFlowLabel, ui->cbxRuleFlowlabel, ui->edtRuleFlowlabel},
        {kV6RuleSourceIp, ui->cbxRuleSrcIpv6addr, ui->edtRuleSrcIpv6addr},
        {kV6RuleDestinationIp, ui->cbxRuleDstIpv6addr, ui->edtRuleDstIpv6addr},
        {kV6RuleEnablePriority, ui->cbxEnablePriority, ui->PriorityComboBox},
        {kV6RulePriority, ui->cbxPriority, ui->PriorityEdit},
        {kV6RuleReplacePriority, ui->cbxReplacePriority, ui->ReplaceComboBox},
        {kV6RulePermit, ui->cbxPermit, ui->PermitComboBox},
        {kV6RuleRxRate, ui->cbxRxRate, ui->RxRateEdit},
        {kV6RuleTimeRange, ui->cbxTimeRange, ui->edtTimeRange},
        {kV6RuleStatus, ui->cbxRow, ui->RowComboBox},
    };
    // These name the priority and action items to the base class apart from the plain field list.
    rule.enableItem = kV6RuleEnablePriority;
    rule.priorityItem = kV6RulePriority;
    rule.replaceItem = kV6RuleReplacePriority;
    rule.permitItem = kV6RulePermit;
    rule.emptyMessage = "Some checked field is empty";
    rule.statusDecidesEdit = true;
    // startRule comes last, once form and rule are both filled in.
    startRule();
}

TIpv6RuleForm::~TIpv6RuleForm() = default;

bool TIpv6RuleForm::checkRule() {
    if (ui->edtRuleID->text().isEmpty())
        return refuse("Rule ID must be set.", ui->edtRuleID);
    if (ui->edtRuleAccessID->text().isEmpty())
        return refuse("Rule Access ID must be set.", ui->edtRuleAccessID);
    // A rule matches one address, or the class and flow label, never more.
    const bool source = included(kV6RuleSourceIp);
    const bool destination = included(kV6RuleDestinationIp);
    // With both address boxes checked the rule is refused here, focus on the source edit, before
    // any field content is looked at.
    if (source && destination)
        return refuse("Can not support Source IP and Destination IP both", ui->edtRuleSrcIpv6addr);
    // For example, checking the flow label and the destination address is refused with focus on
    // the class edit, even though the class itself is unchecked.
    if ((included(kV6RuleClass) || included(kV6RuleFlowLabel)) && (source || destination))
        return refuse("Can not set mutex data together", ui->edtRuleClass);
    // The mutual exclusion checks come first, so their message wins over any complaint from
    // checkFields about the same fields.
    if (!checkFields())
        return false;
    // The flow label is bound as plain text, so its hex form is checked only here and only when
    // its box is checked.
    if (included(kV6RuleFlowLabel) && !IsHex(ui->edtRuleFlowlabel->text(), 8))
        return refuse("Invalid data!", ui->edtRuleFlowlabel);
    // ItemOfControl maps each edit back to its item, letting one loop test inclusion and hex form
    // for both addresses with one message; 32 digits matches the l32 binding.
    for (QLineEdit* address : {ui->edtRuleSrcIpv6addr, ui->edtRuleDstIpv6addr})
        if (included(table->ItemOfControl(address)) && !IsHex(address->text(), 32))
            return refuse("Invalid Ipv6 Address value", address);
    if (included(kV6RuleRxRate) && !IsIntegerIn(ui->RxRateEdit->text(), 0, kRxRateMax))
        return refuse(kRxRateRange, ui->RxRateEdit);
    return true;
}
