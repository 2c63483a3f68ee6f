// The safeguard engine: CPU thresholds, mode and alarm state, each written only when its box
// is ticked, the thresholds in an order that keeps the rising one above the falling one.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "dialogs/pattern/scalar_dialog.h"

class QCheckBox;

namespace Ui {
class TSafeguardCtrlForm;
}

class TSafeguardCtrlForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TSafeguardCtrlForm(QWidget* parent);
    ~TSafeguardCtrlForm() override;

protected:
    void onRefresh() override;
    void onSet() override;
    void dialogButtons() override;

private:
    void readGroup();
    bool checkThresholds();
    // The ticked fields in the order they are written.
    std::vector<int> writeOrder() const;
    void tickAll(bool ticked);

    std::unique_ptr<Ui::TSafeguardCtrlForm> ui;
    QString fallingRead_;  // the falling threshold the switch held at the last read
};
