// DHCP relay servers per interface: at most four servers an interface, added in a sub-dialog
// and deleted.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TBOOTCtrlTableForm;
class TNewBootpCtrlForm;
}  // namespace Ui

class TBOOTCtrlTableForm;

class TNewBootpCtrlForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm* list);
    ~TNewBootpCtrlForm() override;

    QComboBox* stateBox() const;

protected:
    bool validate() override;

private:
    std::unique_ptr<Ui::TNewBootpCtrlForm> ui;
    TBOOTCtrlTableForm* servers;
};

class TBOOTCtrlTableForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TBOOTCtrlTableForm(QWidget* parent);
    ~TBOOTCtrlTableForm() override;

    // The servers listed for the interface.
    int serverCount(const QString& interfaceName) const;

protected:
    void onAdd() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TBOOTCtrlTableForm> ui;
    TNewBootpCtrlForm* editor = nullptr;
};
