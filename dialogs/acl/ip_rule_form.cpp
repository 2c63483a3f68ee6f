/*
 * Edits the switch's IPv4 rule table through the shared AclRuleForm. The constructor binds each
 * rule item, makes the rule ID and access ID the key, lists the items with their check boxes, and
 * starts the rule form. When a row is selected, its protocol check box is cleared, and
 * dialogButtons lets the protocol be set only while no row is selected. checkRule checks the keys,
 * the base fields, and the included addresses, user mask and rate. ruleExclusions then drops the
 * protocol fields that the chosen protocol does not use.
 */
#include "dialogs/acl/ip_rule_form.h"

#include <vector>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_ip_rule_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

// The protocol fields a protocol leaves out, by the protocol's position in its list (none,
// icmp, igmp, tcp, udp, protocolId).
const std::vector<int> kLeftOutByProtocol[] = {
    {kIpRuleIcmp, kIpRuleIgmp, kIpRuleSourcePort, kIpRuleDestinationPort, kIpRuleFlagBits,
     kIpRuleProtocolId, kIpRuleUserMask},
    {kIpRuleIgmp, kIpRuleSourcePort, kIpRuleDestinationPort, kIpRuleFlagBits, kIpRuleProtocolId,
     kIpRuleUserMask},
    {kIpRuleIcmp, kIpRuleSourcePort, kIpRuleDestinationPort, kIpRuleFlagBits, kIpRuleProtocolId,
     kIpRuleUserMask},
    {kIpRuleIcmp, kIpRuleIgmp, kIpRuleProtocolId, kIpRuleUserMask},
    {kIpRuleIcmp, kIpRuleIgmp, kIpRuleFlagBits, kIpRuleProtocolId, kIpRuleUserMask},
    {kIpRuleIcmp, kIpRuleIgmp, kIpRuleSourcePort, kIpRuleDestinationPort, kIpRuleFlagBits},
};

}  // namespace

TIPRuleForm::TIPRuleForm(QWidget* parent)
    : AclRuleForm(parent), ui(std::make_unique<Ui::TIPRuleForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, IpRules, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kIpRuleProfileId, "%i{n1x14}", {ui->IPRuleEdit});
    table->BindFormatted(kIpRuleAccessId, "%i{n1x128}", {ui->AccessIDEdit});
    table->BindFormatted(kIpRuleSourceIp, "%s{l16}", {ui->SourceIPEdit});
    table->BindFormatted(kIpRuleDestinationIp, "%s{l16}", {ui->DestIPEdit});
    table->BindFormatted(kIpRuleDscp, "%i{n0x63l2}", {ui->DSCPEdit});
    table->BindComboBox(kIpRuleProtocol, ui->ProtocolComboBox);
    table->BindComboBox(kIpRuleIcmp, ui->RuleIcmpComboBox);
    table->BindComboBox(kIpRuleIgmp, ui->RuleIgmpComboBox);
    table->BindFormatted(kIpRuleSourcePort, "%i{n0x65535l5}", {ui->SourcePortEdit});
    table->BindFormatted(kIpRuleDestinationPort, "%i{n0x65535l5}", {ui->DestPortEdit});
    table->BindFormatted(kIpRuleFlagBits, "%i{n0x63l2}", {ui->FlagEdit});
    table->BindFormatted(kIpRuleProtocolId, "%i{n0x255l3}", {ui->ProtocolIDEdit});
    table->BindFormatted(kIpRuleUserMask, "%s", {ui->UserMaskEdit});
    table->BindComboBox(kIpRuleEnablePriority, ui->PriorityComboBox);
    table->BindFormatted(kIpRulePriority, "%i{n0x7l1}", {ui->PriorityEdit});
    table->BindComboBox(kIpRuleReplacePriority, ui->ReplaceComboBox);
    table->BindComboBox(kIpRuleEnableReplaceDscp, ui->EnableReplComboBox);
    table->BindFormatted(kIpRuleReplaceDscp, "%i{n0x63l2}", {ui->DSCPValueEdit});
    table->BindComboBox(kIpRulePermit, ui->PermitComboBox);
    // The ports go through a port selector placed in PortHost.
    addPortSelector(ui->PortHost, table, kIpRulePorts);
    table->BindFormatted(kIpRuleRxRate, "%i{n0x156249}", {ui->RxRateEdit});
    table->BindFormatted(kIpRuleTimeRange, "%s", {ui->edtTimeRange});
    table->BindComboBox(kIpRuleStatus, ui->RowComboBox);
    // A record is a duplicate only when both the rule ID and the access ID match a listed row.
    form.keyEdits = {ui->IPRuleEdit, ui->AccessIDEdit};
    form.status = ui->RowComboBox;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "Has already a record with the same IP Rule ID and Access ID. Please "
        "change eithor of them.";
    // Each entry pairs an item with its check box and with the control bound to that same item
    // above.
    rule.fields = {
        {kIpRuleSourceIp, ui->cbxSourceIP, ui->SourceIPEdit},
        {kIpRuleDestinationIp, ui->cbxDestIP, ui->DestIPEdit},
        {kIpRuleDscp, ui->cbxDscp, ui->DSCPEdit},
        {kIpRuleProtocol, ui->cbxProtocol, ui->ProtocolComboBox},
        {kIpRuleIcmp, ui->cbxRuleIcmp, ui->RuleIcmpComboBox},
        {kIpRuleIgmp, ui->cbxRuleIgmp, ui->RuleIgmpComboBox},
        {kIpRuleSourcePort, ui->cbxSourcePort, ui->SourcePortEdit},
        {kIpRuleDestinationPort, ui->cbxDestPort, ui->DestPortEdit},
        {kIpRuleFlagBits, ui->cbxFBs, ui->FlagEdit},
        {kIpRuleProtocolId, ui->cbxProtocolID, ui->ProtocolIDEdit},
        {kIpRuleUserMask, ui->cbxUserMask, ui->UserMaskEdit},
        {kIpRuleEnablePriority, ui->cbxEnablePriority, ui->PriorityComboBox},
        {kIpRulePriority, ui->cbxPriority, ui->PriorityEdit},
        {kIpRuleReplacePriority, ui->cbxReplacePriority, ui->ReplaceComboBox},
        {kIpRuleEnableReplaceDscp, ui->cbxEnableReplaceDscp, ui->EnableReplComboBox},
        {kIpRuleReplaceDscp, ui->cbxValue, ui->DSCPValueEdit},
        {kIpRulePermit, ui->cbxPermit, ui->PermitComboBox},
        {kIpRuleRxRate, ui->cbxRxRate, ui->RxRateEdit},
        {kIpRuleTimeRange, ui->cbxTimeRange, ui->edtTimeRange},
        {kIpRuleStatus, ui->cbxRow, ui->RowComboBox},
    };
    rule.enableItem = kIpRuleEnablePriority;
    rule.priorityItem = kIpRulePriority;
    rule.replaceItem = kIpRuleReplacePriority;
    rule.permitItem = kIpRulePermit;
    // A new rule matches no ICMP or IGMP type and keeps the packets' DSCP.
    starts = {{ui->RuleIcmpComboBox, kDisabledPosition},
              {ui->RuleIgmpComboBox, kDisabledPosition},
              {ui->EnableReplComboBox, kDisabledPosition}};
    // Shown when a checked field has no value.
    rule.emptyMessage = "Some checked field is empty";
    startRule();
}

