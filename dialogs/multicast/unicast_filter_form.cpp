/*
 * Static unicast filtering on the shared filter dialog, with its own validation and a delete that
 * hands the status combo box and its option list to removeSelected.
 */
#include "dialogs/multicast/unicast_filter_form.h"

#include "dialogs/multicast/multicast_variables.h"
#include "ui_unicast_filter_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::multicast;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* parent)
    : StaticFilterDialog(parent), ui(std::make_unique<Ui::TUnicastFilterInformationForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    setupFilter(ui->ListView1, StaticUnicast, ui->ST_Count, ui->ED_Vid, ui->ED_Mac, ui->PortHost,
                ui->CB_Status);
}

TUnicastFilterInformationForm::~TUnicastFilterInformationForm() = default;

// The action is ignored, so an edit is checked like a new entry: keys present, status permanent,
// then a valid MAC address.
bool TUnicastFilterInformationForm::validate(Action) {
    if (ui->ED_Vid->text().trimmed().isEmpty() || ui->ED_Mac->text().trimmed().isEmpty())
        return refuse("Please input VID and MAC Address!", ui->ED_Vid);
    if (!statusPermanent())
        return refuse("Status Should be permanent", ui->CB_Status);
    return checkKeys();
}

void TUnicastFilterInformationForm::onDelete() {
    RowRemoval removal;
    removal.status = ui->CB_Status;
    removal.statusList = &FilterStatus;
    removal.noRowMessage = "Please select which entry you want to delete.";
    removeSelected(removal);
}
