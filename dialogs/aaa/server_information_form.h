// The authentication servers (TACACS, XTACACS, TACACS+, RADIUS) by address and protocol, with
// their port, key, time-out and retries, edited under the list. The key is a secret: masked
// in its edit and in the list.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TServerInformationForm;
}

class TServerInformationForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TServerInformationForm(QWidget* parent);
    ~TServerInformationForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;
    void written(Action action) override;
    void rowSelected(int row) override;
    void selectionLeft() override;
    void dialogButtons() override;
    void onEdit() override;

private:
    std::unique_ptr<Ui::TServerInformationForm> ui;
};