TIPRuleForm::~TIPRuleForm() = default;

// The protocol of a listed rule is the switch's: it is shown, never chosen.
void TIPRuleForm::rowSelected(int row) {
    // The protocol check box is cleared before the base call handles the row; dialogButtons keeps
    // it disabled while a row is selected.
    ui->cbxProtocol->setChecked(false);
    AclRuleForm::rowSelected(row);
}

void TIPRuleForm::dialogButtons() {
    // The base call comes first, so the enabling set here for the two protocol widgets is the one
    // that stays.
    AclRuleForm::dialogButtons();
    // selectedRow() is negative when no row is selected, the only case in which the protocol can
    // be chosen.
    const bool newRule = selectedRow() < 0;
    ui->cbxProtocol->setEnabled(newRule);
    ui->ProtocolComboBox->setEnabled(newRule);
}

bool TIPRuleForm::checkRule() {
    if (ui->IPRuleEdit->text().isEmpty())
        return refuse("IP Rule ID must be set.", ui->IPRuleEdit);
    if (ui->AccessIDEdit->text().isEmpty())
        return refuse("IP Rule Access ID must be set.", ui->AccessIDEdit);
    if (!checkFields())
        return false;
    // ItemOfControl maps each edit to its item. A true result from CheckDottedIpv4 counts as a bad
    // address.
    for (QLineEdit* address : {ui->SourceIPEdit, ui->DestIPEdit})
        if (included(table->ItemOfControl(address)) &&
            CheckDottedIpv4(address->text().toStdString()))
            return refuse(kInvalidIp, address);
    // When included, the user mask must pass IsHex with a width of 8.
    if (included(kIpRuleUserMask) && !IsHex(ui->UserMaskEdit->text(), 8))
        return refuse("Invalid User Mask", ui->UserMaskEdit);
    // The receive rate must be an integer from 0 to kRxRateMax.
    if (included(kIpRuleRxRate) && !IsIntegerIn(ui->RxRateEdit->text(), 0, kRxRateMax))
        return refuse(kRxRateRange, ui->RxRateEdit);
    return true;
}

void TIPRuleForm::ruleExclusions(AccessGuard& access) {
    const int protocol = ui->ProtocolComboBox->currentIndex();
    // Nothing is dropped when the protocol field is not included or no valid position is chosen.
    // Index -1 (no choice) and positions past the six table entries return early.
    if (!included(kIpRuleProtocol) || protocol < 0 ||
        protocol >= static_cast<int>(std::size(kLeftOutByProtocol)))
        return;
    // Example: udp, at position 4, drops ICMP, IGMP, flag bits, protocol ID and user mask, and
    // keeps both ports.
    for (int item : kLeftOutByProtocol[protocol])
        access.Exclude(item);
}
