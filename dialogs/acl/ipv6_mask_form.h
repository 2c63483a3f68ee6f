// IPv6 masks: an access profile looks either at the traffic class and flow label or at one
// IPv6 address under a mask; two radio buttons choose which, and only that part is written.
#pragma once

#include <memory>

#include "dialogs/acl/acl_table_form.h"

namespace Ui {
class TIPv6MaskInfoForm;
}

class TIPv6MaskInfoForm : public qsx::dialogs::acl::AclTableForm {
    Q_OBJECT

public:
    explicit TIPv6MaskInfoForm(QWidget* parent);
    ~TIPv6MaskInfoForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;
    void rowSelected(int row) override;
    void resetForm() override;
    void dialogButtons() override;

private:
    void clearRadios();

    std::unique_ptr<Ui::TIPv6MaskInfoForm> ui;
};
