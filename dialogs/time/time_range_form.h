// Named weekly time ranges, edited in the controls under the list: the weekdays a range covers
// and its daily start and end.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/pattern/inline_table_dialog.h"

class QCheckBox;

namespace Ui {
class TTimeRangeForm;
}

class TTimeRangeForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TTimeRangeForm(QWidget* parent);
    ~TTimeRangeForm() override;

protected:
    bool validate(Action action) override;
    void tableRead() override;
    void dialogButtons() override;

private:
    std::unique_ptr<Ui::TTimeRangeForm> ui;
    std::vector<QCheckBox*> weekdays;  // Monday to Sunday
};
