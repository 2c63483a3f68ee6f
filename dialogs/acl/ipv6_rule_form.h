// IPv6 rules: the traffic class and flow label, or one IPv6 address, a packet must carry for a
// rule of an IPv6 mask, the ports it applies to and its action. Edit with the row status at
// createAndGo adds the rule, at destroy deletes it.
#pragma once

#include <memory>

#include "dialogs/acl/acl_rule_form.h"

namespace Ui {
class TIpv6RuleForm;
}

class TIpv6RuleForm : public qsx::dialogs::acl::AclRuleForm {
    Q_OBJECT

public:
    explicit TIpv6RuleForm(QWidget* parent);
    ~TIpv6RuleForm() override;

protected:
    bool checkRule() override;

private:
    std::unique_ptr<Ui::TIpv6RuleForm> ui;
};
