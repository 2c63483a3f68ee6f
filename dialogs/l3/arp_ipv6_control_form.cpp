/*
 * Holds the IPv6 neighbour table and its add sub-dialog. The sub-dialog binds interface, address,
 * MAC and type to the row. When shown, it fixes the interface to the system one and the type to
 * static, so only the address and MAC are typed in. validate checks the fields in order, and
 * Delete uses the sub-dialog's type box.
 */
#include "dialogs/l3/arp_ipv6_control_form.h"

#include "binding/request2edits.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_arp_ipv6_control_edit_form.h"
#include "ui_arp_ipv6_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

// The switch's own interface, the only one that takes static neighbours.
constexpr char kSystemIfIndex[] = "5121";
constexpr char kStatic[] = "static";

}  // namespace

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TARPIPV6ControlForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TARPIPv6ControlEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kArpIfIndex, "%i{n1x65535l5}", {ui->ED_IfIndex});
    row->BindFormatted(kArpAddress, "%s{l32}", {ui->ED_IPAddress});
    row->BindFormatted(kArpMac, "%s{l12}", {ui->ED_MacAddress});
    row->BindComboBox(kArpType, ui->CB_Type);
    // The address edit is given as the row's key and the MAC edit as its value.
    keyEdits = {ui->ED_IPAddress};
    valueEdits = {ui->ED_MacAddress};
    closeOnFailure = true;
}

TARPIPv6ControlEditForm::~TARPIPv6ControlEditForm() = default;

QComboBox* TARPIPv6ControlEditForm::typeBox() const {
    return ui->CB_Type;
}

void TARPIPv6ControlEditForm::showEvent(QShowEvent* event) {
    // The base showEvent runs first, so the fixed interface and type set below win over whatever
    // it loaded.
    EditSubDialog::showEvent(event);
    ui->ED_IfIndex->setText(kSystemIfIndex);
    ui->ED_IfIndex->setEnabled(false);
    ui->CB_Type->setCurrentText(kStatic);
    ui->CB_Type->setEnabled(false);
    ui->ED_IPAddress->setFocus();
}

bool TARPIPv6ControlEditForm::validate() {
    // The interface is checked even though it is fixed, so the system interface value must itself
    // pass CheckIndex.
    if (CheckResult fault = CheckIndex(ui->ED_IfIndex->text().toStdString()))
        return refuse(fault, ui->ED_IfIndex);
    const QString address = ui->ED_IPAddress->text();
    // An empty field gets its own message before the format check runs on it; the MAC is handled
    // the same way below.
    if (address.isEmpty())
        return refuse("Please Set IPV6Address", ui->ED_IPAddress);
    if (CheckResult fault = CheckHexIpv6(address.toStdString()))
        return refuse(fault, ui->ED_IPAddress);
    const QString mac = ui->ED_MacAddress->text();
    if (mac.isEmpty())
        return refuse("Please Set MAC Address", ui->ED_MacAddress);
    if (CheckResult fault = CheckMacAddress(mac.toStdString()))
        return refuse(fault, ui->ED_MacAddress);
    return true;
}

TARPIPV6ControlForm::TARPIPV6ControlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TARPIPV6ControlForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    // Unlike the other tables, no count label is passed here.
    setupTable(ui->ListView1, Ipv6Neighbors);
    editor = new TARPIPv6ControlEditForm(this);
    readTable();
}

TARPIPV6ControlForm::~TARPIPV6ControlForm() = default;

void TARPIPV6ControlForm::onAdd() {
    addInSubDialog(*editor, DeviceCaption("ARP IPV6 Control(Add): "));
}

void TARPIPV6ControlForm::onDelete() {
    // Removes the selected row using the sub-dialog's type box and the ArpTypes list, with the
    // third member left empty.
    removeSelected({editor->typeBox(), &ArpTypes, {}});
}
