// Payload masks: which octets of the first eighty of a packet's payload an access profile
// looks at, in five windows of sixteen octets, and whether it looks at the VLAN. Built like
// the Ethernet masks: a mask is added or deleted, never changed.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/acl/acl_table_form.h"

namespace Ui {
class TUserMaskInfoForm;
}

class TUserMaskInfoForm : public qsx::dialogs::acl::AclTableForm {
    Q_OBJECT

public:
    explicit TUserMaskInfoForm(QWidget* parent);
    ~TUserMaskInfoForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TUserMaskInfoForm> ui;
    std::vector<QLineEdit*> windows;  // in item order
};
