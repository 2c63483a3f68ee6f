// The state machine and backend counters of each address MAC based authentication has seen, by MAC
// address and port; shown only.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TDiagnosticsInformationForm;
}

class TDiagnosticsInformationForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TDiagnosticsInformationForm(QWidget* parent);
    ~TDiagnosticsInformationForm() override;

private:
    std::unique_ptr<Ui::TDiagnosticsInformationForm> ui;
};
