// Static VLANs: name, member (egress), forbidden and untagged ports of each VLAN, with the
// next free local VLAN index. A VLAN's forbidden ports are written apart from its members.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TVlanStaticForm;
}

class TVlanStaticForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TVlanStaticForm(QWidget* parent);
    ~TVlanStaticForm() override;

protected:
    void onRefresh() override;
    void onSet() override;
    void onAdd() override;
    void onDelete() override;
    void selectionLeft() override;
    void updateButtons() override;

private:
    void clearTexts();

    std::unique_ptr<Ui::TVlanStaticForm> ui;
    NxSNMPRequest2Edits* nextFree = nullptr;
};
