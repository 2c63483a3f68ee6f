// What the login and the enable method lists share: up to four methods tried in order, edited
// under the list. A method's server group goes only with the type server-group; methods after a
// local (local-enable) or none method are never tried, which the dialog points out before it
// writes them; the "default" list cannot be deleted.
#pragma once

#include <array>

#include "dialogs/pattern/inline_table_dialog.h"

class QComboBox;
class QLineEdit;

namespace qsx::dialogs::aaa {

class MethodListDialog : public InlineTableDialog {
    Q_OBJECT

public:
    using InlineTableDialog::InlineTableDialog;

protected:
    // The dialog's own controls and texts.
    struct MethodForm {
        QLineEdit* name;
        std::array<QComboBox*, 4> types;
        std::array<QLineEdit*, 4> groups;
        QComboBox* status;
        const char* nameMissing;  // an empty name
        const char* duplicate;    // a name that is listed already
    };
    // Binds the list and the form and reads the list.
    void setupMethodList(binding::ListView* view, const VarTable& columns, const MethodForm& form);

    bool validate(Action action) override;
    void leaveOut(Action action, AccessGuard& access) override;
    void dialogButtons() override;
    void onEdit() override;
    void onDelete() override;

private:
    // Asks when a method follows a local or none method; false when the user goes back to
    // change them.
    bool checkMethodOrder();
    bool defaultListSelected() const;
    void removeRow();

    MethodForm methods_{};
    // The methods that take part in the write being made: the rest follow a local or none.
    int methodsWritten_ = 4;
};

}  // namespace qsx::dialogs::aaa
