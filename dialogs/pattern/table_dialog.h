// The table dialog: one MIB table in a list view with Refresh, Edit, Add, Delete and Close,
// a row counter, the ready flag of an asynchronous walk, and the row operations of the table
// shapes: edit and add through an edit sub-dialog (here), or with the controls under the list
// view (InlineTableDialog), and delete through the row-status column.
#pragma once

#include <QPointer>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dialogs/pattern/dedicated_dialog.h"

class NxOptionList;
class QComboBox;
class QLabel;

namespace qsx::binding {
class ListView;
}

namespace qsx::dialogs {

class EditSubDialog;

class TableDialog : public DedicatedDialog {
    Q_OBJECT

public:
    using DedicatedDialog::DedicatedDialog;

    // Reads the table again; the ready flag stays clear until the walk has ended.
    void readTable();
    int selectedRow() const;
    bool tableBusy() const;
    bool isReady() const { return ready; }
    NxSNMPRequest2Edits* tableBinding() const { return table; }

protected:
    // The table's binding over the view (hidden columns first), the row counter following the
    // view. disableUntilSelected: the bound controls stay disabled while no row is selected.
    NxSNMPRequest2Edits* setupTable(binding::ListView* listView, const VarTable& columns,
                                    QLabel* rowCounter = nullptr,
                                    bool disableUntilSelected = false);
    void clearSelection();

    // A row was selected; the binding fills the bound controls from it right after.
    virtual void rowSelected(int row);
    // No row is selected any more.
    virtual void selectionLeft();
    // A walk has ended (successfully or not).
    virtual void tableRead();
    // Edit needs a selected row and a finished walk, Delete a selected row.
    void shapeButtons() override;

    // Refresh: ignored while a walk runs (or answered with busyRefreshMessage), otherwise the
    // continue flag set, a walk, and no row selected.
    void onRefresh() override;
    const char* busyRefreshMessage = nullptr;

    // Edit: the selected row in the sub-dialog, captioned as this dialog; Add: a new row in
    // it, captioned as this dialog and " (Add)", a running walk stopped first. A dialog may
    // give a caption of its own. Afterwards no row is selected.
    void editInSubDialog(EditSubDialog& sub, const QString& caption = {});
    void addInSubDialog(EditSubDialog& sub, const QString& caption = {});

    // Delete of the selected row through its status column. The keys and the status go out;
    // every other column stays out unless the dialog names it as carried. A success is
    // followed by a walk. False when nothing was written.
    struct RowRemoval {
        QComboBox* status = nullptr;  // bound to the table's status column
        const NxOptionList* statusList = nullptr;
        std::vector<int> carried;  // value columns that go with the remove value
        const char* noRowMessage = "Choose the item first.";  // nullptr: stop silently
        const char* busyMessage = "Get data not complete";
        bool stopWalk = false;  // stop a running walk and wait for it instead of refusing
        // The status entry that removes, for a list without destroy or invalid.
        const char* removeText = nullptr;
    };
    bool removeSelected(const RowRemoval& removal);

    // Designed widths (at 96 dots per inch) of the view's columns (hidden ones counted) whose
    // values are wider than their captions; the columns are built first when they are not.
    void setColumnWidths(std::initializer_list<std::pair<int, int>> columnWidths);

    // Whether a listed row has the caption and, for a table of two keys, the first sub-item.
    bool hasRow(const QString& caption, const QString* firstSubItem = nullptr) const;
    // Stops a running walk and waits for its exchange under way to end; false when it did not
    // end within the request's own time limits.
    bool stopWalkAndWait();

    NxSNMPRequest2Edits* table = nullptr;
    binding::ListView* view = nullptr;
    bool ready = false;
    bool readFailed = false;  // the last walk ended in an error, or could not start

private:
    void showRowCount();
    void widenColumns();

    QPointer<QLabel> rowCounter_;
};

}  // namespace qsx::dialogs
