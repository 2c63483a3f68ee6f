// The pause function of each port: its administrative and operational mode, with the pause
// frames the selected port has received and sent, read again at the interval chosen. Set
// writes the selected port's administrative mode; the port stays chosen.
#pragma once

#include <QString>
#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class Tdot3PauseForm;
}

namespace qsx::dialogs {
class DetailPoller;
}

class Tdot3PauseForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit Tdot3PauseForm(QWidget* parent);
    ~Tdot3PauseForm() override;

protected:
    void rowSelected(int row) override;
    void onSet() override;
    void tableRead() override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::Tdot3PauseForm> ui;
    qsx::dialogs::DetailPoller* poller = nullptr;
    QString reselect_;  // the port written, chosen again once the table is read
};
