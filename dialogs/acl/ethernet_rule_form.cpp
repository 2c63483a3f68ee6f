/*
 * Edits the switch's Ethernet rule table through the shared AclRuleForm. The constructor binds
 * each rule item to a widget and makes the mask ID and access ID together the key. It lists each
 * item with its check box in rule.fields, names the priority and permit items, and ends with
 * startRule. checkRule checks the two keys and runs the base checkFields. It then checks the
 * values of the included fields: MAC addresses, Ethernet type as hex, priority and receive rate.
 */
#include "dialogs/acl/ethernet_rule_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_ethernet_rule_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* parent)
    : AclRuleForm(parent), ui(std::make_unique<Ui::TEthernetInformationRuleForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, EthernetRules, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kEthRuleMaskId, "%i{n1x14}", {ui->MaskIDEdit});
    table->BindFormatted(kEthRuleAccessId, "%i{n1x128}", {ui->AccessEdit});
    table->BindFormatted(kEthRuleVlan, "%s{l32}", {ui->VlanRuleEdit});
    table->BindFormatted(kEthRuleSourceMac, "%s{l12}", {ui->SourceMACEdit});
    table->BindFormatted(kEthRuleDestinationMac, "%s{l12}", {ui->DestMACEdit});
    table->BindFormatted(kEthRule8021p, "%i{n0x7}", {ui->IEEE8021pEdit});
    table->BindFormatted(kEthRuleEthType, "%s{l4}", {ui->EthTypeEdit});
    table->BindComboBox(kEthRuleEnablePriority, ui->EnablePriorityComboBox);
    table->BindFormatted(kEthRulePriority, "%i{n0x7}", {ui->PriorityEdit});
    table->BindComboBox(kEthRuleReplacePriority, ui->ReplacePriorityComboBox);
    table->BindComboBox(kEthRulePermit, ui->PermitComboBox);
    // The port list goes through a port selector placed in PortHost.
    addPortSelector(ui->PortHost, table, kEthRulePorts);
    table->BindFormatted(kEthRuleRxRate, "%i{n0x156249}", {ui->RxRateEdit});
    table->BindFormatted(kEthRuleTimeRange, "%s", {ui->edtTimeRange});
    table->BindComboBox(kEthRuleStatus, ui->RowComboBox);
    // Two key edits: a record counts as a duplicate only when both the mask ID and the access ID
    // match.
    form.keyEdits = {ui->MaskIDEdit, ui->AccessEdit};
    form.status = ui->RowComboBox;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
    // Each entry pairs an item with a check box and with the control bound to that same item
    // above.
    rule.fields = {
        {kEthRuleVlan, ui->cbxVlan, ui->VlanRuleEdit},
        {kEthRuleSourceMac, ui->cbxSource, ui->SourceMACEdit},
        {kEthRuleDestinationMac, ui->cbxDestination, ui->DestMACEdit},
        {kEthRule8021p, ui->cbxIEEE802dot1P, ui->IEEE8021pEdit},
        {kEthRuleEthType, ui->cbxEtherType, ui->EthTypeEdit},
        {kEthRuleEnablePriority, ui->cbxEnablePriority, ui->EnablePriorityComboBox},
        {kEthRulePriority, ui->cbxPriority, ui->PriorityEdit},
        {kEthRuleReplacePriority, ui->cbxReplacePriority, ui->ReplacePriorityComboBox},
        {kEthRulePermit, ui->cbxPermit, ui->PermitComboBox},
        {kEthRuleRxRate, ui->cbxRxRate, ui->RxRateEdit},
        {kEthRuleTimeRange, ui->cbxTimeRange, ui->edtTimeRange},
        {kEthRuleStatus, ui->cbxRow, ui->RowComboBox},
    };
    rule.enableItem = kEthRuleEnablePriority;
    rule.priorityItem = kEthRulePriority;
    rule.replaceItem = kEthRuleReplacePriority;
    rule.permitItem = kEthRulePermit;
    rule.emptyMessage = "Some check field is empty";
    startRule();
}

TEthernetInformationRuleForm::~TEthernetInformationRuleForm() = default;

bool TEthernetInformationRuleForm::checkRule() {
    if (ui->MaskIDEdit->text().isEmpty())
        return refuse("Mask ID must be set.", ui->MaskIDEdit);
    if (ui->AccessEdit->text().isEmpty())
        return refuse("Access ID must be set.", ui->AccessEdit);
    // The base field checks run after the two key checks and before the value checks below.
    if (!checkFields())
        return false;
    // ItemOfControl maps each edit back to its bound item. A true result from CheckMacAddress
    // counts as a bad address.
    for (QLineEdit* mac : {ui->SourceMACEdit, ui->DestMACEdit})
        if (included(table->ItemOfControl(mac)) && CheckMacAddress(mac->text().toStdString()))
            return refuse("Invalid MAC Address", mac);
    // Only an included field is checked, so a value left in an excluded edit is not looked at. The
    // Ethernet type must pass IsHex with a width of 4.
    if (included(kEthRuleEthType) && !IsHex(ui->EthTypeEdit->text(), 4))
        return refuse("Invalid Ethernet Type", ui->EthTypeEdit);
    if (included(kEthRulePriority) && !IsIntegerIn(ui->PriorityEdit->text(), 0, 7))
        return refuse("Priority value should between 0-7", ui->PriorityEdit);
    // The receive rate must be an integer from 0 to kRxRateMax; kRxRateRange is the message shown
    // when it is not.
    if (included(kEthRuleRxRate) && !IsIntegerIn(ui->RxRateEdit->text(), 0, kRxRateMax))
        return refuse(kRxRateRange, ui->RxRateEdit);
    return true;
}
