// The GARP timers of each bridge port, shown only; the selected port's in centiseconds below
// the list.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TGARPForm;
}

class TGARPForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TGARPForm(QWidget* parent);
    ~TGARPForm() override;

protected:
    void selectionLeft() override;

private:
    std::unique_ptr<Ui::TGARPForm> ui;
};
