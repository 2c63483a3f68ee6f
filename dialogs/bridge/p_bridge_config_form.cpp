/*
 * Shows the device capabilities through the dialog's main group and the traffic class setting
 * through a second binding. Each refresh reads both.
 */
#include "dialogs/bridge/p_bridge_config_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/bridge/bridge_variables.h"
#include "ui_p_bridge_config_form.h"

using namespace qsx::dialogs;

TPBridgeConfigForm::TPBridgeConfigForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TPBridgeConfigForm>()) {
    ui->setupUi(this);
    // A label in the status bar receives the dialog's messages.
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(bridge::DeviceCapabilities);
    group->BindControl(0, ui->ST_DeviceCapabilities);
    trafficClasses = addBinding(bridge::TrafficClasses);
    trafficClasses->BindComboBox(0, ui->CB_TrafficClasses);
    onRefresh();
}

TPBridgeConfigForm::~TPBridgeConfigForm() = default;

void TPBridgeConfigForm::onRefresh() {
    ScalarDialog::onRefresh();
    // Skips the second read while that binding is still busy, so repeated refreshes do not pile up
    // requests on it.
    if (!trafficClasses->Busy)
        read(trafficClasses);
}
