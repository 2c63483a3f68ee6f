/*
 * Edits one delete request, written as one group: a VLAN name, a port index shown as unit and
 * port, a MAC address and an activity. onSet checks the inputs, which joins the port into
 * ED_PortIndex, then runs the edit constraints. It then sets the activity to start, writes, and
 * reads the group back.
 */
#include "dialogs/ports/port_security_delete_form.h"

#include <QLabel>

#include "binding/request2edits.h"
#include "dialogs/pattern/validations.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_port_security_delete_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TPrtSecDelCtrlForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(PortSecurityDelete, NxCycleMode::Synchronous);
    group->BindFormatted(kDeleteVlan, "%s{l32}", {ui->ED_Vlan});
    group->BindFormatted(kDeletePort, "%i{n0x768l3}", {ui->ED_PortIndex});
    group->BindFormatted(kDeleteMac, "%s{l12}", {ui->ED_Mac});
    group->BindComboBox(kDeleteActivity, ui->CB_Activity);
    units_ = DialogUnits::FromStack();
    port_ = PortEdits(ui->ED_Unit, ui->ED_Port);
    port_.followUnits(units_);
    connect(ui->ED_PortIndex, &QLineEdit::textChanged, this,
            [this](const QString& text) { port_.show(text); });
    read(group);
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm() = default;

bool TPrtSecDelCtrlForm::checkInputs() {
    port_.settleUnit();
    if (ui->ED_Vlan->text().isEmpty())
        return refuse("You should input VLAN name.", ui->ED_Vlan);
    const int unit = port_.unit();
    const int port = port_.port();
    // Only a unit that exists, and a port it has.
    const DialogUnits::Record* record = units_.find(unit);
    // Example: port 30 on a listed unit with fewer ports sets both edits to 0 before the refusal;
    // an unknown unit or a port below 1 leaves the edits as typed.
    if (!units_.valid(unit, port)) {
        if (record && port > record->ports) {
            ui->ED_Unit->setText("0");
            ui->ED_Port->setText("0");
        }
        return refuse("You should input valid port.", ui->ED_Port);
    }
    ui->ED_PortIndex->setText(QString::number(port_.joined()));
    // A true result from CheckMacAddress refuses the address.
    if (CheckMacAddress(ui->ED_Mac->text().toStdString()))
        return refuse("You should input valid MAC address.", ui->ED_Mac);
    return true;
}

void TPrtSecDelCtrlForm::onSet() {
    // checkInputs runs before checkEdits, so the constraint on ED_PortIndex sees the newly joined
    // index.
    if (anyBusy() || !checkInputs() || !checkEdits())
        return;
    ui->CB_Activity->setCurrentIndex(kDeleteStart);
    if (write(group))
        read(group);
}
