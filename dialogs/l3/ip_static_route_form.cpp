#include "dialogs/l3/ip_static_route_form.h"

#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "ui_ip_static_route_edit_form.h"
#include "ui_ip_static_route_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

// Used as the default route's destination and mask, refused as a next hop, and used as the key
// looked up in tableRead.
constexpr char kAnyAddress[] = "0.0.0.0";
constexpr char kDefaultRouteQuestion[] =
    "If you want to add a default route which Destination ip and Mask both are 0.0.0.0, you "
    "should use Add Default Route button. If not, you can not add a static route with 0.0.0.0 "
    "as Mask. Do you want to add a defaut route?";
constexpr const char* kRouteMasks[] = {"255.0.0.0", "255.255.0.0", "255.255.255.0",
                                       "255.255.255.255"};

bool isRouteMask(const QString& mask) {
    for (const char* m : kRouteMasks)
        if (mask == m)
            return true;
    return false;
}

}  // namespace

TIpStaticRouteEditForm::TIpStaticRouteEditForm(TIpStaticRouteForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TIpStaticRouteEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kRouteDest, "%s{l16}", {ui->ED_Destination});
    row->BindFormatted(kRouteMask, "%s{l16}", {ui->ED_Mask});
    row->BindComboBox(kRouteBackup, ui->CB_BackupState);
    row->BindFormatted(kRouteNextHop, "%s{l16}", {ui->ED_NextHop});
    row->BindFormatted(kRouteMetric, "%i{n1x65535l5}", {ui->ED_Metric});
    row->BindComboBox(kRouteStatus, ui->CB_Status);
    keyEdits = {ui->ED_Destination, ui->ED_Mask};
    valueEdits = {ui->ED_NextHop, ui->ED_Metric};
    statusCombo = ui->CB_Status;
    statusList = &EntryStateOther;
    closeOnFailure = true;
}

TIpStaticRouteEditForm::~TIpStaticRouteEditForm() = default;

QComboBox* TIpStaticRouteEditForm::statusBox() const {
    return ui->CB_Status;
}

// Must be called before addInSubDialog, because showEvent reads the flag. Both callers set it on
// every opening, so a default-route add never carries over to the next add.
void TIpStaticRouteEditForm::setDefaultRoute(bool defaultRoute) {
    defaultRoute_ = defaultRoute;
}

void TIpStaticRouteEditForm::showEvent(QShowEvent* event) {
    EditSubDialog::showEvent(event);
    if (defaultRoute_) {
        ui->ED_Destination->setText(kAnyAddress);
        ui->ED_Mask->setText(kAnyAddress);
        ui->ED_Destination->setEnabled(false);
        ui->ED_Mask->setEnabled(false);
        ui->CB_BackupState->setCurrentIndex(0);  // primary
    } else if (ui->CB_BackupState->currentIndex() < 0) {
        ui->CB_BackupState->setCurrentIndex(0);
    }
    ui->CB_BackupState->setEnabled(!defaultRoute_);
    (defaultRoute_ ? ui->ED_NextHop : ui->ED_Destination)->setFocus();
}

bool TIpStaticRouteEditForm::checkDestinationAndMask() {
    const QString destination = ui->ED_Destination->text();
    if (destination.isEmpty())
        return refuse("Destination Ip should be Set!", ui->ED_Destination);
    if (destination.size() > 16)
        return refuse("Ip should be 16 bit", ui->ED_Destination);
    if (destination == kAnyAddress) {
        // A default route has a button of its own; OK leaves for it without sending.
        if (qsx::platform::Prompts::current().confirm(
                qsx::platform::applicationCaption(), kDefaultRouteQuestion, this,
                qsx::platform::DefaultAnswer::Yes, qsx::platform::QuestionButtons::OkCancel))
            reject();
        else
            ui->ED_Destination->setFocus();
        return false;
    }
    if (destination == "255.255.255.255")
        return refuse("Destination ip can not be 255.255.255.255", ui->ED_Destination);
    if (CheckResult fault = CheckDottedIpv4(destination.toStdString()))
        return refuse(fault, ui->ED_Destination);
    const QString mask = ui->ED_Mask->text();
    if (mask.isEmpty())
        return refuse("Mask should be Set", ui->ED_Mask);
    if (mask.size() > 16)
        return refuse("Ip should be 16 bit", ui->ED_Mask);
    if (!isRouteMask(mask))
        return refuse("Please input a valid mask", ui->ED_Mask);
    return true;
}

bool TIpStaticRouteEditForm::validate() {
    // A default route skips these checks, because showEvent fixed both fields to 0.0.0.0.
    if (!defaultRoute_ && !checkDestinationAndMask())
        return false;
    const QString nextHop = ui->ED_NextHop->text();
    if (nextHop.isEmpty())
        return refuse("Next Hop should be Set", ui->ED_NextHop);
    if (nextHop.size() > 16)
        return refuse("Next Hop should be 16 bit", ui->ED_NextHop);
    if (nextHop == kAnyAddress)
        return refuse("Next Hop can not be 0.0.0.0", ui->ED_NextHop);
    // A next hop equal to the managed switch's own address is refused, compared as exact text.
    if (nextHop.toStdString() == qsx::generic::AppState().deviceAddress)
        return refuse("Next Hop can not be itself", ui->ED_NextHop);
    if (CheckResult fault = CheckDottedIpv4(nextHop.toStdString()))
        return refuse(fault, ui->ED_NextHop);
    // The metric is checked after every next-hop check passes.
    if (CheckResult fault = CheckMetric(ui->ED_Metric->text().toStdString()))
        return refuse(fault, ui->ED_Metric);
    return true;
}

// Without a metric the switch takes its own.
void TIpStaticRouteEditForm::leaveOut(AccessGuard& access) {
    if (ui->ED_Metric->text().isEmpty())
        access.Exclude(kRouteMetric);
}

TIpStaticRouteForm::TIpStaticRouteForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TIpStaticRouteForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    // ST_Count is passed along with the list, unlike in the other forms here.
    setupTable(ui->ListView1, StaticRoutes, ui->ST_Count);
    editor = new TIpStaticRouteEditForm(this);
    // The default-route add goes through handle, like the other button actions.
    connect(ui->btnAddDefaultRoute, &QPushButton::clicked, this,
            [this] { handle([this] { addDefaultRoute(); }); });
    readTable();
}

TIpStaticRouteForm::~TIpStaticRouteForm() = default;

void TIpStaticRouteForm::tableRead() {
    const QString any = kAnyAddress;
    // A failed read leaves the flag false, so the button stays disabled. hasRow looks up a row
    // whose destination and mask are both 0.0.0.0.
    defaultRouteMissing_ = !readFailed && !hasRow(any, &any);
    TableDialog::tableRead();
}

void TIpStaticRouteForm::dialogButtons() {
    // Enabled only while the form is ready and no default route was found by the last read.
    ui->btnAddDefaultRoute->setEnabled(ready && defaultRouteMissing_);
}

void TIpStaticRouteForm::onAdd() {
    editor->setDefaultRoute(false);
    addInSubDialog(*editor);
}

void TIpStaticRouteForm::addDefaultRoute() {
    editor->setDefaultRoute(true);
    // The caption is the list's own title with the suffix, not the device caption.
    addInSubDialog(*editor, windowTitle() + " (Add Default Route)");
}

void TIpStaticRouteForm::onDelete() {
    // The delete writes its status with the editor's status combo and the EntryStateOther list,
    // the same list the editor binds.
    removeSelected({editor->statusBox(), &EntryStateOther, {}});
}
