// IP interfaces: the switch's own "System" interface and the interfaces of its VLANs, each VLAN
// with one primary and at most one secondary interface. Added and edited in a sub-dialog.
#pragma once

#include <QString>
#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TIpCtrlForm;
class TIPCtrlEdtForm;
}  // namespace Ui

class TIpCtrlForm;

class TIPCtrlEdtForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TIPCtrlEdtForm(TIpCtrlForm* list);
    ~TIPCtrlEdtForm() override;

    QComboBox* stateBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;

private:
    bool checkNewInterface();
    bool checkVlan();
    bool checkChoices();

    std::unique_ptr<Ui::TIPCtrlEdtForm> ui;
    TIpCtrlForm* interfaces;
};

class TIpCtrlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TIpCtrlForm(QWidget* parent);
    ~TIpCtrlForm() override;

    // The listed interfaces' values, as the list shows them.
    int interfaceCount() const;
    QString value(int row, int item) const;

protected:
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TIpCtrlForm> ui;
    TIPCtrlEdtForm* editor = nullptr;
};
