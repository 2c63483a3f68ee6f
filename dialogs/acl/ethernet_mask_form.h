// Ethernet masks: which fields of the Ethernet header an access profile looks at (VLAN, source
// and destination MAC address under masks, 802.1p priority, Ethernet type). A mask is added or
// deleted, never changed.
#pragma once

#include <memory>

#include "dialogs/acl/acl_table_form.h"

namespace Ui {
class TEthernetMaskInformationForm;
}

class TEthernetMaskInformationForm : public qsx::dialogs::acl::AclTableForm {
    Q_OBJECT

public:
    explicit TEthernetMaskInformationForm(QWidget* parent);
    ~TEthernetMaskInformationForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TEthernetMaskInformationForm> ui;
};
