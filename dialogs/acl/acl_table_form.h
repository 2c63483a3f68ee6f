// What the access profile dialogs share: one table in a list view with the controls under it,
// read and written synchronously; messages in the first panel of the status bar; choices that
// go back to their starting entries whenever the form is emptied; and a request the switch
// refuses, which ends with its message, the table read again and no row selected.
#pragma once

#include <QPointer>
#include <vector>

#include "dialogs/pattern/inline_table_dialog.h"

class QStatusBar;

namespace qsx::dialogs::acl {

class AclTableForm : public InlineTableDialog {
    Q_OBJECT

public:
    using InlineTableDialog::InlineTableDialog;

protected:
    // The table over the view, synchronous, reporting to the status bar's first panel.
    void setupAclTable(binding::ListView* listView, const VarTable& columns, QLabel* rowCounter,
                       QStatusBar* statusBar);

    // A choice and the entry it starts at (its position in the option list).
    struct Start {
        QComboBox* combo;
        int position;
    };
    std::vector<Start> starts;

    void resetForm() override;
    void notWritten(Action action) override;
    void onRefresh() override;
    void onDelete() override;

private:
    // Reads the table again after a refused request; the refusal stays in sight, not the
    // read's report.
    void readAfterRefusal();

    QPointer<QLabel> panel_;
};

}  // namespace qsx::dialogs::acl
