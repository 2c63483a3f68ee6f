// The DNS relay's static table: domain names and their addresses, added in a sub-dialog and
// deleted.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TDNSCtrlForm;
class TDNSCtrlAddForm;
}  // namespace Ui

class TDNSCtrlForm;

class TDNSCtrlAddForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TDNSCtrlAddForm(TDNSCtrlForm* list);
    ~TDNSCtrlAddForm() override;

    QComboBox* stateBox() const;

protected:
    bool validate() override;

private:
    std::unique_ptr<Ui::TDNSCtrlAddForm> ui;
};

class TDNSCtrlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TDNSCtrlForm(QWidget* parent);
    ~TDNSCtrlForm() override;

protected:
    void onAdd() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TDNSCtrlForm> ui;
    TDNSCtrlAddForm* editor = nullptr;
};
