// The switch's routes as IP-FORWARD-MIB's CIDR table holds them, read-only: the selected
// route's destination, mask, TOS and next hop below the list, and the IP interfaces the routes
// leave by.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TExpandIPForm;
}

class TExpandIPForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TExpandIPForm(QWidget* parent);
    ~TExpandIPForm() override;

protected:
    void onRefresh() override;
    void selectionLeft() override;

private:
    std::unique_ptr<Ui::TExpandIPForm> ui;
    NxSNMPRequest2Edits* interfaces = nullptr;
};
