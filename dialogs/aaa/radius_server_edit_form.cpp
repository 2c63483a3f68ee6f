#include "dialogs/aaa/radius_server_edit_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/aaa/radius_server_form.h"
#include "dialogs/pattern/secret_fields.h"
#include "dialogs/pattern/validations.h"
#include "snmp/option_list.h"
#include "ui_radius_server_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::aaa;

namespace {

constexpr int kActivePosition = 0;

}  // namespace

TRadiusServerEditForm::TRadiusServerEditForm(TRadiusServerForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TRadiusServerEditForm>()), list_(list) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindComboBox(kRadiusIndex, ui->IndexComboBox);
    row->BindFormatted(kRadiusIp, "%s{l16}", {ui->IpEdit});
    row->BindFormatted(kRadiusKey, "%s{l32}", {ui->KeyEdit});
    row->BindFormatted(kAuthPort, "%i{n1x65535l5}", {ui->PortIndexEdit});
    row->BindFormatted(kAcctPort, "%i{n1x65535l5}", {ui->AccountPortEdit});
    row->BindComboBox(kRadiusStatus, ui->StatusComboBox);
    MaskSecretEdit(ui->KeyEdit, ui->chkShowKey);
    valueEdits = {ui->IpEdit, ui->KeyEdit, ui->PortIndexEdit, ui->AccountPortEdit};
    statusCombo = ui->StatusComboBox;
    statusList = &qsx::catalog::RS;
    closeOnFailure = true;
}

TRadiusServerEditForm::~TRadiusServerEditForm() = default;

QComboBox* TRadiusServerEditForm::status() const {
    return ui->StatusComboBox;
}

// A new server chooses its index, from the first; a listed one keeps it.
void TRadiusServerEditForm::showEvent(QShowEvent* event) {
    HideSecret(ui->chkShowKey);
    createdWithoutValues_ = false;
    ui->IndexComboBox->setEnabled(mode == Add);
    if (mode == Add)
        ui->IndexComboBox->setCurrentIndex(0);
    EditSubDialog::showEvent(event);
}

// An address given must be one a server can have.
bool TRadiusServerEditForm::checkAddress() {
    const std::string ip = ui->IpEdit->text().toStdString();
    if (ip.empty())
        return true;
    if (CheckDottedIpv4(ip))
        return refuse("Please input a valid ip!", ui->IpEdit);
    if (ip == "255.255.255.255")
        return refuse(kForbiddenHost, ui->IpEdit);
    const int first = std::stoi(ip.substr(0, ip.find('.')));
    if (first == 127)
        return refuse(kLoopbackHost, ui->IpEdit);
    if (first >= 224 && first <= 239)
        return refuse("Ip address can not in class d", ui->IpEdit);
    if (first >= 240 && first <= 247)
        return refuse("Ip address can not in class e", ui->IpEdit);
    return true;
}

bool TRadiusServerEditForm::validate() {
    if (mode == Add) {
        if (ui->IndexComboBox->currentIndex() < 0)
            return refuse("Index is needed!", ui->IndexComboBox);
        if (list_->listsIndex(ui->IndexComboBox->currentText()))
            return refuse("Index is already exist!", ui->IndexComboBox);
    }
    return checkValues();
}

bool TRadiusServerEditForm::checkValues() {
    if (!checkAddress())
        return false;
    if (list_->listsServer({ui->IpEdit->text(), ui->KeyEdit->text(), ui->PortIndexEdit->text(),
                            ui->AccountPortEdit->text()},
                           ui->IndexComboBox->currentText()))
        return refuse("the variable is already exist", ui->IpEdit);
    return true;
}

// A value left empty keeps what the switch has.
void TRadiusServerEditForm::leaveOut(AccessGuard& access) {
    for (int item : {kRadiusIp, kRadiusKey, kAuthPort, kAcctPort})
        if (rowBinding()->IsEmpty(item))
            access.Exclude(item);
}

void TRadiusServerEditForm::onSet() {
    if (mode == Add)
        addServer();
    else
        EditSubDialog::onSet();
}

// Two writes: the row with its index and status alone, then the values that differ from the
// switch's defaults with the status active. When the first went through and the second did
// not, the switch holds a server with its defaults: the editor says so and stays open, and
// its next Set sends the values alone.
void TRadiusServerEditForm::addServer() {
    NxSNMPRequest2Edits* binding = rowBinding();
    if (binding->Busy) {
        warn(busyMessage);
        return;
    }
    if (!binding->ConstraintManager.CheckEdits())
        return;
    if (createdWithoutValues_ ? !checkValues() : !validate())
        return;
    if (!createdWithoutValues_) {
        AccessGuard access(binding->Request.varList);
        access.Exclude({kRadiusIp, kRadiusKey, kAuthPort, kAcctPort});
        // Nothing was created: closed as after any refused write, the memo says why.
        if (!list_->writeNow(binding)) {
            list_->readTable();
            reject();
            return;
        }
    }
    const bool filled = sendValues();
    list_->readTable();
    if (filled) {
        accept();
        return;
    }
    createdWithoutValues_ = true;
    ui->IndexComboBox->setEnabled(false);
    const std::string server = "RADIUS server " + indexValue() + " was created without its values.";
    list_->showFailure(binding, server);
    warn(server + " Set sends them again.");
}

// The second write: the status active, and every value that is not the switch's default.
bool TRadiusServerEditForm::sendValues() {
    NxSNMPRequest2Edits* binding = rowBinding();
    const std::pair<QLineEdit*, const char*> values[] = {{ui->IpEdit, kNoAddress},
                                                         {ui->KeyEdit, kNoKey},
                                                         {ui->PortIndexEdit, kDefaultAuthPort},
                                                         {ui->AccountPortEdit, kDefaultAcctPort}};
    AccessGuard access(binding->Request.varList);
    ui->StatusComboBox->setCurrentIndex(kActivePosition);
    for (const auto& [edit, fallback] : values)
        if (edit->text().isEmpty() || edit->text() == fallback)
            access.Exclude(binding->ItemOfControl(edit));
    return list_->writeNow(binding);
}

// The chosen index as the switch numbers it.
std::string TRadiusServerEditForm::indexValue() const {
    const NxOptionList* options = rowBinding()->Request.varList.Item(kRadiusIndex).options;
    const int position =
        options ? options->IndexOfText(ui->IndexComboBox->currentText().toStdString()) : -1;
    return position >= 0 ? options->Item(position).value
                         : ui->IndexComboBox->currentText().toStdString();
}
