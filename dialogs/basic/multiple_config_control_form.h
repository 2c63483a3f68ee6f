// The two configurations of the switch and the action to take on each (make it the active one,
// delete it, boot from it), set through the edit sub-dialog.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TMultipleConfigControlForm;
}

class TMultiConfigControlEditForm;

class TMultipleConfigControlForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TMultipleConfigControlForm(QWidget* parent);
    ~TMultipleConfigControlForm() override;

protected:
    void onEdit() override;

private:
    std::unique_ptr<Ui::TMultipleConfigControlForm> ui;
    TMultiConfigControlEditForm* edit = nullptr;
};
