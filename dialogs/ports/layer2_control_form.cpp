/*
 * Edits the switch's layer-2 scalars, each field paired with an include box, plus the web and
 * telnet TCP ports, each in its own one-item binding. fields_ lists the pairs in the group's item
 * order, so a field's index is its item number for IsEmpty and Exclude. Set Checked writes only
 * ticked fields, reads the group back, then finishes web and then telnet in a chain; a server
 * whose port is not written is read again after a pause, during which pausing_ blocks Refresh and
 * Set.
 */
#include "dialogs/ports/layer2_control_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "binding/request2edits.h"
#include "dialogs/ports/ports_variables.h"
#include "snmp/settings.h"
#include "ui_layer2_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

constexpr char kEnabled[] = "enabled";
constexpr char kEmptyField[] = "Some Checked fields are empty.";
// How long a server the switch restarts needs before its port can be read: SNMPv3 answers
// take longer.
constexpr int kPauseMs = 800;
constexpr int kPauseV3Ms = 1500;

}  // namespace

bool TLayer2ControlForm::Server::enabled() const {
    // Only the exact entry text "enabled" counts; any other state disables the server's port edit.
    return state->currentText() == kEnabled;
}

TLayer2ControlForm::TLayer2ControlForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TLayer2ControlForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    setupGroup(Layer2Switches, NxCycleMode::Synchronous);
    group->BindComboBox(kIgmpSnooping, ui->IgmpSnooping);
    group->BindComboBox(kMulticastRouterOnly, ui->McstRtOnly);
    group->BindComboBox(kRmonState, ui->RmonState);
    group->BindComboBox(kCleanCounters, ui->CleanCounters);
    group->BindFormatted(kFdbVlan, "%i{n1x4094l4}", {ui->ED_FdbVlan});
    group->BindFormatted(kManagementVlan, "%i{n1x4094l4}", {ui->ED_ManagementVlan});
    group->BindComboBox(kMacNotifyState, ui->MacNotify);
    group->BindFormatted(kMacNotifyHistory, "%i{n1x500l3}", {ui->ED_MacNotifyHistory});
    group->BindFormatted(kMacNotifyInterval, "%i{n1x2147483647}", {ui->ED_MacNotifyInterval});
    group->BindComboBox(kWebState, ui->WebState);
    group->BindComboBox(kTelnetState, ui->TelnetState);
    group->BindComboBox(kIpAutoConfig, ui->IpAutoConfig);
    // The order must match the group's items: checkFields and onSet pass the vector index as the
    // item number.
    fields_ = {{ui->CB_IgmpSnooping, ui->IgmpSnooping},
               {ui->CB_McstRtOnly, ui->McstRtOnly},
               {ui->CB_RmonState, ui->RmonState},
               {ui->CB_CleanCounters, ui->CleanCounters},
               {ui->CB_FdbVlan, ui->ED_FdbVlan},
               {ui->CB_ManagementVlan, ui->ED_ManagementVlan},
               {ui->CB_MacNotify, ui->MacNotify},
               {ui->CB_MacNotifyHistory, ui->ED_MacNotifyHistory},
               {ui->CB_MacNotifyInterval, ui->ED_MacNotifyInterval},
               {ui->CB_WebState, ui->WebState},
               {ui->CB_TelnetState, ui->TelnetState},
               {ui->CB_IpAutoConfig, ui->IpAutoConfig}};

    auto* webPort = addBinding(WebPort, NxCycleMode::Synchronous);
    // Each port list has a single item, 0.
    webPort->BindFormatted(0, "%i{n1x65535}", {ui->ED_WebPort});
    auto* telnetPort = addBinding(TelnetPort, NxCycleMode::Synchronous);
    telnetPort->BindFormatted(0, "%i{n1x65535}", {ui->ED_TelnetPort});
    web_ = {ui->WebState, webPort, ui->ED_WebPort, ui->CB_WebPort};
    telnet_ = {ui->TelnetState, telnetPort, ui->ED_TelnetPort, ui->CB_TelnetPort};

    connect(ui->WebState, &QComboBox::currentTextChanged, this, [this] { applyRule(web_); });
    connect(ui->TelnetState, &QComboBox::currentTextChanged, this, [this] { applyRule(telnet_); });
    connect(ui->IpAutoConfig, &QComboBox::currentTextChanged, this, [this] { applyRule(telnet_); });
    connect(ui->btnCheckAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui->btnClearChecked, &QPushButton::clicked, this, [this] { tickAll(false); });
    // The group is read first so the state combos hold the switch's values before applyRules and
    // readServers use them.
    read(group);
    applyRules();
    readServers();
}

