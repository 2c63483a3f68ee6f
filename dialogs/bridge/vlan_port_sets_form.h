// The ports of each VLAN in three sets, each in a port selector of its own: the ports the switch
// forwards to (shown only), the ports configured to, and the forbidden ones. Set writes the
// configured and the forbidden ports of the selected VLAN.
#pragma once

#include "dialogs/pattern/inline_table_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace qsx::dialogs::bridge {

class VlanPortSetsForm : public InlineTableDialog {
    Q_OBJECT

protected:
    using InlineTableDialog::InlineTableDialog;

    struct Controls {
        binding::ListView* view;
        QLabel* count;
        QPlainTextEdit* memo;
        QWidget* forwarded;
        QWidget* statics;
        QWidget* forbidden;
    };
    // The table's binding over the controls, and its first read.
    void setupPortSets(const Controls& controls, const VarTable& sets);
    // Nothing is written while the table is being read.
    void dialogButtons() override;
};

}  // namespace qsx::dialogs::bridge
