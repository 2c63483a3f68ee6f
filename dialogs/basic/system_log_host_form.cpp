/*
 * Lists the log servers and sends Add, Edit and Delete through one edit sub-dialog built on
 * construction. listedServers copies each shown row's index and address, so the sub-dialog can
 * compare an entry against what the table holds.
 */
#include "dialogs/basic/system_log_host_form.h"

#include "binding/list_view.h"
#include "catalog/option_lists.h"
#include "dialogs/basic/basic_variables.h"
#include "dialogs/basic/log_host_edit_form.h"
#include "generic/main_window_state.h"
#include "ui_system_log_host_form.h"

using namespace qsx::dialogs;

TSystemLogHostForm::TSystemLogHostForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TSystemLogHostForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, basic::LogServers, ui->ST_Count);
    edit = new TLogHostEditForm(this);
    readTable();
}

TSystemLogHostForm::~TSystemLogHostForm() = default;

std::vector<TSystemLogHostForm::Server> TSystemLogHostForm::listedServers() const {
    std::vector<Server> servers;
    // Reads the view's text, not the device, so the result is whatever the table shows at the
    // moment of the call.
    for (int row = 0; row < view->RowCount(); ++row)
        servers.push_back({view->Text(row, basic::kLogIndex), view->Text(row, basic::kLogAddress)});
    return servers;
}

QString TSystemLogHostForm::editCaption() const {
    // The device address is fetched from the application state at each call, so the caption
    // follows the current device.
    return "Log Host Edit: " + QString::fromStdString(qsx::generic::AppState().deviceAddress);
}

void TSystemLogHostForm::onAdd() {
    addInSubDialog(*edit, editCaption() + " (Add)");
}

void TSystemLogHostForm::onEdit() {
    editInSubDialog(*edit, editCaption());
}

void TSystemLogHostForm::onDelete() {
    // Deletion takes the sub-dialog's row status combo box together with the catalog's RS list.
    removeSelected({edit->rowStatus(), &qsx::catalog::RS});
}
