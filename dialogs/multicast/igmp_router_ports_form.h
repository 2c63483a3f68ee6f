// The static, dynamic and forbidden IGMP snooping router ports of each VLAN.
#pragma once

#include <memory>

#include "dialogs/multicast/router_ports_dialog.h"

namespace Ui {
class TIGMPRouterPortsForm;
}

class TIGMPRouterPortsForm : public qsx::dialogs::multicast::RouterPortsDialog {
    Q_OBJECT

public:
    explicit TIGMPRouterPortsForm(QWidget* parent);
    ~TIGMPRouterPortsForm() override;

private:
    std::unique_ptr<Ui::TIGMPRouterPortsForm> ui;
};
