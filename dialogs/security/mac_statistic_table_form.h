// The EAPOL frames of each address MAC based authentication has seen, by MAC address and port;
// shown only.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TMacStatisticTableForm;
}

class TMacStatisticTableForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TMacStatisticTableForm(QWidget* parent);
    ~TMacStatisticTableForm() override;

private:
    std::unique_ptr<Ui::TMacStatisticTableForm> ui;
};
