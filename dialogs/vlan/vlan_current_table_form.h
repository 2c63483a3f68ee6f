// Current VLANs: what the switch forwards by, read-only, with the ports of the selected VLAN
// shown in two port selectors and the count of VLANs deleted.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TVLanCurrentTableForm;
}

class TVLanCurrentTableForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TVLanCurrentTableForm(QWidget* parent);
    ~TVLanCurrentTableForm() override;

protected:
    void onRefresh() override;
    void selectionLeft() override;

private:
    std::unique_ptr<Ui::TVLanCurrentTableForm> ui;
    NxSNMPRequest2Edits* deletes = nullptr;
};
