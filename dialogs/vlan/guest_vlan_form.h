// The 802.1X guest VLAN: its name and ports, and the delete that clears both on the switch.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TGuestVlanForm;
}

class TGuestVlanForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TGuestVlanForm(QWidget* parent);
    ~TGuestVlanForm() override;

protected:
    void onRefresh() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TGuestVlanForm> ui;
    NxSNMPRequest2Edits* deleteState = nullptr;
};
