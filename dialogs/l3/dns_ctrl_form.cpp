/*
 * Keeps the DNS relay's static entries, each a domain name with its IPv4 address. TDNSCtrlForm
 * lists DnsEntries and builds one TDNSCtrlAddForm, which it reuses for every add. That editor
 * binds the name, address and state to one row, and both name and address form the key. A delete
 * sends the row status through the editor's state combo with the EntryState list.
 */
#include "dialogs/l3/dns_ctrl_form.h"

#include "binding/request2edits.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "ui_dns_ctrl_add_form.h"
#include "ui_dns_ctrl_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

TDNSCtrlAddForm::TDNSCtrlAddForm(TDNSCtrlForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TDNSCtrlAddForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kDnsName, "%s", {ui->ED_DomainName});
    row->BindFormatted(kDnsAddress, "%s{l16}", {ui->ED_IPAddress});
    row->BindComboBox(kDnsState, ui->CB_State);
    keyEdits = {ui->ED_DomainName, ui->ED_IPAddress};
    statusCombo = ui->CB_State;
    statusList = &EntryState;
    closeOnFailure = true;
}

TDNSCtrlAddForm::~TDNSCtrlAddForm() = default;

QComboBox* TDNSCtrlAddForm::stateBox() const {
    return ui->CB_State;
}

// The name and the address are the entry's key.
bool TDNSCtrlAddForm::validate() {
    // An empty name is refused before the address is checked, so only the first problem is
    // reported.
    if (ui->ED_DomainName->text().isEmpty())
        return refuse("Please input Domain Name.", ui->ED_DomainName);
    // A non-empty CheckResult means a fault. It becomes the message, and focus moves to the
    // address edit.
    if (CheckResult fault = CheckDottedIpv4(ui->ED_IPAddress->text().toStdString()))
        return refuse(fault, ui->ED_IPAddress);
    return true;
}

TDNSCtrlForm::TDNSCtrlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TDNSCtrlForm>()) {
    ui->setupUi(this);
    // This form sets no failureStyle, unlike the other list forms here, so it keeps the
    // TableDialog default.
    setMessageTarget(ui->StatusBar1);
    setupTable(ui->ListView1, DnsEntries);
    editor = new TDNSCtrlAddForm(this);
    readTable();
}

TDNSCtrlForm::~TDNSCtrlForm() = default;

void TDNSCtrlForm::onAdd() {
    addInSubDialog(*editor, DeviceCaption("DNS Control Add: "));
}

void TDNSCtrlForm::onDelete() {
    // Uses the same status list as the editor's statusList, so the state written matches the
    // values the editor uses.
    removeSelected({editor->stateBox(), &EntryState, {}});
}
