/*
 * Lists the MAC based authentication EAPOL statistics read-only, keyed by MAC address and port.
 * Messages go to Memo1, and failures are handled in the Report style.
 */
#include "dialogs/security/mac_statistic_table_form.h"

#include "dialogs/security/security_variables.h"
#include "ui_mac_statistic_table_form.h"

using namespace qsx::dialogs;

TMacStatisticTableForm::TMacStatisticTableForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TMacStatisticTableForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, security::MacStatistics, ui->ST_Count);
    readTable();
}

TMacStatisticTableForm::~TMacStatisticTableForm() = default;
