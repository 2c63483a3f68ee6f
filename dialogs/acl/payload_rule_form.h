// Payload rules: the VLAN and the payload octets a packet must carry for a rule of a payload
// mask, in its five windows of sixteen octets, the ports it applies to and its action. Built
// like the Ethernet rules.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/acl/acl_rule_form.h"

namespace Ui {
class TUserDefinedInformationRuleForm;
}

class TUserDefinedInformationRuleForm : public qsx::dialogs::acl::AclRuleForm {
    Q_OBJECT

public:
    explicit TUserDefinedInformationRuleForm(QWidget* parent);
    ~TUserDefinedInformationRuleForm() override;

protected:
    bool checkRule() override;

private:
    std::unique_ptr<Ui::TUserDefinedInformationRuleForm> ui;
    std::vector<QLineEdit*> windows;  // in item order
};
