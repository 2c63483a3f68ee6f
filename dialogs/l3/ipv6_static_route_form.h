// IPv6 static routes: destination, mask and next hop typed as 32 hexadecimal digits; routes are
// added (a default route through a button of its own) and deleted.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TIpv6StaticRouteForm;
class TIpv6StaticRouteEditForm;
}  // namespace Ui

class TIpv6StaticRouteForm;

class TIpv6StaticRouteEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* list);
    ~TIpv6StaticRouteEditForm() override;

    // A default route has its destination and mask fixed at zero.
    void setDefaultRoute(bool defaultRoute);
    QComboBox* statusBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TIpv6StaticRouteEditForm> ui;
    bool defaultRoute_ = false;
};

class TIpv6StaticRouteForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TIpv6StaticRouteForm(QWidget* parent);
    ~TIpv6StaticRouteForm() override;

protected:
    void onAdd() override;
    void onDelete() override;

private:
    void addDefault();

    std::unique_ptr<Ui::TIpv6StaticRouteForm> ui;
    TIpv6StaticRouteEditForm* editor = nullptr;
};
