// The 802.1Q capabilities of each bridge port, shown only.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TPortCapabilities8021dForm;
}

class TPortCapabilities8021dForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TPortCapabilities8021dForm(QWidget* parent);
    ~TPortCapabilities8021dForm() override;

private:
    std::unique_ptr<Ui::TPortCapabilities8021dForm> ui;
};
