/*
 * Manages the switch's IP interfaces. TIpCtrlForm lists IpInterfaces and reuses one TIPCtrlEdtForm
 * for add and edit, and the editor reads the list's rows back through interfaceCount and value. An
 * add must pass the new-interface checks, then the VLAN checks, then the mode and secondary
 * choices. An edit passes only the choice checks, and leaveOut keeps the fixed fields out of the
 * write. The list also has a stop button for a running read. It refuses to delete the system
 * interface, or a primary interface whose VLAN still has another interface.
 */
#include "dialogs/l3/ip_ctrl_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/l3/address_checks.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "ui_ip_ctrl_edt_form.h"
#include "ui_ip_ctrl_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

// Only these three masks are accepted for a new interface, compared as exact strings.
constexpr const char* kInterfaceMasks[] = {"255.0.0.0", "255.255.0.0", "255.255.255.0"};

}  // namespace

TIPCtrlEdtForm::TIPCtrlEdtForm(TIpCtrlForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TIPCtrlEdtForm>()), interfaces(list) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kIfAddress, "%s{l16}", {ui->ED_IPAddress});
    row->BindFormatted(kIfIndex, "%i{n0x65535l5}", {ui->ED_IfIndex});
    row->BindFormatted(kIfName, "%s{l12}", {ui->ED_InterfaceName});
    row->BindFormatted(kIfMask, "%s{l16}", {ui->ED_SubnetMask});
    row->BindFormatted(kIfVlan, "%s{l32}", {ui->ED_VlanName});
    row->BindComboBox(kIfMode, ui->CB_Mode);
    row->BindComboBox(kIfSecondary, ui->CB_Secondary);
    row->BindComboBox(kIfState, ui->CB_State);
    row->BindComboBox(kIfOper, ui->CB_OperState);
    keyEdits = {ui->ED_IPAddress};
    // On Edit, showEvent disables these fields and leaveOut excludes them, so only the combos can
    // change.
    valueEdits = {ui->ED_IfIndex, ui->ED_InterfaceName, ui->ED_SubnetMask, ui->ED_VlanName};
    statusCombo = ui->CB_State;
    statusList = &qsx::catalog::RS;
    closeOnFailure = true;
}

TIPCtrlEdtForm::~TIPCtrlEdtForm() = default;

QComboBox* TIPCtrlEdtForm::stateBox() const {
    return ui->CB_State;
}

// Add starts from nothing chosen; Edit changes the mode and the secondary role only. The oper
// state is the switch's: shown for a listed interface, never chosen.
void TIPCtrlEdtForm::showEvent(QShowEvent* event) {
    EditSubDialog::showEvent(event);
    const bool adding = mode == Add;
    for (QLineEdit* edit : valueEdits)
        edit->setEnabled(adding);
    if (adding)
        for (QComboBox* choice : {ui->CB_Mode, ui->CB_Secondary, ui->CB_OperState})
            choice->setCurrentIndex(-1);
    // The oper state is disabled in both modes.
    ui->CB_OperState->setEnabled(false);
    ui->btnSet->setText(adding ? "Add" : "Edit");
    (adding ? static_cast<QWidget*>(ui->ED_IPAddress) : ui->CB_Mode)->setFocus();
}

bool TIPCtrlEdtForm::validate() {
    // The checks short-circuit. If the new-interface checks fail, the VLAN checks never run and
    // only one message is shown.
    if (mode == Add && !(checkNewInterface() && checkVlan()))
        return false;
    return checkChoices();
}

bool TIPCtrlEdtForm::checkNewInterface() {
    const QString address = ui->ED_IPAddress->text();
    if (!IsInterfaceAddress(address.toStdString()))
        return refuse("Please input valid IP Address.", ui->ED_IPAddress);
    const QString mask = ui->ED_SubnetMask->text();
    if (std::none_of(std::begin(kInterfaceMasks), std::end(kInterfaceMasks),
                     [&](const char* m) { return mask == m; }))
        return refuse("Please input valid Subnet Mask.", ui->ED_SubnetMask);
    // Each listed row's own address and mask go through NetworkOf. If any result equals the new
    // interface's result, the interface is refused.
    const int rows = interfaces->interfaceCount();
    const std::string network = NetworkOf(address.toStdString(), mask.toStdString());
    for (int r = 0; r < rows; ++r)
        if (NetworkOf(interfaces->value(r, kIfAddress).toStdString(),
                      interfaces->value(r, kIfMask).toStdString()) == network)
            return refuse("There is an same interface, please modify IP or Subnet Mask!",
                          ui->ED_IPAddress);
    // The If Index is required and checked for uniqueness only when rows are listed. When the list
    // is empty, the index is not checked at all.
    if (rows > 0) {
        bool number = false;
        // toInt fails on empty or non-numeric text and leaves number false, so that text is
        // refused.
        const int ifIndex = ui->ED_IfIndex->text().toInt(&number);
        if (!number)
            return refuse("Please input If Index.", ui->ED_IfIndex);
        for (int r = 0; r < rows; ++r)
            if (interfaces->value(r, kIfIndex).toInt() == ifIndex)
                return refuse("Please input different If Index.", ui->ED_IfIndex);
    }
    const QString name = ui->ED_InterfaceName->text();
    if (name.isEmpty())
        return refuse("Please input Interface Name.", ui->ED_InterfaceName);
    // Names must differ by an exact string match, so a name that differs only in letter case
    // passes.
    for (int r = 0; r < rows; ++r)
        if (interfaces->value(r, kIfName) == name)
            return refuse("Please input different Interface Name.", ui->ED_InterfaceName);
    return true;
}

