// IPv6 static neighbours: entries are added on the switch's own interface (5121) as static
// entries, and deleted.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TARPIPV6ControlForm;
class TARPIPv6ControlEditForm;
}  // namespace Ui

// Declared ahead so the edit form's constructor can take its list before this class is defined.
class TARPIPV6ControlForm;

class TARPIPv6ControlEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TARPIPv6ControlEditForm(TARPIPV6ControlForm* list);
    ~TARPIPv6ControlEditForm() override;

    QComboBox* typeBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool validate() override;

private:
    // The generated type is only forward-declared here, so the destructor is declared out of line
    // and must be defined where that type is complete.
    std::unique_ptr<Ui::TARPIPv6ControlEditForm> ui;
};

class TARPIPV6ControlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TARPIPV6ControlForm(QWidget* parent);
    ~TARPIPV6ControlForm() override;

protected:
    void onAdd() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TARPIPV6ControlForm> ui;
    // Starts null and is a raw pointer; the unique_ptr above holds only the form.
    TARPIPv6ControlEditForm* editor = nullptr;
};
