/*
 * Edits the IP-MAC bindings in the controls under the list, with the IP address as each row's key.
 * validate checks the IP and MAC text before the base checks and, on Add, picks the create entry
 * of the row-status list. leaveOut drops the status from an Edit's request, so an existing binding
 * keeps its status.
 */
#include "dialogs/security/ip_mac_binding_form.h"

#include <QLabel>

#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "dialogs/security/security_variables.h"
#include "ui_ip_mac_binding_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::security;

TIPMACBindingForm::TIPMACBindingForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TIPMACBindingForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, IpMacBindings, ui->ST_Count);
    table->BindFormatted(kBindingIp, "%s{l15}", {ui->ED_IPIndex});
    table->BindFormatted(kBindingMac, "%s{l12}", {ui->ED_MACAddress});
    addPortSelector(ui->PortHost, table, kBindingPorts);
    table->BindComboBox(kBindingStatus, ui->CB_Status);
    table->BindComboBox(kBindingMode, ui->CB_Mode);
    // The IP edit is the row key, and the status combo uses the shared RS list.
    form.keyEdits = {ui->ED_IPIndex};
    form.status = ui->CB_Status;
    form.statusList = &qsx::catalog::RS;
    form.kept = {kBindingMode};
    form.busyMessage = nullptr;  // Add and Edit wait silently for the table
    resetForm();
    readTable();
}

TIPMACBindingForm::~TIPMACBindingForm() = default;

bool TIPMACBindingForm::validate(Action action) {
    using qsx::binding::BytesOf;
    // The IP is checked before the MAC, so when both are wrong only the IP edit is refused.
    if (CheckResult fault = CheckDottedIpv4(BytesOf(ui->ED_IPIndex->text())))
        return refuse(fault, ui->ED_IPIndex);
    if (CheckResult fault = CheckMacAddress(BytesOf(ui->ED_MACAddress->text())))
        return refuse(fault, ui->ED_MACAddress);
    // The create entry is chosen only after both text checks pass, and before the base validation
    // runs.
    if (action == Action::Add)
        SelectCreate(qsx::catalog::RS, *ui->CB_Status);
    return InlineTableDialog::validate(action);
}

// An edited binding keeps its status; only a new one carries createAndGo.
void TIPMACBindingForm::leaveOut(Action action, AccessGuard& access) {
    if (action == Action::Edit)
        access.Exclude(kBindingStatus);
}
