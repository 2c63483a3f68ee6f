// Port security delete: removes a learnt address of a VLAN from a port of unit 1.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"
#include "dialogs/ports/port_edits.h"

namespace Ui {
class TPrtSecDelCtrlForm;
}

class TPrtSecDelCtrlForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TPrtSecDelCtrlForm(QWidget* parent);
    ~TPrtSecDelCtrlForm() override;

protected:
    void onSet() override;

private:
    bool checkInputs();

    std::unique_ptr<Ui::TPrtSecDelCtrlForm> ui;
    qsx::dialogs::ports::PortEdits port_;
    qsx::dialogs::ports::DialogUnits units_;
};
