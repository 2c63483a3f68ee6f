/*
 * Shows the forward-all port sets by passing this form's controls and the ForwardAll table to the
 * shared VLAN port-set setup.
 */
#include "dialogs/bridge/multicast_forwarding_information_form.h"

#include "dialogs/bridge/bridge_variables.h"
#include "ui_multicast_forwarding_information_form.h"

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(QWidget* parent)
    : VlanPortSetsForm(parent), ui(std::make_unique<Ui::TMulticastForwardingInformationForm>()) {
    ui->setupUi(this);
    // The controls follow the order of Controls: list, count, messages, then the three port hosts.
    setupPortSets({ui->ListView1, ui->ST_Count, ui->Memo1, ui->ForwardedHost, ui->StaticHost,
                   ui->ForbiddenHost},
                  qsx::dialogs::bridge::ForwardAll);
}

TMulticastForwardingInformationForm::~TMulticastForwardingInformationForm() = default;
