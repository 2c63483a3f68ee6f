/*
 * Builds the packet storm form. A status-bar label takes the dialog's messages. The PacketStorm
 * group binds the storm-recover port selector and a radio group for the trap setting, and one read
 * fills both.
 */
#include "dialogs/ports/packet_storm_control_form.h"

#include <QHBoxLayout>
#include <QLabel>

#include "binding/radio_group.h"
#include "binding/request2edits.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_packet_storm_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

TPacketStormControlForm::TPacketStormControlForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TPacketStormControlForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    // The four trap choices stand side by side, a column each.
    auto* trapControl = new qsx::binding::RadioGroup("Packet Storm Trap Control", this);
    trapControl->setObjectName("RG_TrapControl");
    // A widget holds only one layout, so the radio group's own layout is deleted before the
    // horizontal one takes its place.
    delete trapControl->layout();
    new QHBoxLayout(trapControl);
    ui->TrapHost->layout()->addWidget(trapControl);
    setupGroup(PacketStorm);
    addPortSelector(ui->RecoverHost, group, kStormRecover);
    group->BindRadioGroup(kStormTrap, trapControl);
    read(group);
}

TPacketStormControlForm::~TPacketStormControlForm() = default;
