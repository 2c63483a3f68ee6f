/*
 * Adds and deletes protocol VLANs from the controls under the list. Whether the user protocol
 * number and encapsulation apply depends on the protocol type: dialogButtons enables those two
 * controls, and leaveOut sends their values, only for a user-defined type. validate requires an
 * index and a name for every action.
 */
#include "dialogs/vlan/protocol_vlan_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_protocol_vlan_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

namespace {

// A choice that holds a value: not empty and not the value 0.
bool holdsValue(const QComboBox* combo) {
    const QString text = combo->currentText();
    return !text.isEmpty() && text != "0";
}

}  // namespace

TProtocolVlanForm::TProtocolVlanForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TProtocolVlanForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, ProtocolVlans, ui->ST_Count);
    table->BindFormatted(kProtocolId, "%i{n1x4094l4}", {ui->Index});
    table->BindFormatted(kProtocolName, "%s{l32}", {ui->Name});
    table->BindComboBox(kProtocolType, ui->ProtocolType);
    table->BindComboBox(kAdvertisement, ui->Advertisement);
    table->BindFormatted(kUserProtocol, "%u{n0x65535l5}", {ui->UserProtocol});
    table->BindComboBox(kEncapType, ui->EncapType);
    table->BindComboBox(kProtocolStatus, ui->RowStatus);
    form.keyEdits = {ui->Index};
    form.status = ui->RowStatus;
    form.statusList = &qsx::catalog::RS;
    form.kept = {kProtocolType, kAdvertisement, kEncapType};
    form.duplicateMessage = "There is already a record with the same Index. Please modified it.";
    form.createMessage = "Row State must be createAndGo.";
    // Re-evaluates the buttons when the type changes, so the user protocol and encapsulation
    // controls follow the chosen type.
    connect(ui->ProtocolType, &QComboBox::currentTextChanged, this, [this] { updateButtons(); });
    resetForm();
    readTable();
}

TProtocolVlanForm::~TProtocolVlanForm() = default;

void TProtocolVlanForm::dialogButtons() {
    // For any type other than user-defined, both controls are disabled.
    const bool userDefined = ui->ProtocolType->currentText() == kUserDefinedProtocol;
    ui->UserProtocol->setEnabled(userDefined);
    ui->EncapType->setEnabled(userDefined);
}

bool TProtocolVlanForm::validate(Action action) {
    // The index is the row's key, so it is checked first; both checks run for delete too.
    if (ui->Index->text().isEmpty())
        return refuse("Index must be set.", ui->Index);
    if (ui->Name->text().isEmpty())
        return refuse("VLAN name must be set", ui->Name);
    return InlineTableDialog::validate(action);
}

// Only what the chosen protocol type uses goes out.
void TProtocolVlanForm::leaveOut(Action, AccessGuard& access) {
    // Both user protocol columns start excluded and are restored only for a user-defined type that
    // has a value. For example, a user-defined type with 2048 typed and encapsulation 0 sends the
    // protocol but not the encapsulation.
    access.Exclude({kUserProtocol, kEncapType});
    // A protocol type that is empty or 0 is left out as well.
    if (!holdsValue(ui->ProtocolType)) {
        access.Exclude(kProtocolType);
    } else if (ui->ProtocolType->currentText() == kUserDefinedProtocol) {
        if (!ui->UserProtocol->text().isEmpty())
            access.Restore(kUserProtocol);
        if (holdsValue(ui->EncapType))
            access.Restore(kEncapType);
    }
    // With nothing chosen (index -1), the advertisement is left out.
    if (ui->Advertisement->currentIndex() < 0)
        access.Exclude(kAdvertisement);
}
