// Adds a server to a server group, or takes it out: the row of the group, the server's address
// and its protocol receives the operation.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TAAASrvCtrlForm;
}

class TAAASrvCtrlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TAAASrvCtrlForm(QWidget* parent);
    ~TAAASrvCtrlForm() override;

protected:
    void onSet() override;

private:
    std::unique_ptr<Ui::TAAASrvCtrlForm> ui;
};