TLayer2ControlForm::~TLayer2ControlForm() = default;

bool TLayer2ControlForm::busy() const {
    return pausing_ || anyBusy();
}

void TLayer2ControlForm::dialogButtons() {
    ui->btnRefresh->setEnabled(!pausing_);
    ui->btnSet->setEnabled(!pausing_);
}

void TLayer2ControlForm::applyRule(Server& server) {
    const bool on = server.enabled();
    if (!on) {
        // Clearing the box here keeps Set Checked from checking or writing an emptied port.
        server.port->clear();
        server.box->setChecked(false);
    }
    server.port->setEnabled(on);
    server.box->setEnabled(on);
}

void TLayer2ControlForm::applyRules() {
    applyRule(web_);
    applyRule(telnet_);
}

void TLayer2ControlForm::readServers() {
    for (Server* server : {&web_, &telnet_})
        if (server->enabled())
            read(server->binding);
}

void TLayer2ControlForm::tickAll(bool ticked) {
    for (const Field& field : fields_)
        field.box->setChecked(ticked);
    // A port box is ticked only while applyRule has left it enabled, that is while its server is
    // enabled.
    for (Server* server : {&web_, &telnet_})
        server->box->setChecked(ticked && server->box->isEnabled());
}

void TLayer2ControlForm::onRefresh() {
    if (busy())
        return;
    read(group);
    applyRules();
    readServers();
}

// The first ticked field with no value, then the first ticked port left empty, is refused and Set
// stops there.
bool TLayer2ControlForm::checkFields() {
    for (size_t item = 0; item < fields_.size(); ++item)
        if (fields_[item].box->isChecked() && group->IsEmpty(static_cast<int>(item)))
            return refuse(kEmptyField, fields_[item].control);
    for (const Server* server : {&web_, &telnet_})
        if (server->box->isChecked() && server->port->text().isEmpty())
            return refuse(kEmptyField, server->port);
    return true;
}

void TLayer2ControlForm::onSet() {
    if (busy() || !checkFields() || !checkEdits())
        return;
    // A request with nothing in it is not sent; with nothing ticked at all, the user hears so.
    const bool fieldTicked = std::any_of(fields_.begin(), fields_.end(),
                                         [](const Field& f) { return f.box->isChecked(); });
    if (!fieldTicked && !web_.box->isChecked() && !telnet_.box->isChecked())
        return nothingSent(group);
    // With only port boxes ticked the group is not written, though it is still read back.
    if (fieldTicked)
        write(group, [this](AccessGuard& access) {
            for (size_t item = 0; item < fields_.size(); ++item)
                if (!fields_[item].box->isChecked())
                    access.Exclude(static_cast<int>(item));
        });
    read(group);
    applyRules();
    // Telnet starts only from web's done, so with both servers enabled and neither port ticked
    // under SNMPv2 the two pauses run one after the other, 800 + 800 ms.
    finishServer(web_, [this] { finishServer(telnet_, {}); });
}

void TLayer2ControlForm::finishServer(Server& server, const std::function<void()>& next) {
    auto done = [this, next] {
        if (next)
            next();
        updateButtons();
    };
    // A disabled server's port is left alone but the chain still goes on.
    if (!server.enabled()) {
        done();
        return;
    }
    if (server.box->isChecked()) {
        write(server.binding);
        read(server.binding);
        done();
        return;
    }
    read(server.binding);
    server.port->clear();
    // Read-only and empty, the edit takes no typing while the switch restarts the server.
    server.port->setReadOnly(true);
    pausing_ = true;
    updateButtons();
    // SNMPv3 requests wait 1500 ms, others 800 ms.
    const bool v3 = server.binding->Request.security.version == version3;
    // A timer, not a sleep: the window goes on drawing and answering while the switch restarts.
    QTimer::singleShot(v3 ? kPauseV3Ms : kPauseMs, this, [this, &server, done] {
        server.port->setReadOnly(false);
        pausing_ = false;
        read(server.binding);
        done();
    });
}
