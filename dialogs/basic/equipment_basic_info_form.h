// The equipment: its capacity and its stacking mode, read once the dialog opens. The main window
// reads the stacking mode again when the dialog closes.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TEquipmentBasicInfoForm;
}

class TEquipmentBasicInfoForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TEquipmentBasicInfoForm(QWidget* parent);
    ~TEquipmentBasicInfoForm() override;

private:
    std::unique_ptr<Ui::TEquipmentBasicInfoForm> ui;
};
