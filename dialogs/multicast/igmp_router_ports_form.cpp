/*
 * Hands the list view, VLAN label, three host widgets and the IgmpRouterPorts table to
 * setupRouterPorts, which does the work; messages go to Memo1, which is set just before.
 */
#include "dialogs/multicast/igmp_router_ports_form.h"

#include "dialogs/multicast/multicast_variables.h"
#include "ui_igmp_router_ports_form.h"

using namespace qsx::dialogs::multicast;

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* parent)
    : RouterPortsDialog(parent), ui(std::make_unique<Ui::TIGMPRouterPortsForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    setupRouterPorts(ui->ListView1, IgmpRouterPorts, ui->ST_VlanId, ui->StaticHost, ui->DynamicHost,
                     ui->ForbiddenHost);
}

TIGMPRouterPortsForm::~TIGMPRouterPortsForm() = default;
