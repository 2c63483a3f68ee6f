// One system log server in the sub-dialog of the server table: a new one (Add), or the selected
// one (Edit, its index and row status fixed). Fields left empty are not written.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"

namespace Ui {
class TLogHostEditForm;
}

class TSystemLogHostForm;

class TLogHostEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TLogHostEditForm(TSystemLogHostForm* list);
    ~TLogHostEditForm() override;

    QComboBox* rowStatus() const;

protected:
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;
    void showEvent(QShowEvent* event) override;

private:
    bool listed(const QString& index) const;

    TSystemLogHostForm* hosts;
    std::unique_ptr<Ui::TLogHostEditForm> ui;
};
