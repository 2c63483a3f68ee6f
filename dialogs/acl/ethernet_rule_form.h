// Ethernet rules: the VLAN, MAC addresses, 802.1p priority and Ethernet type a packet must
// carry for a rule of an Ethernet mask, the ports it applies to and its action.
#pragma once

#include <memory>

#include "dialogs/acl/acl_rule_form.h"

namespace Ui {
class TEthernetInformationRuleForm;
}

class TEthernetInformationRuleForm : public qsx::dialogs::acl::AclRuleForm {
    Q_OBJECT

public:
    explicit TEthernetInformationRuleForm(QWidget* parent);
    ~TEthernetInformationRuleForm() override;

protected:
    bool checkRule() override;

private:
    std::unique_ptr<Ui::TEthernetInformationRuleForm> ui;
};
