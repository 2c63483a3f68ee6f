// Traffic segmentation: for each port, the ports it may forward to. The table is walked in the
// background; Stop ends a long walk, Set writes the selected port's forward ports.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"
#include "dialogs/ports/port_edits.h"

namespace Ui {
class TTrafficSegmentationForm;
}

class TTrafficSegmentationForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TTrafficSegmentationForm(QWidget* parent);
    ~TTrafficSegmentationForm() override;

protected:
    void onRefresh() override;
    void onSet() override;
    void rowSelected(int row) override;
    void selectionLeft() override;
    void dialogButtons() override;

private:
    void onStop();
    // No port shown, no box ticked.
    void clearPort();
    // The walk was stopped but its last exchange may still be under way.
    bool walkEnded();

    std::unique_ptr<Ui::TTrafficSegmentationForm> ui;
    qsx::dialogs::ports::PortEdits port_;
};
