// IPv4 static routes: routes are added (a default route through a button of its own) and
// deleted, never edited. The default-route button is offered while the table read last shows
// no route to 0.0.0.0/0.0.0.0.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TIpStaticRouteForm;
class TIpStaticRouteEditForm;
}  // namespace Ui

class TIpStaticRouteForm;

class TIpStaticRouteEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TIpStaticRouteEditForm(TIpStaticRouteForm* list);
    ~TIpStaticRouteEditForm() override;

    // Add shows an empty route, a default route its destination and mask fixed at 0.0.0.0.
    void setDefaultRoute(bool defaultRoute);
    QComboBox* statusBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;

private:
    bool checkDestinationAndMask();

    std::unique_ptr<Ui::TIpStaticRouteEditForm> ui;
    bool defaultRoute_ = false;
};

class TIpStaticRouteForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TIpStaticRouteForm(QWidget* parent);
    ~TIpStaticRouteForm() override;

protected:
    void onAdd() override;
    void onDelete() override;
    void tableRead() override;
    void dialogButtons() override;

private:
    void addDefaultRoute();

    std::unique_ptr<Ui::TIpStaticRouteForm> ui;
    TIpStaticRouteEditForm* editor = nullptr;
    bool defaultRouteMissing_ = false;  // as the last read showed; false when it failed
};
