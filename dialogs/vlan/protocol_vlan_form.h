// Protocol VLANs, edited in the controls under the list: add a VLAN for a protocol, or
// delete one. A user-defined protocol takes its number and encapsulation from the user.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TProtocolVlanForm;
}

class TProtocolVlanForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TProtocolVlanForm(QWidget* parent);
    ~TProtocolVlanForm() override;

protected:
    void onAdd() override;
    void onDelete() override;
    void selectionLeft() override;
    void updateButtons() override;

private:
    bool validateNew();
    void leaveOutUnused(qsx::dialogs::AccessGuard& access);

    std::unique_ptr<Ui::TProtocolVlanForm> ui;
};
