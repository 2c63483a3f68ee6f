/*
 * Shows one row of the list dialog's table for editing or adding, and writes it through the list
 * dialog's own binding and write, so both dialogs share one binding and one message target.
 */
#include "dialogs/pattern/edit_sub_dialog.h"

#include "binding/request2edits.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/table_dialog.h"

namespace qsx::dialogs {

EditSubDialog::EditSubDialog(TableDialog* list) : DedicatedDialog(list), list_(list) {}

NxSNMPRequest2Edits* EditSubDialog::rowBinding() const {
    return list_->tableBinding();
}

// The mode is stored before exec, because showEvent reads it to set up the controls for Edit or
// Add.
int EditSubDialog::run(Mode m, const QString& caption) {
    mode = m;
    setWindowTitle(caption);
    return exec();
}

// In Add, the key and value edits are emptied and the status goes to its create entry; the key
// edits open only in Add, and the status combo is disabled in both modes.
void EditSubDialog::showEvent(QShowEvent* event) {
    const bool adding = mode == Add;
    for (QLineEdit* key : keyEdits) {
        key->setEnabled(adding);
        if (adding)
            key->clear();
    }
    if (adding)
        for (QLineEdit* edit : valueEdits)
            edit->clear();
    if (statusCombo) {
        if (adding && statusList)
            SelectCreate(*statusList, *statusCombo);
        statusCombo->setEnabled(false);
    }
    for (QWidget* w : addOnly)
        w->setVisible(adding);
    DedicatedDialog::showEvent(event);
}

void EditSubDialog::onSet() {
    NxSNMPRequest2Edits* binding = rowBinding();
    if (binding->Busy) {
        if (busyMessage)
            warn(busyMessage);
        return;
    }
    if (!binding->ConstraintManager.CheckEdits() || !validate())
        return;
    // The list dialog writes, so that its message target hears of a failure.
    if (!list_->write(binding, [this](AccessGuard& guard) { leaveOut(guard); })) {
        if (closeOnFailure)
            reject();
        return;
    }
    written();
    list_->readTable();
    accept();
}

}  // namespace qsx::dialogs
