/*
 * Lists each bridge port's capabilities in a table that is read once at construction, with
 * failures reported into the memo.
 */
#include "dialogs/bridge/port_capabilities_8021d_form.h"

#include "dialogs/bridge/bridge_variables.h"
#include "ui_port_capabilities_8021d_form.h"

using namespace qsx::dialogs;

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TPortCapabilities8021dForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, bridge::PortCapabilities, ui->ST_Count);
    readTable();
}

TPortCapabilities8021dForm::~TPortCapabilities8021dForm() = default;
