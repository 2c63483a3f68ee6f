/*
 * Runs the table dialog with its row form inline: the selection decides through shapeButtons which
 * controls are open, and each write runs writeRow, which ends by clearing the selection and the
 * form so the dialog is back in its state with no row.
 */
#include "dialogs/pattern/inline_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "binding/request2edits.h"
#include "dialogs/pattern/row_status.h"
#include "snmp/var_list.h"

namespace qsx::dialogs {

void InlineTableDialog::shapeButtons() {
    const bool row = selectedRow() >= 0;
    for (QLineEdit* key : form.keyEdits)
        key->setEnabled(!row);
    if (QPushButton* add = button("btnAdd"))
        add->setEnabled(!row);
    for (const char* name : {"btnEdit", "btnSet", "btnDelete"})
        if (QPushButton* b = button(name))
            b->setEnabled(row);
}

void InlineTableDialog::resetForm() {
    // Every item except the status and the kept ones is cleared; with five items, the status at
    // item 4 and kept {2}, items 0, 1 and 3 are cleared.
    const int statusItem = table->ItemOfControl(form.status);
    std::vector<int> cleared;
    for (int item = 0; item < table->Request.varList.Count(); ++item)
        if (item != statusItem &&
            std::find(form.kept.begin(), form.kept.end(), item) == form.kept.end())
            cleared.push_back(item);
    table->ClearControls(cleared);
    for (QCheckBox* box : form.includeBoxes)
        box->setChecked(false);
    if (form.status && form.statusList)
        SelectCreate(*form.statusList, *form.status);
}

void InlineTableDialog::selectionLeft() {
    resetForm();
    TableDialog::selectionLeft();
}

QString InlineTableDialog::keyText(size_t k) const {
    return k < form.keyEdits.size() ? form.keyEdits[k]->text() : QString();
}

bool InlineTableDialog::checkNewRow() {
    // Only the first two keys take part in the duplicate check; with a single key, nullptr stands
    // for the second.
    if (form.duplicateMessage && !form.keyEdits.empty()) {
        const QString second = keyText(1);
        if (hasRow(keyText(0), form.keyEdits.size() > 1 ? &second : nullptr))
            return refuse(form.duplicateMessage, form.keyEdits.front());
    }
    if (form.createMessage && form.status && form.statusList &&
        form.status->currentIndex() != CreatePosition(*form.statusList))
        return refuse(form.createMessage, form.status);
    return true;
}

bool InlineTableDialog::validate(Action action) {
    return action == Action::Edit || checkNewRow();
}

// Order matters: the table is read again before the selection and form are cleared, and
// updateButtons runs last so the buttons match the state with no row.
bool InlineTableDialog::writeRow(Action action) {
    if (tableBusy()) {
        if (form.busyMessage)
            warn(form.busyMessage);
        return false;
    }
    if (!table->ConstraintManager.CheckEdits() || !validate(action))
        return false;
    if (!write(table, [this, action](AccessGuard& access) { leaveOut(action, access); })) {
        notWritten(action);
        return false;
    }
    written(action);
    readTable();
    clearSelection();
    resetForm();
    updateButtons();
    return true;
}

// Add acts only with no selected row and Edit only with one, as shapeButtons enables them.
void InlineTableDialog::onAdd() {
    if (selectedRow() < 0)
        writeRow(Action::Add);
}

void InlineTableDialog::onEdit() {
    if (selectedRow() >= 0)
        writeRow(Action::Edit);
}

void InlineTableDialog::onSet() {
    onEdit();
}

void InlineTableDialog::onDelete() {
    removeSelected({form.status, form.statusList, form.carriedByDelete});
}

}  // namespace qsx::dialogs
