// IP masks: which fields of the IPv4 header an access profile looks at (addresses under masks,
// DSCP, the protocol and its own fields: TCP and UDP ports under masks, TCP flags, a protocol
// ID under a mask). Only the fields of the chosen protocol and options go to the switch.
#pragma once

#include <memory>

#include "dialogs/acl/acl_table_form.h"

namespace Ui {
class TIPMaskInformationForm;
}

class TIPMaskInformationForm : public qsx::dialogs::acl::AclTableForm {
    Q_OBJECT

public:
    explicit TIPMaskInformationForm(QWidget* parent);
    ~TIPMaskInformationForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;

private:
    std::unique_ptr<Ui::TIPMaskInformationForm> ui;
};
