/*
 * Edits the guest VLAN's name and ports through one synchronous group, and triggers its delete
 * through a second binding. Both bindings use the longer timeout. Refresh and delete do nothing
 * while either binding is busy.
 */
#include "dialogs/vlan/guest_vlan_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_guest_vlan_form.h"

using namespace qsx::dialogs;

namespace {

// The switch takes its time over the guest VLAN: 3 seconds a try instead of 1.
constexpr unsigned kTimeout = 300;

}  // namespace

TGuestVlanForm::TGuestVlanForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TGuestVlanForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(vlan::GuestVlan, NxCycleMode::Synchronous);
    group->Request.timeout = kTimeout;
    group->BindFormatted(vlan::kGuestName, "%s", {ui->ED_Name});
    addPortSelector(ui->PortHost, group, vlan::kGuestPorts);
    deleteState = addBinding(vlan::GuestVlanDelete, NxCycleMode::Synchronous);
    deleteState->Request.timeout = kTimeout;
    deleteState->BindComboBox(0, ui->DeleteState);
    read(group);
}

TGuestVlanForm::~TGuestVlanForm() = default;

void TGuestVlanForm::onRefresh() {
    if (group->Busy || deleteState->Busy)
        return;
    read(group);
    read(deleteState);
}

void TGuestVlanForm::onDelete() {
    if (group->Busy || deleteState->Busy)
        return;
    // Delete works by writing the start value of the delete state choice. On success, both
    // bindings are read again so the cleared name and ports are shown.
    ui->DeleteState->setCurrentIndex(vlan::kGuestDeleteStart);
    if (write(deleteState))
        onRefresh();
}
