// DVMRP interfaces: the metric, probe interval and neighbour timeout of each, edited in a
// sub-dialog; the switch makes and removes the interfaces itself.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TDvmrpInterfaceForm;
class TDvrmpInterfaceEditForm;
}  // namespace Ui

class TDvmrpInterfaceForm;

class TDvrmpInterfaceEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TDvrmpInterfaceEditForm(TDvmrpInterfaceForm* list);
    ~TDvrmpInterfaceEditForm() override;

protected:
    bool validate() override;

private:
    std::unique_ptr<Ui::TDvrmpInterfaceEditForm> ui;
};

class TDvmrpInterfaceForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TDvmrpInterfaceForm(QWidget* parent);
    ~TDvmrpInterfaceForm() override;

protected:
    void onEdit() override;

private:
    std::unique_ptr<Ui::TDvmrpInterfaceForm> ui;
    TDvrmpInterfaceEditForm* editor = nullptr;
};
