// The 802.1p basic configuration, shown only: the device's capabilities and whether traffic
// classes are enabled, each read as a group of its own.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TPBridgeConfigForm;
}

class TPBridgeConfigForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TPBridgeConfigForm(QWidget* parent);
    ~TPBridgeConfigForm() override;

protected:
    void onRefresh() override;

private:
    std::unique_ptr<Ui::TPBridgeConfigForm> ui;
    NxSNMPRequest2Edits* trafficClasses = nullptr;
};
