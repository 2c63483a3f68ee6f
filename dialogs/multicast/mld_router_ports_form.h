// The static, dynamic and forbidden MLD snooping router ports of each VLAN.
#pragma once

#include <memory>

#include "dialogs/multicast/router_ports_dialog.h"

namespace Ui {
class TMLD_SnoopingRouterPortsForm;
}

class TMLD_SnoopingRouterPortsForm : public qsx::dialogs::multicast::RouterPortsDialog {
    Q_OBJECT

public:
    explicit TMLD_SnoopingRouterPortsForm(QWidget* parent);
    ~TMLD_SnoopingRouterPortsForm() override;

private:
    std::unique_ptr<Ui::TMLD_SnoopingRouterPortsForm> ui;
};
