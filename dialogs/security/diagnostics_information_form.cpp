/*
 * Lists the MAC based authentication diagnostics read-only. Messages go to Memo1, and failures are
 * handled in the Report style.
 */
#include "dialogs/security/diagnostics_information_form.h"

#include "dialogs/security/security_variables.h"
#include "ui_diagnostics_information_form.h"

using namespace qsx::dialogs;

TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TDiagnosticsInformationForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, security::MacDiagnostics, ui->ST_Count);
    readTable();
}

TDiagnosticsInformationForm::~TDiagnosticsInformationForm() = default;
