// Static multicast filtering: the egress ports of multicast addresses per filtering database.
#pragma once

#include <memory>

#include "dialogs/multicast/static_filter_dialog.h"

namespace Ui {
class TMulticastFilterInformationForm;
}

class TMulticastFilterInformationForm : public qsx::dialogs::multicast::StaticFilterDialog {
    Q_OBJECT

public:
    explicit TMulticastFilterInformationForm(QWidget* parent);
    ~TMulticastFilterInformationForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TMulticastFilterInformationForm> ui;
};
