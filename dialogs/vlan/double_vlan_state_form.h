// The double VLAN global state. Changing it resets the switch's configuration: the dialog
// asks first and shows the progress window while the switch works.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

class QLabel;

namespace Ui {
class TDVStateForm;
}

class TDVStateForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TDVStateForm(QWidget* parent);
    ~TDVStateForm() override;

protected:
    void onSet() override;

private:
    std::unique_ptr<Ui::TDVStateForm> ui;
};
