// The IP-MAC bindings: which MAC address an IP address must come from, on which ports, checked
// by ARP or by ACL. Edited in the controls under the list.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TIPMACBindingForm;
}

class TIPMACBindingForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TIPMACBindingForm(QWidget* parent);
    ~TIPMACBindingForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TIPMACBindingForm> ui;
};
