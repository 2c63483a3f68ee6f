/*
 * Binds one scalar group and reads and writes it through the base dialog, skipping both while an
 * exchange is under way.
 */
#include "dialogs/pattern/scalar_dialog.h"

#include "binding/request2edits.h"

namespace qsx::dialogs {

NxSNMPRequest2Edits* ScalarDialog::setupGroup(const VarTable& table, NxCycleMode mode) {
    group = addBinding(table, mode);
    return group;
}

void ScalarDialog::onRefresh() {
    if (!group->Busy)
        read(group);
}

bool ScalarDialog::checkEdits() {
    return group->ConstraintManager.CheckEdits();
}

void ScalarDialog::onSet() {
    if (group->Busy || !checkEdits())
        return;
    // Reading follows only a successful write.
    if (write(group))
        read(group);
}

}  // namespace qsx::dialogs
