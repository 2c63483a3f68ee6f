// The ports of each VLAN that forward all multicast frames, those configured to, and the forbidden
// ones.
#pragma once

#include <memory>

#include "dialogs/bridge/vlan_port_sets_form.h"

namespace Ui {
class TMulticastForwardingInformationForm;
}

class TMulticastForwardingInformationForm : public qsx::dialogs::bridge::VlanPortSetsForm {
    Q_OBJECT

public:
    explicit TMulticastForwardingInformationForm(QWidget* parent);
    ~TMulticastForwardingInformationForm() override;

private:
    std::unique_ptr<Ui::TMulticastForwardingInformationForm> ui;
};
