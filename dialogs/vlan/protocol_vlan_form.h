// Protocol VLANs, edited in the controls under the list: add a VLAN for a protocol, or
// delete one. A user-defined protocol takes its number and encapsulation from the user.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TProtocolVlanForm;
}

class TProtocolVlanForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TProtocolVlanForm(QWidget* parent);
    ~TProtocolVlanForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TProtocolVlanForm> ui;
};
