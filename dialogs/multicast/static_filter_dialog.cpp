/*
 * Sets up what the static unicast and multicast filtering forms share. The key edits, port
 * selector and status combo box are bound to one table, and the inline form learns which edits are
 * keys and where the status is. The derived forms' validate uses checkKeys and statusPermanent.
 */
#include "dialogs/multicast/static_filter_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "binding/request2edits.h"
#include "dialogs/multicast/multicast_variables.h"
#include "dialogs/pattern/validations.h"

namespace qsx::dialogs::multicast {

void StaticFilterDialog::setupFilter(binding::ListView* listView, const VarTable& columns,
                                     QLabel* rowCounter, QLineEdit* vid, QLineEdit* mac,
                                     QWidget* portHost, QComboBox* status) {
    vid_ = vid;
    mac_ = mac;
    setupTable(listView, columns, rowCounter);
    table->BindFormatted(kFilterFdb, "%i{n1x4094}", {vid});
    table->BindFormatted(kFilterAddress, "%h", {mac});
    addPortSelector(portHost, table, kFilterPorts);
    table->BindComboBox(kFilterStatus, status);
    form.keyEdits = {vid, mac};
    form.status = status;
    form.statusList = &FilterStatus;
    form.busyMessage = "Get data not complete";
    resetForm();
    readTable();
    setColumnWidths({{kFilterAddress, 110}, {kFilterStatus, 110}});
}

bool StaticFilterDialog::checkKeys() {
    // When both edits are empty, the VID edit takes the focus; with VID "10" and a blank MAC, the
    // MAC edit does.
    if (vid_->text().trimmed().isEmpty() || mac_->text().trimmed().isEmpty())
        return refuse("Please input VID and MAC Address!",
                      vid_->text().trimmed().isEmpty() ? vid_ : mac_);
    // A nonzero result from CheckMacAddress refuses the text.
    if (CheckMacAddress(mac_->text().toStdString()))
        return refuse(kInvalidMac, mac_);
    return true;
}

bool StaticFilterDialog::statusPermanent() const {
    return form.status->currentText() == kPermanent;
}

void StaticFilterDialog::dialogButtons() {
    form.status->setEnabled(selectedRow() < 0);
}

}  // namespace qsx::dialogs::multicast
