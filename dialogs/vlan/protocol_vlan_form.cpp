#include "dialogs/vlan/protocol_vlan_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_protocol_vlan_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::vlan;

namespace {

constexpr char kBusy[] = "Get data not completed, please wait";

// A choice that holds a value: not empty and not the value 0.
bool holdsValue(const QComboBox* combo) {
    const QString text = combo->currentText();
    return !text.isEmpty() && text != "0";
}

}  // namespace

TProtocolVlanForm::TProtocolVlanForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TProtocolVlanForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, kProtocol, MVT_UMV, 1, ui->ST_Count);
    table->BindFormatted(kProtocolId, "%i{n1x4094l4}", {ui->Index});
    table->BindFormatted(kProtocolName, "%s{l32}", {ui->Name});
    table->BindComboBox(kProtocolType, ui->ProtocolType);
    table->BindComboBox(kAdvertisement, ui->Advertisement);
    table->BindFormatted(kUserProtocol, "%u{n0x65535l5}", {ui->UserProtocol});
    table->BindComboBox(kEncapType, ui->EncapType);
    table->BindComboBox(kProtocolStatus, ui->RowStatus);
    connect(ui->ProtocolType, &QComboBox::currentTextChanged, this, [this] { updateButtons(); });
    finishCreation();
    selectionLeft();
    readTable();
}

TProtocolVlanForm::~TProtocolVlanForm() = default;

void TProtocolVlanForm::updateButtons() {
    const bool row = selectedRow() >= 0;
    ui->Index->setEnabled(!row);
    ui->btnAdd->setEnabled(!row);
    ui->btnDelete->setEnabled(row);
    const bool userDefined = ui->ProtocolType->currentText() == kUserDefinedProtocol;
    ui->UserProtocol->setEnabled(userDefined);
    ui->EncapType->setEnabled(userDefined);
}

// No row: the controls are ready for a new VLAN.
void TProtocolVlanForm::selectionLeft() {
    ClearBoundControls(*table, {kProtocolId, kProtocolName, kUserProtocol});
    SelectCreate(qsx::catalog::RS, *ui->RowStatus);
    updateButtons();
}

bool TProtocolVlanForm::validateNew() {
    const struct {
        bool refused;
        const char* message;
        QWidget* focus;
    } checks[] = {
        {ui->Index->text().isEmpty(), "Index must be set.", ui->Index},
        {ui->Name->text().isEmpty(), "VLAN name must be set", ui->Name},
        {hasRow(ui->Index->text()),
         "There is already a record with the same Index. Please modified it.", ui->Index},
        {ui->RowStatus->currentIndex() != CreatePosition(qsx::catalog::RS),
         "Row State must be createAndGo.", ui->RowStatus},
    };
    for (const auto& check : checks)
        if (check.refused)
            return refuse(check.message, check.focus);
    return true;
}

// Only what the chosen protocol type uses goes out.
void TProtocolVlanForm::leaveOutUnused(qsx::dialogs::AccessGuard& access) {
    access.Exclude({kUserProtocol, kEncapType});
    if (!holdsValue(ui->ProtocolType)) {
        access.Exclude(kProtocolType);
    } else if (ui->ProtocolType->currentText() == kUserDefinedProtocol) {
        if (!ui->UserProtocol->text().isEmpty())
            access.Restore(kUserProtocol);
        if (holdsValue(ui->EncapType))
            access.Restore(kEncapType);
    }
    if (ui->Advertisement->currentIndex() < 0)
        access.Exclude(kAdvertisement);
}

void TProtocolVlanForm::onAdd() {
    if (tableBusy()) {
        warn(kBusy);
        return;
    }
    if (!table->ConstraintManager.CheckEdits() || !validateNew())
        return;
    if (write(table, [this](qsx::dialogs::AccessGuard& access) { leaveOutUnused(access); }))
        readTable();
    clearSelection();
}

void TProtocolVlanForm::onDelete() {
    removeSelected({ui->RowStatus,
                    &qsx::catalog::RS,
                    {kProtocolName, kProtocolType, kAdvertisement, kUserProtocol, kEncapType}});
}
