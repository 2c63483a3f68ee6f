// Port trunks: a master port and up to eight member ports on its unit, created, changed and
// deleted in the controls under the list. A new trunk's master lies on unit 1.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"
#include "dialogs/ports/port_edits.h"

namespace Ui {
class TPortTrunkForm;
}

class TPortTrunkForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TPortTrunkForm(QWidget* parent);
    ~TPortTrunkForm() override;

protected:
    void onRefresh() override;
    void onAdd() override;
    void onSet() override;
    void onDelete() override;
    void selectionLeft() override;

private:
    bool checkNewTrunk(long long& master);
    bool checkChangedTrunk();
    bool checkMaster();
    bool checkMembers(long long master);
    bool masterTaken(long long master) const;
    // The state without a selected row: empty fields, no boxes ticked, a new trunk enabled.
    void clearForm();
    // Reads the trunks again after a write, or clears the form after a failed one.
    void afterWrite(bool written);

    std::unique_ptr<Ui::TPortTrunkForm> ui;
    qsx::dialogs::ports::PortEdits master_;
    qsx::dialogs::ports::DialogUnits units_;
    TStackingPortUitForm* members_ = nullptr;
};
