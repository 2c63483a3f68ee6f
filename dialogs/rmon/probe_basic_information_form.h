// The RMON probe: the groups it supports, its revisions, and its reset control.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TProbeBasicInformationForm;
}

class TProbeBasicInformationForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TProbeBasicInformationForm(QWidget* parent);
    ~TProbeBasicInformationForm() override;

private:
    std::unique_ptr<Ui::TProbeBasicInformationForm> ui;
};
