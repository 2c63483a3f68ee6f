/*
 * Edits the mirror settings: a state, a target port typed as unit and port, and ingress and egress
 * port selectors, all in one group. The trunk table is read into a binding of its own, so that
 * each enabled trunk's members can be checked against the target before a write. onSet runs the
 * edit checks, checkTarget, the trunk check and the source-port check in that order, and only then
 * writes the group and reads it back.
 */
#include "dialogs/ports/port_mirror_form.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_port_mirror_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

constexpr char kTargetMessage[] = "Set valid target port";

// True when at least one box of the selector is ticked; a selector with no boxes counts as none
// ticked.
bool anyTicked(const TStackingPortUitForm* selector) {
    const auto& boxes = selector->PortCheckBoxes();
    return std::any_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
}

// Whether the box of the port index is ticked.
bool ticked(const TStackingPortUitForm* selector, long long portIndex) {
    const auto& boxes = selector->PortCheckBoxes();
    // Boxes run in port-index order from index 1, so index 70 tests box 69; an index outside the
    // boxes counts as unticked.
    const long long k = portIndex - 1;
    return k >= 0 && k < static_cast<long long>(boxes.size()) &&
           boxes[static_cast<size_t>(k)]->isChecked();
}

}  // namespace

TPortMirrorForm::TPortMirrorForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TPortMirrorForm>()) {
    ui->setupUi(this);
    // target_ is assigned after setupUi because it keeps pointers to ED_Unit and ED_Port.
    target_ = PortEdits(ui->ED_Unit, ui->ED_Port);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(PortMirror, NxCycleMode::Synchronous);
    group->BindControl(kMirrorState, ui->CB_MirrorState);
    group->BindFormatted(kMirrorTarget, "%i", {ui->ED_Target});
    ingress_ = addPortSelector(ui->IngressHost, group, kMirrorIngress);
    egress_ = addPortSelector(ui->EgressHost, group, kMirrorEgress);
    units_ = DialogUnits::FromStack();
    target_.digitsOnly(group->ConstraintManager);
    // followUnits comes before the connection and the read, so the first value read is split under
    // the right unit rules.
    target_.followUnits(units_);
    connect(ui->ED_Target, &QLineEdit::textChanged, this,
            [this](const QString& text) { target_.show(text); });
    read(group);

    // The trunks, read to keep a trunk's member from becoming the target.
    trunks = addBinding(PortTrunks, NxCycleMode::Synchronous);
    trunks->BindListView(ui->LV_Trunk, false);
    trunks->BindFormatted(kTrunkMaster, "%i", {ui->ED_TrunkMaster});
    trunks->BindControl(kTrunkState, ui->ST_TrunkState);
    trunkMembers_ = addPortSelector(ui->TrunkMemberHost, trunks, kTrunkMembers);
    read(trunks);
}

TPortMirrorForm::~TPortMirrorForm() = default;

void TPortMirrorForm::onRefresh() {
    if (anyBusy())
        return;
    read(group);
    read(trunks);
    // The direct call resets the unit and port edits to the value read, even when the read leaves
    // ED_Target's text as it was.
    target_.show(ui->ED_Target->text());
}

bool TPortMirrorForm::checkTarget() {
    if (!anyTicked(ingress_) && !anyTicked(egress_)) {
        warn("Ingress Ports and Egress Ports can not be empty.");
        return false;
    }
    // Stand-alone, this forces unit 1 before the unit is checked against the records.
    target_.settleUnit();
    const int unit = target_.unit();
    const DialogUnits::Record* record = units_.find(unit);
    if (unit < 1 || unit > 12 || !record)
        return refuse(kTargetMessage, ui->ED_Unit);
    const QString portText = ui->ED_Port->text();
    if (!IntegerOf(portText)) {
        showFailure(group, "'" + portText.toStdString() + "' is not a valid integer value");
        return false;
    }
    const int port = target_.port();
    if (port <= 0)
        warn("set valid master port");
    if (port <= 0 || port > record->ports)
        return refuse(kTargetMessage, ui->ED_Port);
    return true;
}

// Selecting each trunk in turn shows its state and members; every enabled trunk that holds
// the target says so once.
bool TPortMirrorForm::inEnabledTrunk(long long target) {
    bool member = false;
    auto* view = ui->LV_Trunk;
    for (int row = 0; row < view->RowCount(); ++row) {
        view->SelectRow(row);
        if (ui->ST_TrunkState->text() == "enable" && ticked(trunkMembers_, target)) {
            warn("Target port can not be Trunk port!");
            member = true;
        }
    }
    // Ends with no row selected, so the trunk controls no longer show the last trunk visited.
    view->SelectRow(-1);
    return member;
}

void TPortMirrorForm::onSet() {
    if (anyBusy() || !checkEdits() || !checkTarget())
        return;
    const long long target = target_.joined();
    if (inEnabledTrunk(target))
        return;
    // Writing the joined index back also re-splits it into the unit and port edits through the
    // textChanged connection; the source-port checks run after it.
    ui->ED_Target->setText(QString::number(target));
    if (ticked(ingress_, target) || ticked(egress_, target)) {
        warn("Target port can not be member port!");
        return;
    }
    if (write(group))
        read(group);
}
