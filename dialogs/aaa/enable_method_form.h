// The enable method lists: how a user asking for the switch's privileged level is
// authenticated.
#pragma once

#include <memory>

#include "dialogs/aaa/method_list_dialog.h"

namespace Ui {
class TEnableMethodForm;
}

class TEnableMethodForm : public qsx::dialogs::aaa::MethodListDialog {
    Q_OBJECT

public:
    explicit TEnableMethodForm(QWidget* parent);
    ~TEnableMethodForm() override;

private:
    std::unique_ptr<Ui::TEnableMethodForm> ui;
};
