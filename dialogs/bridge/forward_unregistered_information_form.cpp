/*
 * Shows the forward-unregistered port sets by passing this form's controls and the
 * ForwardUnregistered table to the shared VLAN port-set setup.
 */
#include "dialogs/bridge/forward_unregistered_information_form.h"

#include "dialogs/bridge/bridge_variables.h"
#include "ui_forward_unregistered_information_form.h"

TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(QWidget* parent)
    : VlanPortSetsForm(parent), ui(std::make_unique<Ui::TForwardUnregisteredInformationForm>()) {
    ui->setupUi(this);
    // The controls follow the order of Controls: list, count, messages, then the forwarded, static
    // and forbidden port hosts.
    setupPortSets({ui->ListView1, ui->ST_Count, ui->Memo1, ui->ForwardedHost, ui->StaticHost,
                   ui->ForbiddenHost},
                  qsx::dialogs::bridge::ForwardUnregistered);
}

TForwardUnregisteredInformationForm::~TForwardUnregisteredInformationForm() = default;
