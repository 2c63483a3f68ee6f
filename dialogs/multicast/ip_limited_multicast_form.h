// IP limited multicast: the range of multicast addresses each port is limited to, edited in a
// sub-dialog, and set back to the switch's default.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TIpLimitedMulticastForm;
}

class TIpLimitedMulticastEditForm;

class TIpLimitedMulticastForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TIpLimitedMulticastForm(QWidget* parent);
    ~TIpLimitedMulticastForm() override;

    TIpLimitedMulticastEditForm* editForm() const { return edit_; }

protected:
    void onRefresh() override;
    void onEdit() override;
    void dialogButtons() override;

private:
    void onSetDefault();

    std::unique_ptr<Ui::TIpLimitedMulticastForm> ui;
    TIpLimitedMulticastEditForm* edit_ = nullptr;
};
