/*
 * Shared setup and refusal handling of the access profile dialogs. Messages go to a label in the
 * status bar, the starting entries are reapplied after each base reset, and a refused write or
 * delete reads the table again while keeping the refusal's message in view.
 */
#include "dialogs/acl/acl_table_form.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>

#include "binding/request2edits.h"

namespace qsx::dialogs::acl {

void AclTableForm::setupAclTable(binding::ListView* listView, const VarTable& columns,
                                 QLabel* rowCounter, QStatusBar* statusBar) {
    panel_ = new QLabel(statusBar);
    statusBar->addWidget(panel_, 1);
    setMessageTarget(panel_.data());
    setupTable(listView, columns, rowCounter);
    table->Asynchronous = NxCycleMode::Synchronous;
}

void AclTableForm::resetForm() {
    InlineTableDialog::resetForm();
    for (const Start& start : starts)
        start.combo->setCurrentIndex(start.position);
}

// The switch refused the row: the list shows what it holds now, the form starts afresh.
void AclTableForm::notWritten(Action) {
    readAfterRefusal();
    clearSelection();
    resetForm();
}

void AclTableForm::onRefresh() {
    TableDialog::onRefresh();
    resetForm();
}

void AclTableForm::onDelete() {
    const bool selected = selectedRow() >= 0;
    // The selection is read before removeSelected runs; a failed delete reads the table again only
    // when a row was chosen.
    if (!removeSelected({form.status, form.statusList, form.carriedByDelete}) && selected)
        readAfterRefusal();
}

void AclTableForm::readAfterRefusal() {
    // A QPointer becomes null if the label is destroyed, so both uses of panel_ are guarded.
    const QString why = panel_ ? panel_->text() : QString();
    readTable();
    if (panel_)
        panel_->setText(why);
}

}  // namespace qsx::dialogs::acl
