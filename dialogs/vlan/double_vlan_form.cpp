/*
 * Edits double VLAN rows in the controls under the list, and allows changes only while the
 * switch's global double VLAN state is enabled. The constructor binds the columns and three port
 * selectors, reads the table, then reads the state synchronously. readState stores that state in
 * state_ and shows or hides the controls. canWrite, dialogButtons, validate and onDelete all
 * consult state_ before anything is written.
 */
#include "dialogs/vlan/double_vlan_form.h"

#include <QPushButton>
#include <QTabWidget>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "device/port_selector.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_double_vlan_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

namespace {

constexpr char kNoState[] = "Can't get the global state.Can not config";
constexpr char kCanConfig[] = ", you can config!";
constexpr char kCannotConfig[] = ", you can't config!";

}  // namespace

TDoubleVLANForm::TDoubleVLANForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TDoubleVLANForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, DoubleVlans, ui->ST_Count);
    table->BindFormatted(kDoubleId, "%i", {ui->ED_Id});
    table->BindFormatted(kDoubleName, "%s", {ui->ED_Name});
    table->BindFormatted(kTpid, "%s{l4}", {ui->ED_Tpid});
    addPortSelector(ui->UplinkHost, table, kUplinkPorts);
    addPortSelector(ui->AccessHost, table, kAccessPorts);
    // Unknown ports are only shown and are never written from this dialog.
    addPortSelector(ui->UnknownHost, table, kUnknownPorts)->SetReadOnly(true);
    table->BindComboBox(kDoubleStatus, ui->CB_Status);
    form.keyEdits = {ui->ED_Id};
    form.status = ui->CB_Status;
    form.statusList = &qsx::catalog::RS;
    form.busyMessage = nullptr;
    readTable();
    // Synchronous, because readState reads the state label's text right after read returns.
    globalState = addBinding(DoubleVlanState, NxCycleMode::Synchronous);
    globalState->BindControl(0, ui->lbState);
    readState();
}

TDoubleVLANForm::~TDoubleVLANForm() = default;

void TDoubleVLANForm::readState() {
    // If the state can't be read, the whole editing area is hidden and state_ is Unknown, so
    // canWrite refuses every change.
    if (!read(globalState)) {
        warn(kNoState);
        ui->lbState->clear();
        ui->lbMessage->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->ListView1, ui->LB_Id, ui->ED_Id, ui->LB_Name, ui->ED_Name, ui->LB_Tpid,
                 ui->ED_Tpid, ui->LB_Status, ui->CB_Status, ui->PortPages, ui->btnSet, ui->btnAdd,
                 ui->btnDelete})
            w->setVisible(false);
        state_ = State::Unknown;
        return;
    }
    // The state comes from the text the binding put in lbState. "enabled" shows the uplink and
    // access pages, and "disabled" shows only the unknown-ports page. Any other text hides the
    // port pages altogether and, like "disabled", gets the can't-config message.
    const QString text = ui->lbState->text();
    state_ = text == "enabled"    ? State::Enabled
             : text == "disabled" ? State::Disabled
                                  : State::Other;
    ui->lbMessage->setText(state_ == State::Enabled ? kCanConfig : kCannotConfig);
    QTabWidget* pages = ui->PortPages;
    pages->setTabVisible(pages->indexOf(ui->UplinkPage), state_ == State::Enabled);
    pages->setTabVisible(pages->indexOf(ui->AccessPage), state_ == State::Enabled);
    pages->setTabVisible(pages->indexOf(ui->UnknownPage), state_ == State::Disabled);
    pages->setVisible(state_ != State::Other);
}

bool TDoubleVLANForm::canWrite() const {
    // Requires both an enabled state and an idle table.
    return state_ == State::Enabled && !tableBusy();
}

// Rows change only while the double VLAN state is enabled, and never during a walk.
void TDoubleVLANForm::dialogButtons() {
    if (!canWrite())
        for (QPushButton* b : {ui->btnSet, ui->btnAdd, ui->btnDelete})
            b->setEnabled(false);
    // The key edit is locked for every state but Enabled, yet it stays usable while a walk runs.
    if (state_ != State::Enabled)
        ui->ED_Id->setEnabled(false);
}

bool TDoubleVLANForm::validate(Action action) {
    // Refuses without a message when writing isn't allowed; the base checks run only otherwise.
    if (!canWrite())
        return false;
    if (action == Action::Add)
        SelectCreate(qsx::catalog::RS, *ui->CB_Status);
    return InlineTableDialog::validate(action);
}

void TDoubleVLANForm::onDelete() {
    // Delete is ignored unless writing is allowed, which matches the check in validate.
    if (canWrite())
        InlineTableDialog::onDelete();
}
