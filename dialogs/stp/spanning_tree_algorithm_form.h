// Switches the spanning tree on and off. Enabling it keeps the switch busy for a while: the
// dialog asks first and waits the time out with the progress window.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TSpanningTreeAlgorithmForm;
}

class TSpanningTreeAlgorithmForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TSpanningTreeAlgorithmForm(QWidget* parent);
    ~TSpanningTreeAlgorithmForm() override;

protected:
    void onSet() override;

private:
    std::unique_ptr<Ui::TSpanningTreeAlgorithmForm> ui;
};
