// The 802.3ad ports: each port's LACP keys, partner system and the four state octets, the
// admin keys, partner system and admin states editable for the selected port.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TAggregatorPortTableForm;
}

class TAggregatorPortTableForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TAggregatorPortTableForm(QWidget* parent);
    ~TAggregatorPortTableForm() override;

protected:
    void onRefresh() override;
    bool validate(Action action) override;
    void dialogButtons() override;

private:
    void bindState(int item, const char* boxPrefix, bool editable);

    std::unique_ptr<Ui::TAggregatorPortTableForm> ui;
};
