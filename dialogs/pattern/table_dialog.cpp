/*
 * Shows one table binding in a list view and runs its row operations. setupTable must run first:
 * it binds the view, routes selection changes to rowSelected and selectionLeft, and on each
 * finished walk sets ready and readFailed, updates the counter, widens columns and calls
 * tableRead. removeSelected asks first, stops a running walk through stopWalkAndWait, writes only
 * the keys, the status and carried columns, then walks again.
 */
#include "dialogs/pattern/table_dialog.h"

#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/row_status.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "snmp/var_list.h"

namespace qsx::dialogs {

NxSNMPRequest2Edits* TableDialog::setupTable(binding::ListView* listView, const VarTable& columns,
                                             QLabel* rowCounter, bool disableUntilSelected) {
    view = listView;
    rowCounter_ = rowCounter;
    table = addBinding(columns);
    // The dialog's handler first: the binding keeps it and fills the controls after it.
    view->SetSelectItemHandler([this](binding::ListView*, int row, bool selected) {
        if (selected)
            rowSelected(row);
        else
            selectionLeft();
    });
    table->BindListView(view, disableUntilSelected);
    table->OnGetDone =
        NxBindingClosure(this, [this](NxSNMPRequest2Controls*, const NxSNMPError& result) {
            ready = true;
            // Any nonzero error code marks the walk as failed, yet ready is still set, so Edit
            // stays available for the rows already read.
            readFailed = result.code != 0;
            showRowCount();
            widenColumns();
            tableRead();
        });
    QAbstractItemModel* model = view->model();
    // The counter follows the model itself, so rows added or dropped while a walk runs show before
    // the walk ends.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableDialog::showRowCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TableDialog::showRowCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TableDialog::showRowCount);
    connect(view, &QAbstractItemView::doubleClicked, this, [this] {
        handle([this] {
            // Edit runs only when the double-click left a row selected.
            if (selectedRow() >= 0)
                onEdit();
        });
    });
    showRowCount();
    return table;
}

// Every row read so far, shown or about to be.
void TableDialog::showRowCount() {
    if (rowCounter_)
        rowCounter_->setText(QString::number(view->RowCount()));
}

// Values wider than their captions (addresses, names) are shown whole; a column the user
// widened stays as wide.
void TableDialog::widenColumns() {
    for (int column = 0; column < view->ColumnCount(); ++column) {
        const int width = view->columnWidth(column);
        // Example: a column 80 wide whose widest value needs 120 becomes 120; one the user dragged
        // to 200 is fitted to 120 and then set back to 200.
        view->resizeColumnToContents(column);
        if (view->columnWidth(column) < width)
            view->setColumnWidth(column, width);
    }
}

void TableDialog::readTable() {
    ready = false;
    readFailed = false;
    // A walk that cannot start leaves ready clear and readFailed set; for an asynchronous walk
    // ready stays clear until OnGetDone runs.
    if (!read(table))
        readFailed = true;
    else if (table->Asynchronous == NxCycleMode::Synchronous) {
        // A synchronous read is treated as complete once read returns, so ready and the completion
        // steps are done here.
        ready = true;
        widenColumns();
        tableRead();
    }
    updateButtons();
}

int TableDialog::selectedRow() const {
    return view ? view->SelectedRow() : -1;
}

bool TableDialog::tableBusy() const {
    return table && table->Busy;
}

void TableDialog::clearSelection() {
    view->SelectRow(-1);
}

void TableDialog::rowSelected(int) {
    updateButtons();
}

void TableDialog::selectionLeft() {
    updateButtons();
}

void TableDialog::tableRead() {
    updateButtons();
}

void TableDialog::shapeButtons() {
    const bool row = selectedRow() >= 0;
    if (QPushButton* edit = button("btnEdit"))
        edit->setEnabled(row && ready);
    if (QPushButton* remove = button("btnDelete"))
        remove->setEnabled(row);
}

void TableDialog::onRefresh() {
    if (tableBusy()) {
        if (busyRefreshMessage)
            warn(busyRefreshMessage);
        return;
    }
    // The selection is dropped before the walk starts, so no row is chosen while the list refills.
    clearSelection();
    readTable();
}

void TableDialog::editInSubDialog(EditSubDialog& sub, const QString& caption) {
    if (selectedRow() < 0)
        return;
    sub.run(EditSubDialog::Edit, caption.isEmpty() ? windowTitle() : caption);
    clearSelection();
}

void TableDialog::addInSubDialog(EditSubDialog& sub, const QString& caption) {
    // Only the continue flag is cleared, without waiting, so the sub-dialog opens at once while
    // the walk ends on its own.
    if (tableBusy())
        table->Request.alive = false;  // the walk stops after the exchange under way
    sub.run(EditSubDialog::Add, caption.isEmpty() ? windowTitle() + " (Add)" : caption);
    clearSelection();
}

bool TableDialog::stopWalkAndWait() {
    table->Request.alive = false;
    // Only a click waits here, never a completion: the walk's own completion must run.
    if (!table->Busy || NxSNMPRequest::InCompletion())
        return !table->Busy;
    // A local event loop keeps the window responsive until OnIdle reports the walk ended or the
    // time limit passes, whichever comes first.
    QEventLoop loop;
    table->OnIdle = NxBindingClosure(
        &loop, [&loop](NxSNMPRequest2Controls*, const NxSNMPError&) { loop.quit(); });
    // The exchange under way ends by its answer or by its own time-out and retries.
    const auto& request = table->Request;
    // Example: timeout 100 and retries 2 give 100 * 10 * 3 + 1000 = 4000 ms.
    const int limitMs = static_cast<int>(request.timeout) * 10 * (request.retries + 1) + 1000;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The idle handler is dropped before the local loop goes out of scope.
    table->OnIdle = {};
    return !table->Busy;
}

bool TableDialog::removeSelected(const RowRemoval& removal) {
    if (selectedRow() < 0) {
        if (removal.noRowMessage)
            warn(removal.noRowMessage);
        return false;
    }
    if (tableBusy() && !removal.stopWalk) {
        warn(removal.busyMessage);
        return false;
    }
    // The question names the row, and Enter keeps it.
    if (!platform::Prompts::current().confirm(
            platform::applicationCaption(),
            "Are you sure to delete it?\n\n" + table->RowName(selectedRow()), this,
            platform::DefaultAnswer::No))
        return false;
    // The walk is stopped only after the user agreed, so answering No leaves it running.
    if (tableBusy() && !stopWalkAndWait()) {
        warn(removal.busyMessage);
        return false;
    }
    const NxSNMPVarList& list = table->Request.varList;
    const int statusItem = table->ItemOfControl(removal.status);
    const bool written = write(table, [&](AccessGuard& guard) {
        for (int item = 0; item < list.Count(); ++item) {
            // Items marked not-accessible are kept as the row's keys.
            const bool key = list.Item(item).access & acc_notaccess;
            const bool carried = std::find(removal.carried.begin(), removal.carried.end(), item) !=
                                 removal.carried.end();
            if (!key && !carried && item != statusItem)
                guard.Exclude(item);
        }
        // removeText picks the removing entry by its shown text; otherwise SelectRemove chooses it
        // from the status list.
        if (removal.status && removal.removeText)
            removal.status->setCurrentIndex(removal.status->findText(removal.removeText));
        else if (removal.status && removal.statusList)
            SelectRemove(*removal.statusList, *removal.status);
    });
    if (written)
        readTable();
    clearSelection();
    return written;
}

void TableDialog::setColumnWidths(std::initializer_list<std::pair<int, int>> columnWidths) {
    // BuildColumns runs first so the header sections exist before resizeSection is called on them.
    table->BuildColumns();
    for (const auto& [column, width] : columnWidths)
        view->header()->resizeSection(column, generic::Scaled(width));
}

bool TableDialog::hasRow(const QString& caption, const QString* firstSubItem) const {
    // Column 0 holds the caption and column 1 the first sub-item; a null firstSubItem matches on
    // the caption alone.
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, 0) == caption && (!firstSubItem || view->Text(row, 1) == *firstSubItem))
            return true;
    return false;
}

}  // namespace qsx::dialogs
