#include "dialogs/stp/spanning_tree_algorithm_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/stp/stp_variables.h"
#include "ui_spanning_tree_algorithm_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::stp;

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TSpanningTreeAlgorithmForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(StpState);
    group->BindComboBox(0, ui->Combo_STPState);
    read(group);
}

TSpanningTreeAlgorithmForm::~TSpanningTreeAlgorithmForm() = default;

// Disabling goes at once; enabling only after a yes, and the wait follows only a write the
// switch took. Anything else is no state to write. The switch's state is read again.
void TSpanningTreeAlgorithmForm::onSet() {
    if (group->Busy)
        return;
    const QString state = ui->Combo_STPState->currentText();
    if (state == kStpDisabled) {
        write(group);
    } else if (state == kStpEnabled) {
        const ProgressStep& step = EnableStpProgress;
        if (!ConfirmProgress(step, this))
            return;
        if (write(group))
            ShowProgress(step, this);
    } else {
        return;
    }
    read(group);
}
