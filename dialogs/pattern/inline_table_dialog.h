// The inline form of the table dialog: the controls bound to the table's items stand under the
// list view. Selecting a row fills them, locks the key edits and Add and offers Edit (or Set)
// and Delete; leaving the selection empties every field (port selectors and include boxes too),
// puts the row status at its create entry and offers the key edits and Add again, so a new row
// never inherits what another row showed. Add, Edit and Delete each run the steps of the edit
// sub-dialog's Set (check, leave out, write, restore, read) and end in the state without a
// selected row.
#pragma once

#include <QString>
#include <vector>

#include "dialogs/pattern/table_dialog.h"

class QCheckBox;
class QLineEdit;

namespace qsx::dialogs {

class InlineTableDialog : public TableDialog {
    Q_OBJECT

public:
    using TableDialog::TableDialog;

protected:
    enum class Action { Add, Edit };

    // What the dialog's form holds, named in its constructor after setupTable.
    struct InlineForm {
        std::vector<QLineEdit*> keyEdits;  // the keys in table order, open only for a new row
        QComboBox* status = nullptr;       // the row-status combo box
        const NxOptionList* statusList = nullptr;
        std::vector<QCheckBox*> includeBoxes;  // cleared with the fields
        // Items that keep their control when the selection is left (a choice that stays).
        std::vector<int> kept;
        // Value columns that go with Delete's remove value (the keys and the status always do).
        std::vector<int> carriedByDelete;
        const char* duplicateMessage = nullptr;  // a new row with the keys of a listed one
        const char* createMessage = nullptr;     // a new row whose status is not the create entry
        const char* busyMessage = "Get data not completed, please wait";
    } form;

    // The dialog's checks before a write, in its own order; the first failure shows its
    // message (refuse) and gives false. The default runs the shape's checks of a new row.
    virtual bool validate(Action action);
    // The shape's checks of a new row: no listed row has its keys; the status stands at its
    // create entry.
    bool checkNewRow();
    // The items that do not take part in this write.
    virtual void leaveOut(Action, AccessGuard&) {}
    // After a successful write, before the table is read again.
    virtual void written(Action) {}
    // After a write the switch refused (its message shown); the form stays as it was unless
    // the dialog says otherwise.
    virtual void notWritten(Action) {}

    void onAdd() override;
    void onEdit() override;
    void onSet() override;
    void onDelete() override;
    void selectionLeft() override;
    void shapeButtons() final;

    // Empties the form as for a new row; a dialog may put choices at its starting entries.
    virtual void resetForm();

private:
    bool writeRow(Action action);
    QString keyText(size_t k) const;
};

}  // namespace qsx::dialogs
