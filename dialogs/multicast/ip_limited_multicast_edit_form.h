// The edit sub-dialog of IP limited multicast: one port's range, access and state.
#pragma once

#include <memory>

#include "dialogs/pattern/edit_sub_dialog.h"

namespace Ui {
class TIpLimitedMulticastEditForm;
}

class TIpLimitedMulticastForm;

class TIpLimitedMulticastEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TIpLimitedMulticastEditForm(TIpLimitedMulticastForm* list);
    ~TIpLimitedMulticastEditForm() override;

    // Binds the sub-dialog's controls to the list's row.
    void bindRow(NxSNMPRequest2Edits& row);

protected:
    void onSet() override;

private:
    // Checks the addresses and writes the row; false when nothing went out.
    bool checkAndWrite();

    std::unique_ptr<Ui::TIpLimitedMulticastEditForm> ui;
};
