// The scalar dialog: one group of scalar objects in edits, combo boxes, check boxes and static
// texts, read when the dialog opens and by Refresh, written by Set and read again.
#pragma once

#include "dialogs/pattern/dedicated_dialog.h"

namespace qsx::dialogs {

class ScalarDialog : public DedicatedDialog {
    Q_OBJECT

public:
    using DedicatedDialog::DedicatedDialog;

protected:
    // The group's binding (SVT_SV, no keys).
    NxSNMPRequest2Edits* setupGroup(const VarTable& table,
                                    NxCycleMode mode = NxCycleMode::Asynchronous);
    // Refresh: read unless a read is under way.
    void onRefresh() override;
    // Set: the edits' checks, the write, and a read of what the switch now holds.
    void onSet() override;
    // The edits' exit checks (Enter or a click leaves no edit); false when one refused.
    bool checkEdits();

    NxSNMPRequest2Edits* group = nullptr;
};

}  // namespace qsx::dialogs
