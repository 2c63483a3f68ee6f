/*
 * Static multicast filtering on the shared filter dialog, with its port selector placed in the
 * egress host.
 */
#include "dialogs/multicast/multicast_filter_form.h"

#include "dialogs/multicast/multicast_variables.h"
#include "ui_multicast_filter_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::multicast;

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* parent)
    : StaticFilterDialog(parent), ui(std::make_unique<Ui::TMulticastFilterInformationForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    setupFilter(ui->ListView1, StaticMulticast, ui->ST_Count, ui->ED_Vid, ui->ED_Mac,
                ui->EgressHost, ui->CB_Status);
}

TMulticastFilterInformationForm::~TMulticastFilterInformationForm() = default;

// An edit passes without checks; a new entry must be permanent and then have a VID and a valid MAC
// address, in that order.
bool TMulticastFilterInformationForm::validate(Action action) {
    if (action == Action::Edit)
        return true;
    if (!statusPermanent())
        return refuse("Status should be set to permanent", ui->CB_Status);
    return checkKeys();
}

// A change of an entry writes its egress ports only.
void TMulticastFilterInformationForm::leaveOut(Action action, AccessGuard& access) {
    // Any other action leaves every value in the write.
    if (action == Action::Edit)
        access.Exclude(kFilterStatus);
}
