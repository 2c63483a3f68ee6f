// Static unicast filtering: the ports unicast addresses may go to, per filtering database.
#pragma once

#include <memory>

#include "dialogs/multicast/static_filter_dialog.h"

namespace Ui {
class TUnicastFilterInformationForm;
}

class TUnicastFilterInformationForm : public qsx::dialogs::multicast::StaticFilterDialog {
    Q_OBJECT

public:
    explicit TUnicastFilterInformationForm(QWidget* parent);
    ~TUnicastFilterInformationForm() override;

protected:
    bool validate(Action action) override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TUnicastFilterInformationForm> ui;
};
