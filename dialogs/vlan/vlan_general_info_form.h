// 802.1Q bridge basic configuration: the dot1qBase group, its GVRP status writable.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TVLanGeneralInfoForm;
}

class TVLanGeneralInfoForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TVLanGeneralInfoForm(QWidget* parent);
    ~TVLanGeneralInfoForm() override;

private:
    std::unique_ptr<Ui::TVLanGeneralInfoForm> ui;
};
