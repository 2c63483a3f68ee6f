// The router ports of each VLAN (IGMP and MLD snooping alike): the static, dynamic and
// forbidden ports of the selected VLAN, the static and forbidden ones written by Set.
#pragma once

#include <QPointer>

#include "dialogs/pattern/table_dialog.h"

class QLabel;

namespace qsx::dialogs::multicast {

class RouterPortsDialog : public TableDialog {
    Q_OBJECT

public:
    using TableDialog::TableDialog;

protected:
    // The table walked in the background, the VLAN shown in the label, a port selector in
    // each host; the dynamic ports only show.
    void setupRouterPorts(binding::ListView* view, const VarTable& columns, QLabel* vlan,
                          QWidget* staticHost, QWidget* dynamicHost, QWidget* forbiddenHost);
    void onRefresh() override;
    void onSet() override;
    void selectionLeft() override;
    void tableRead() override;
    void dialogButtons() override;

private:
    void clearPorts();
    void readAgain();

    QPointer<QLabel> vlan_;
};

}  // namespace qsx::dialogs::multicast
