/*
 * Sets up the shared VLAN port-set table. setupPortSets binds the list and three port selectors,
 * resets the form and reads the table. dialogButtons keeps Set disabled while the table is being
 * read.
 */
#include "dialogs/bridge/vlan_port_sets_form.h"

#include <QPushButton>

#include "device/port_selector.h"
#include "dialogs/bridge/bridge_variables.h"

namespace qsx::dialogs::bridge {

void VlanPortSetsForm::setupPortSets(const Controls& controls, const VarTable& sets) {
    setMessageTarget(controls.memo);
    failureStyle = FailureStyle::Report;
    setupTable(controls.view, sets, controls.count);
    // Only the forwarded set is read-only, matching its read-only column; the static and forbidden
    // sets can be edited.
    addPortSelector(controls.forwarded, table, kPortSetForwarded)->SetReadOnly(true);
    addPortSelector(controls.statics, table, kPortSetStatic);
    addPortSelector(controls.forbidden, table, kPortSetForbidden);
    form.busyMessage = nullptr;
    resetForm();
    readTable();
}

void VlanPortSetsForm::dialogButtons() {
    // A missing Set button is skipped. Nothing here enables the button again.
    if (QPushButton* set = button("btnSet"); set && tableBusy())
        set->setEnabled(false);
}

}  // namespace qsx::dialogs::bridge
