/*
 * Shows the CIDR route table read-only, beside a second list of IP interfaces. The main binding
 * fills ListView1 and copies the selected route's four fields into edits. A second binding made by
 * addBinding fills ListView2. Both lists are read at construction, and a refresh re-reads both.
 */
#include "dialogs/l3/expand_ip_form.h"

#include "binding/request2edits.h"
#include "dialogs/l3/l3_variables.h"
#include "ui_expand_ip_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

TExpandIPForm::TExpandIPForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TExpandIPForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, CidrRoutes);
    table->BindFormatted(kCidrDest, "%s", {ui->ED_Destination});
    table->BindFormatted(kCidrMask, "%s", {ui->ED_Mask});
    table->BindFormatted(kCidrTos, "%s", {ui->ED_Tos});
    table->BindFormatted(kCidrNextHop, "%s", {ui->ED_NextHop});
    interfaces = addBinding(IpInterfaces);
    interfaces->BindListView(ui->ListView2, false);
    readTable();
    read(interfaces);
}

TExpandIPForm::~TExpandIPForm() = default;

void TExpandIPForm::onRefresh() {
    // No refresh starts while the route read is still running. An interface read that is still
    // running is not restarted either.
    if (tableBusy())
        return;
    if (!interfaces->Busy)
        read(interfaces);
    // The base then refreshes the route table itself.
    TableDialog::onRefresh();
}

void TExpandIPForm::selectionLeft() {
    // Empties the four detail edits so they never show a route that is no longer selected.
    table->ClearControls({kCidrDest, kCidrMask, kCidrTos, kCidrNextHop});
    TableDialog::selectionLeft();
}
