// MLD snooping groups, read-only: each VLAN's IPv6 groups with their MAC address, member
// ports and report count.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TMLD_SnoopingGroupForm;
}

class TMLD_SnoopingGroupForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TMLD_SnoopingGroupForm(QWidget* parent);
    ~TMLD_SnoopingGroupForm() override;

protected:
    void selectionLeft() override;

private:
    std::unique_ptr<Ui::TMLD_SnoopingGroupForm> ui;
};
