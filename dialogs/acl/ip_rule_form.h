// IP rules: the addresses, DSCP, protocol fields and user mask a packet must carry for a rule
// of an IP mask, the priority and DSCP it gets, the ports it applies to and its action. The
// protocol decides which protocol fields a new rule carries; an existing rule keeps its own.
#pragma once

#include <memory>

#include "dialogs/acl/acl_rule_form.h"

namespace Ui {
class TIPRuleForm;
}

class TIPRuleForm : public qsx::dialogs::acl::AclRuleForm {
    Q_OBJECT

public:
    explicit TIPRuleForm(QWidget* parent);
    ~TIPRuleForm() override;

protected:
    bool checkRule() override;
    void ruleExclusions(qsx::dialogs::AccessGuard& access) override;
    void rowSelected(int row) override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TIPRuleForm> ui;
};
