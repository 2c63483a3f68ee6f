// The ports of each VLAN that forward multicast frames of no registered group, those configured to,
// and the forbidden ones.
#pragma once

#include <memory>

#include "dialogs/bridge/vlan_port_sets_form.h"

namespace Ui {
class TForwardUnregisteredInformationForm;
}

class TForwardUnregisteredInformationForm : public qsx::dialogs::bridge::VlanPortSetsForm {
    Q_OBJECT

public:
    explicit TForwardUnregisteredInformationForm(QWidget* parent);
    ~TForwardUnregisteredInformationForm() override;

private:
    std::unique_ptr<Ui::TForwardUnregisteredInformationForm> ui;
};
