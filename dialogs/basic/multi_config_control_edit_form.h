// The action for one configuration. Making a configuration the active one keeps the switch busy
// for a while: the progress window waits it out before the table is read again.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"

namespace Ui {
class TMultiConfigControlEditForm;
}

class TMultiConfigControlEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TMultiConfigControlEditForm(qsx::dialogs::TableDialog* list);
    ~TMultiConfigControlEditForm() override;

protected:
    void showEvent(QShowEvent* event) override;
    void written() override;

private:
    std::unique_ptr<Ui::TMultiConfigControlEditForm> ui;
};
