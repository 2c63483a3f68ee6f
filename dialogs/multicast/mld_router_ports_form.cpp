/*
 * Shows the MLD snooping router ports through the shared router ports dialog, with a label
 * stretched across the status bar as the message target and no row counter.
 */
#include "dialogs/multicast/mld_router_ports_form.h"

#include <QLabel>

#include "dialogs/multicast/multicast_variables.h"
#include "ui_mld_router_ports_form.h"

using namespace qsx::dialogs::multicast;

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(QWidget* parent)
    : RouterPortsDialog(parent), ui(std::make_unique<Ui::TMLD_SnoopingRouterPortsForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupRouterPorts(ui->ListView1, MldRouterPorts, ui->ST_VlanId, ui->StaticHost, ui->DynamicHost,
                     ui->ForbiddenHost);
}

TMLD_SnoopingRouterPortsForm::~TMLD_SnoopingRouterPortsForm() = default;
