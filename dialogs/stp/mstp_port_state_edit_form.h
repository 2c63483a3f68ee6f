// One port of the MSTP port table: its admin values in edits and choices, its operating values
// shown beside them.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"

namespace Ui {
class TMSTPPortStateEditForm;
}

class TMSTPPortStateForm;

class TMSTPPortStateEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TMSTPPortStateEditForm(TMSTPPortStateForm* list);
    ~TMSTPPortStateEditForm() override;

protected:
    void leaveOut(qsx::dialogs::AccessGuard& access) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TMSTPPortStateEditForm> ui;
    TMSTPPortStateForm* list_;
};
