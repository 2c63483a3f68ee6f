// The addresses the IP-MAC bindings blocked, by VLAN and MAC address; Delete releases the
// selected one.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TIpMacBindBlockedForm;
}

class TIpMacBindBlockedForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TIpMacBindBlockedForm(QWidget* parent);
    ~TIpMacBindBlockedForm() override;

protected:
    void onDelete() override;

private:
    std::unique_ptr<Ui::TIpMacBindBlockedForm> ui;
};
