// Port VLAN information: the PVID, frame types, ingress filtering and GVRP of every port, one
// port at a time written from the controls under the list.
#pragma once

#include <QString>
#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TVLanPortInfomationForm;
}

class TVLanPortInfomationForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TVLanPortInfomationForm(QWidget* parent);
    ~TVLanPortInfomationForm() override;

protected:
    void onSet() override;
    void tableRead() override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TVLanPortInfomationForm> ui;
    QString reselect_;  // the port whose row is selected again once the table is read
};
