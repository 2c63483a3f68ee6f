#include "dialogs/basic/log_host_edit_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/basic/basic_variables.h"
#include "dialogs/basic/system_log_host_form.h"
#include "dialogs/pattern/row_status.h"
#include "ui_log_host_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::basic;

namespace {

constexpr char kIndexNeeded[] = "Index is needed.";
constexpr char kPortRange[] = "The range of UDP Port for syslog is 514 or 6000-65535.";
constexpr char kAddressNeeded[] = "IP Address should be set.";
constexpr char kAddressInvalid[] = "IP Address in not valid.";
constexpr char kAddressTaken[] = "IP Address must be different.";
constexpr char kCreateNeeded[] = "State should be createAndGo.";
constexpr char kUnsetAddress[] = "0.0.0.0";

// Syslog listens on 514, or on a port of 6000 and above; empty leaves the port as it is.
bool portAccepted(const QString& text) {
    if (text.isEmpty())
        return true;
    bool number = false;
    const int port = text.toInt(&number);
    return number && !text.startsWith('+') && !text.startsWith('-') &&
           (port == 514 || (port >= 6000 && port <= 65535));
}

// A host the switch can send to, or 0.0.0.0 for none: four dotted octets of 0 to 255, not the
// broadcast, loopback, multicast or reserved ranges.
bool serverAddressAccepted(const QString& text) {
    if (text.isEmpty() || text.size() > 16)
        return false;
    const QStringList octets = text.split('.');
    if (octets.size() != 4)
        return false;
    int value[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString& octet = octets[i];
        if (octet.isEmpty() || octet.size() > 3 ||
            !std::all_of(octet.begin(), octet.end(), [](QChar c) { return c.isDigit(); }))
            return false;
        value[i] = octet.toInt();
        if (value[i] > 255)
            return false;
    }
    if (value[0] == 255 && value[1] == 255 && value[2] == 255 && value[3] == 255)
        return false;
    return value[0] != 127 && !(value[0] >= 224 && value[0] <= 247);
}

}  // namespace

TLogHostEditForm::TLogHostEditForm(TSystemLogHostForm* list)
    : EditSubDialog(list), hosts(list), ui(std::make_unique<Ui::TLogHostEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindComboBox(kLogIndex, ui->CB_Index);
    row->BindFormatted(kLogAddress, "%s{l16}", {ui->ED_IPAddress});
    row->BindComboBox(kLogFacility, ui->CB_Facility);
    row->BindComboBox(kLogSeverity, ui->CB_Severity);
    row->BindFormatted(kLogPort, "%u{l5}", {ui->ED_UDPPort});
    row->BindComboBox(kLogState, ui->CB_State);
    row->BindComboBox(kLogStatus, ui->CB_RowStatus);
    busyMessage = "Get data not complete";
}

TLogHostEditForm::~TLogHostEditForm() = default;

QComboBox* TLogHostEditForm::rowStatus() const {
    return ui->CB_RowStatus;
}

bool TLogHostEditForm::listed(const QString& index) const {
    for (const auto& server : hosts->listedServers())
        if (server.index == index)
            return true;
    return false;
}

// A new server starts at the first entry of every choice, its index and row status included:
// the user picks both, and a row status other than createAndGo is refused. An edited one shows
// the selected row with its index and status fixed.
void TLogHostEditForm::showEvent(QShowEvent* event) {
    const bool adding = mode == Add;
    ui->CB_Index->setEnabled(adding);
    ui->CB_RowStatus->setEnabled(adding);
    if (adding) {
        for (QComboBox* choice :
             {ui->CB_Index, ui->CB_Facility, ui->CB_Severity, ui->CB_State, ui->CB_RowStatus})
            choice->setCurrentIndex(0);
        ui->ED_IPAddress->clear();
        ui->ED_UDPPort->clear();
    }
    EditSubDialog::showEvent(event);
}

bool TLogHostEditForm::validate() {
    const bool adding = mode == Add;
    const QString index = ui->CB_Index->currentText();
    const QString address = ui->ED_IPAddress->text().trimmed();
    if (adding && ui->CB_Index->currentIndex() < 0)
        return refuse(kIndexNeeded, ui->CB_Index);
    if (!portAccepted(ui->ED_UDPPort->text().trimmed()))
        return refuse(kPortRange, ui->ED_UDPPort);
    if (address.isEmpty())
        return refuse(kAddressNeeded, ui->ED_IPAddress);
    if (!serverAddressAccepted(address))
        return refuse(kAddressInvalid, ui->ED_IPAddress);
    if (!adding && !listed(index))
        return refuse(kIndexNeeded, ui->CB_Index);
    // An edited server whose address stays unset writes no address, so it takes none.
    const bool written = adding || address != kUnsetAddress;
    for (const auto& server : hosts->listedServers())
        if (written && server.address == address && (adding || server.index != index))
            return refuse(kAddressTaken, ui->ED_IPAddress);
    if (adding && ui->CB_RowStatus->currentIndex() != CreatePosition(qsx::catalog::RS))
        return refuse(kCreateNeeded, ui->CB_RowStatus);
    return true;
}

void TLogHostEditForm::leaveOut(AccessGuard& access) {
    NxSNMPRequest2Edits* row = rowBinding();
    for (int item : {kLogAddress, kLogFacility, kLogSeverity, kLogPort, kLogState})
        if (row->IsEmpty(item))
            access.Exclude(item);
    if (mode == Edit && ui->ED_IPAddress->text().trimmed() == kUnsetAddress)
        access.Exclude(kLogAddress);
}
