// Port mirroring: one target port and the ports whose ingress and egress traffic it receives.
// The target may be neither a source port nor a member of an enabled trunk.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"
#include "dialogs/ports/port_edits.h"

namespace Ui {
class TPortMirrorForm;
}

class TPortMirrorForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TPortMirrorForm(QWidget* parent);
    ~TPortMirrorForm() override;

protected:
    void onRefresh() override;
    void onSet() override;

private:
    bool checkTarget();
    bool inEnabledTrunk(long long target);

    std::unique_ptr<Ui::TPortMirrorForm> ui;
    qsx::dialogs::ports::PortEdits target_;
    qsx::dialogs::ports::DialogUnits units_;
    NxSNMPRequest2Edits* trunks = nullptr;
    TStackingPortUitForm* ingress_ = nullptr;
    TStackingPortUitForm* egress_ = nullptr;
    TStackingPortUitForm* trunkMembers_ = nullptr;
};
