// The MAC control functions each port supports, with the unknown opcodes the selected port has
// received, read again at the interval chosen.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class Tdot3ControlForm;
}

namespace qsx::dialogs {
class DetailPoller;
}

class Tdot3ControlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit Tdot3ControlForm(QWidget* parent);
    ~Tdot3ControlForm() override;

protected:
    void rowSelected(int row) override;

private:
    std::unique_ptr<Ui::Tdot3ControlForm> ui;
    qsx::dialogs::DetailPoller* poller = nullptr;
};
