/*
 * Shows the MLD snooping group table read-only: VLAN and IPv6 address name each row, and the MAC
 * address, member ports and report count are shown in bound controls.
 */
#include "dialogs/multicast/mld_snooping_group_form.h"

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/multicast/multicast_variables.h"
#include "ui_mld_snooping_group_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::multicast;

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TMLD_SnoopingGroupForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->StatusBar1);
    setupTable(ui->ListView1, MldGroups, ui->ST_Count);
    table->BindControl(kGroupVlan, ui->ST_Vid);
    table->BindFormatted(kGroupAddress, "%s{l32}", {ui->ED_Address});
    table->BindFormatted(kGroupMac, "%s", {ui->ED_Mac});
    addPortSelector(ui->PortHost, table, kGroupPorts)->SetReadOnly(true);
    table->BindFormatted(kGroupReports, "%i", {ui->ED_Count});
    readTable();
}

TMLD_SnoopingGroupForm::~TMLD_SnoopingGroupForm() = default;

// Clears the bound controls before the base handling, so no values of the row just left stay on
// show.
void TMLD_SnoopingGroupForm::selectionLeft() {
    table->ClearControls();
    TableDialog::selectionLeft();
}