// A VLAN has one primary interface, made first, and at most one secondary one.
bool TIPCtrlEdtForm::checkVlan() {
    // Checked here as well as in checkChoices, because checkVlan reads the choice before
    // checkChoices runs.
    if (ui->CB_Secondary->currentIndex() < 0)
        return refuse("Please choose Secondary.", ui->CB_Secondary);
    const bool secondary = ui->CB_Secondary->currentText() == kSecondary;
    const QString vlan = ui->ED_VlanName->text();
    int onVlan = 0;
    // Traced per VLAN. With no listed rows, a primary passes and a secondary is refused. With one
    // primary row, a primary is refused and a secondary passes. With a row already secondary, the
    // new interface is refused. A second matching row is refused before any other test.
    for (int r = 0; r < interfaces->interfaceCount(); ++r) {
        if (interfaces->value(r, kIfVlan) != vlan)
            continue;
        if (++onVlan == 2)
            return refuse("A VLAN can just create two interface.", ui->ED_VlanName);
        if (!secondary)
            return refuse(
                "This vlan has been used to create primary interface.\nPlease choose true in "
                "Secondary",
                ui->CB_Secondary);
        if (interfaces->value(r, kIfSecondary) == kSecondary)
            return refuse("Please input different VLAN Name.", ui->ED_VlanName);
    }
    if (onVlan == 0 && secondary)
        return refuse("You should create primary interface at first.", ui->CB_Secondary);
    return true;
}

bool TIPCtrlEdtForm::checkChoices() {
    // Runs for both modes, so an edit must also leave a mode and a secondary role chosen.
    if (ui->CB_Mode->currentIndex() < 0)
        return refuse("Please choose Mode", ui->CB_Mode);
    if (ui->CB_Secondary->currentIndex() < 0)
        return refuse("Please choose Secondary", ui->CB_Secondary);
    return true;
}

// An interface's index, name, mask and VLAN are fixed once it exists.
void TIPCtrlEdtForm::leaveOut(AccessGuard& access) {
    if (mode == Edit)
        access.Exclude({kIfIndex, kIfName, kIfMask, kIfVlan});
}

TIpCtrlForm::TIpCtrlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TIpCtrlForm>()) {
    ui->setupUi(this);
    // A stretching label is added to the status bar and used as the message target.
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, IpInterfaces);
    editor = new TIPCtrlEdtForm(this);
    connect(ui->btnStop, &QPushButton::clicked, this,
            [this] { handle([this] { table->Request.alive = false; }); });
    readTable();
}

TIpCtrlForm::~TIpCtrlForm() = default;

int TIpCtrlForm::interfaceCount() const {
    return view->RowCount();
}

// Every column is shown, in the table's order: the address is the caption.
QString TIpCtrlForm::value(int row, int item) const {
    // The item is a column index, so the kIf constants double as column numbers of the list.
    return view->Text(row, item);
}

void TIpCtrlForm::dialogButtons() {
    const int row = selectedRow();
    // Add is enabled only while no row is selected.
    ui->btnAdd->setEnabled(row < 0);
    if (row >= 0 && value(row, kIfName) == kSystemInterface)
        ui->btnDelete->setEnabled(false);
    ui->btnStop->setEnabled(tableBusy());
}

void TIpCtrlForm::onAdd() {
    addInSubDialog(*editor, DeviceCaption("IP Control Table(Add): "));
}

void TIpCtrlForm::onEdit() {
    editInSubDialog(*editor, DeviceCaption("IP Control Table(Edit): "));
}

void TIpCtrlForm::onDelete() {
    const int row = selectedRow();
    if (row >= 0 && value(row, kIfName) == kSystemInterface) {
        warn("The system IP interface can't be deleted.");
        return;
    }
    // A primary interface can go only after every other row on its VLAN is gone. The loop compares
    // each other row's VLAN with the selected row's VLAN.
    if (row >= 0 && value(row, kIfSecondary) == kPrimary)
        for (int other = 0; other < view->RowCount(); ++other)
            if (other != row && value(other, kIfVlan) == value(row, kIfVlan)) {
                warn("The secondary interface must be deleted first!");
                return;
            }
    RowRemoval removal{editor->stateBox(), &qsx::catalog::RS, {}};
    // Unlike the other forms' deletes, this removal sets stopWalk.
    removal.stopWalk = true;
    removeSelected(removal);
}
