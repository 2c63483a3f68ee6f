// What the static unicast and multicast filtering dialogs share: an entry keyed by filtering
// database (VID), MAC address and receive port, with its ports and status, edited under the
// list. A new entry is permanent and names a whole MAC address.
#pragma once

#include "dialogs/pattern/inline_table_dialog.h"

class QLineEdit;

namespace qsx::dialogs::multicast {

class StaticFilterDialog : public InlineTableDialog {
    Q_OBJECT

public:
    using InlineTableDialog::InlineTableDialog;

protected:
    // Binds the controls; the receive port has none, so a new entry is written with 0.
    void setupFilter(binding::ListView* view, const VarTable& columns, QLabel* rowCounter,
                     QLineEdit* vid, QLineEdit* mac, QWidget* portHost, QComboBox* status);
    // The keys are given and the address is one.
    bool checkKeys();
    bool statusPermanent() const;
    // The status is chosen for a new entry only.
    void dialogButtons() override;

    QLineEdit* vid_ = nullptr;
    QLineEdit* mac_ = nullptr;
};

}  // namespace qsx::dialogs::multicast
