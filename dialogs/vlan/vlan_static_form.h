// Static VLANs: name, member (egress), forbidden and untagged ports of each VLAN, with the
// next free local VLAN index. A VLAN's forbidden ports are written apart from its members.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TVlanStaticForm;
}

class TVlanStaticForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TVlanStaticForm(QWidget* parent);
    ~TVlanStaticForm() override;

protected:
    void onRefresh() override;
    void onSet() override;
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TVlanStaticForm> ui;
    NxSNMPRequest2Edits* nextFree = nullptr;
};
