// The edit sub-dialog of a table dialog: one row of the list dialog's table in controls bound
// to the list dialog's binding, in mode Edit (the selected row) or Add (a new row). Its Set
// refuses while the table is being read, validates, writes the row with the items it leaves
// out, reads the table again and closes; failures go to the list dialog's message target.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "dialogs/pattern/dedicated_dialog.h"

class NxOptionList;

namespace qsx::dialogs {

class TableDialog;

class EditSubDialog : public DedicatedDialog {
    Q_OBJECT

public:
    enum Mode { Edit = 1, Add = 2 };

    // Owned by the list dialog, which keeps it for its lifetime.
    explicit EditSubDialog(TableDialog* list);

    // Shows the sub-dialog modally in the mode with the caption.
    int run(Mode mode, const QString& caption);
    Mode mode = Edit;

protected:
    TableDialog* list() const { return list_; }
    NxSNMPRequest2Edits* rowBinding() const;

    // The sub-dialog's own checks: the first failure shows its message (refuse) and gives
    // false.
    virtual bool validate() { return true; }
    // The items that do not take part in this write (fields not included, columns the agent
    // does not take in this mode).
    virtual void leaveOut(AccessGuard&) {}
    // After a successful write, before the table is read again (a long write's progress).
    virtual void written() {}
    void onSet() override;
    void showEvent(QShowEvent* event) override;

    // What activation changes by mode: key edits, other edits, the row-status combo box and
    // its list, controls that only serve adding.
    std::vector<QLineEdit*> keyEdits;
    std::vector<QLineEdit*> valueEdits;
    QComboBox* statusCombo = nullptr;
    const NxOptionList* statusList = nullptr;
    std::vector<QWidget*> addOnly;
    const char* busyMessage = "Get data not completed, please wait";  // nullptr: silently
    // A failed write closes the sub-dialog too (its message is on the list dialog's target);
    // otherwise it stays open for the user to correct.
    bool closeOnFailure = false;

private:
    TableDialog* list_;
};

}  // namespace qsx::dialogs
