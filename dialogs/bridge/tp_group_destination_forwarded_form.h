// The group addresses of each VLAN with the ports their frames go out of and the ports GMRP
// learnt them on, shown only.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TTpGroupDestinationForwardedForm;
}

class TTpGroupDestinationForwardedForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TTpGroupDestinationForwardedForm(QWidget* parent);
    ~TTpGroupDestinationForwardedForm() override;

protected:
    void selectionLeft() override;

private:
    std::unique_ptr<Ui::TTpGroupDestinationForwardedForm> ui;
};
