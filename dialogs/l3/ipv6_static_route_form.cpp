/*
 * Lists IPv6 static routes and lets the user add or delete them, never edit them. The list dialog
 * reuses one editor for both add buttons and sets its default-route flag just before each
 * addInSubDialog, so the flag always follows the button pressed last. The editor checks the
 * addresses, mask and metric in validate and drops an empty metric in leaveOut.
 */
#include "dialogs/l3/ipv6_static_route_form.h"

#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/l3/address_checks.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "ui_ipv6_static_route_edit_form.h"
#include "ui_ipv6_static_route_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

// The unspecified address written as 32 hexadecimal digits; showEvent puts it in a default route's
// destination and mask.
const QString kNoAddress(32, '0');

}  // namespace

// Destination, mask and next hop are key edits because together they index the route table; the
// metric is the only value edit.
TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TIpv6StaticRouteEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kV6Dest, "%s{l32}", {ui->ED_Destination});
    row->BindFormatted(kV6Mask, "%s{l32}", {ui->ED_Mask});
    row->BindFormatted(kV6NextHop, "%s{l32}", {ui->ED_NextHop});
    row->BindFormatted(kV6Metric, "%i{n1x65535l5}", {ui->ED_Metric});
    row->BindComboBox(kV6Status, ui->CB_Status);
    keyEdits = {ui->ED_Destination, ui->ED_Mask, ui->ED_NextHop};
    valueEdits = {ui->ED_Metric};
    statusCombo = ui->CB_Status;
    statusList = &EntryState;
    closeOnFailure = true;
}

TIpv6StaticRouteEditForm::~TIpv6StaticRouteEditForm() = default;

void TIpv6StaticRouteEditForm::setDefaultRoute(bool defaultRoute) {
    defaultRoute_ = defaultRoute;
}

QComboBox* TIpv6StaticRouteEditForm::statusBox() const {
    return ui->CB_Status;
}

// The base show runs first, so the zeros replace whatever it filled in. Focus lands on the first
// field the user still has to type.
void TIpv6StaticRouteEditForm::showEvent(QShowEvent* event) {
    EditSubDialog::showEvent(event);
    if (defaultRoute_) {
        for (QLineEdit* edit : {ui->ED_Destination, ui->ED_Mask}) {
            edit->setText(kNoAddress);
            edit->setEnabled(false);
        }
    }
    (defaultRoute_ ? ui->ED_NextHop : ui->ED_Destination)->setFocus();
}

// Stops at the first failure. A default route skips the destination and mask checks but still
// reads the destination, so a next hop of 32 zeros is refused as a duplicate.
bool TIpv6StaticRouteEditForm::validate() {
    const QString destination = ui->ED_Destination->text();
    if (!defaultRoute_) {
        if (destination.isEmpty())
            return refuse("Please Set Destination Address", ui->ED_Destination);
        if (CheckResult fault = CheckHexIpv6(destination.toStdString()))
            return refuse(fault, ui->ED_Destination);
        const QString mask = ui->ED_Mask->text();
        if (mask.isEmpty())
            return refuse("Please Set Mask", ui->ED_Mask);
        if (!IsIpv6PrefixMask(mask.toStdString()))
            return refuse("Please input a valid Mask", ui->ED_Mask);
    }
    const QString nextHop = ui->ED_NextHop->text();
    if (nextHop.isEmpty())
        return refuse("Please Set Next Hop Address", ui->ED_NextHop);
    if (CheckResult fault = CheckHexIpv6(nextHop.toStdString()))
        return refuse(fault, ui->ED_NextHop);
    // One address, whichever case its digits are typed in.
    if (nextHop.compare(destination, Qt::CaseInsensitive) == 0)
        return refuse("Duplicate IP address, Please input a valid Next Hop", ui->ED_NextHop);
    if (CheckResult fault = CheckMetric(ui->ED_Metric->text().toStdString()))
        return refuse(fault, ui->ED_Metric);
    return true;
}

// An empty metric is left out of the request instead of being sent blank.
void TIpv6StaticRouteEditForm::leaveOut(AccessGuard& access) {
    if (ui->ED_Metric->text().isEmpty())
        access.Exclude(kV6Metric);
}

// The first readTable runs last, once the table, the editor and the button all exist.
TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TIpv6StaticRouteForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, Ipv6Routes, ui->ST_Count);
    table->Asynchronous = NxCycleMode::Synchronous;
    editor = new TIpv6StaticRouteEditForm(this);
    connect(ui->btnAddDefault, &QPushButton::clicked, this,
            [this] { handle([this] { addDefault(); }); });
    readTable();
}

TIpv6StaticRouteForm::~TIpv6StaticRouteForm() = default;

// Clears the flag, which the shared editor would otherwise keep from a default-route add.
void TIpv6StaticRouteForm::onAdd() {
    editor->setDefaultRoute(false);
    addInSubDialog(*editor, DeviceCaption("IPV6 Static Route(Add): "));
}

void TIpv6StaticRouteForm::addDefault() {
    editor->setDefaultRoute(true);
    addInSubDialog(*editor, DeviceCaption("IPV6 Static Route(Add default): "));
}

// Passes the same status combo and list that the editor binds to the status column.
void TIpv6StaticRouteForm::onDelete() {
    removeSelected({editor->statusBox(), &EntryState, {}});
}
