// The login method lists: how a user logging in to the switch is authenticated.
#pragma once

#include <memory>

#include "dialogs/aaa/method_list_dialog.h"

namespace Ui {
class TLoginMethodListForm;
}

class TLoginMethodListForm : public qsx::dialogs::aaa::MethodListDialog {
    Q_OBJECT

public:
    explicit TLoginMethodListForm(QWidget* parent);
    ~TLoginMethodListForm() override;

private:
    std::unique_ptr<Ui::TLoginMethodListForm> ui;
};
