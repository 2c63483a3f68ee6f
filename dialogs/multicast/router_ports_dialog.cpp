/*
 * Shared by the IGMP and MLD router ports forms: it walks a VLAN-keyed table, shows the selected
 * VLAN's three port lists in port selectors and writes them back with Set. The ports are cleared
 * when the selection is left, when a read ends with no selection, and when a refresh or a Set
 * starts. After a Set, the table is read again only if the write went out.
 */
#include "dialogs/multicast/router_ports_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/multicast/multicast_variables.h"

namespace qsx::dialogs::multicast {

void RouterPortsDialog::setupRouterPorts(binding::ListView* listView, const VarTable& columns,
                                         QLabel* vlan, QWidget* staticHost, QWidget* dynamicHost,
                                         QWidget* forbiddenHost) {
    vlan_ = vlan;
    setupTable(listView, columns, nullptr, true);
    table->BindControl(kRouterVlan, vlan);
    addPortSelector(staticHost, table, kRouterStatic);
    addPortSelector(dynamicHost, table, kRouterDynamic)->SetReadOnly(true);
    addPortSelector(forbiddenHost, table, kRouterForbidden);
    readAgain();
}

void RouterPortsDialog::clearPorts() {
    table->ClearControls({kRouterVlan, kRouterStatic, kRouterDynamic, kRouterForbidden});
}

// A read that could not start has ended all the same: Refresh stays possible.
void RouterPortsDialog::readAgain() {
    readTable();
    if (!tableBusy())
        ready = true;
}

void RouterPortsDialog::dialogButtons() {
    // button returns null when the form has no Set button, and then nothing is changed.
    if (QPushButton* set = button("btnSet"))
        set->setEnabled(selectedRow() >= 0 && !tableBusy());
}

void RouterPortsDialog::selectionLeft() {
    clearPorts();
    TableDialog::selectionLeft();
}

void RouterPortsDialog::tableRead() {
    if (selectedRow() < 0)
        clearPorts();
    TableDialog::tableRead();
}

// Nothing happens while the walk runs: the rows come as they are read.
void RouterPortsDialog::onRefresh() {
    if (!ready)
        return;
    clearSelection();
    clearPorts();
    readAgain();
}

void RouterPortsDialog::onSet() {
    if (selectedRow() < 0 || tableBusy())
        return;
    const bool written = write(table);
    // Selection and ports are cleared even after a failed write, so values that may not have been
    // written are not left on show.
    clearSelection();
    clearPorts();
    if (written)
        readAgain();
}

}  // namespace qsx::dialogs::multicast
