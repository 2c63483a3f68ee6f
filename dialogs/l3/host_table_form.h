// OSPF hosts: an address and TOS with the metric and area it is advertised with. The
// sub-dialog writes only the fields whose include box is ticked.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class THostTableForm;
class THostTableEditForm;
}  // namespace Ui

class THostTableForm;

class THostTableEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit THostTableEditForm(THostTableForm* list);
    ~THostTableEditForm() override;

    QComboBox* statusBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;

private:
    void includeAll(bool include);

    std::unique_ptr<Ui::THostTableEditForm> ui;
};

class THostTableForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit THostTableForm(QWidget* parent);
    ~THostTableForm() override;

protected:
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::THostTableForm> ui;
    THostTableEditForm* editor = nullptr;
};
