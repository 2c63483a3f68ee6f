/*
 * Edits the safeguard engine as one scalar group: the constructor binds the thresholds, mode,
 * alarm state and current status, then reads them, and each tick box marks one field for Set.
 * onSet checks the ticked thresholds, asks writeOrder for the ticked fields, writes them one
 * request each, and reads the group again. fallingRead_ is taken on each successful read and is
 * the value writeOrder compares the new falling threshold with.
 */
#include "dialogs/ports/safeguard_control_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "binding/request2edits.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_safeguard_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

constexpr int kLowest = 20;
constexpr int kHighest = 100;

// Blanks around the number are ignored and non-integers fail, so " 20 " passes while "19" and
// "abc" do not.
bool inRange(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= kLowest && n <= kHighest;
}

}  // namespace

TSafeguardCtrlForm::TSafeguardCtrlForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TSafeguardCtrlForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(Safeguard, NxCycleMode::Synchronous);
    group->BindFormatted(kRising, "%i{n20x100l3}", {ui->ED_Rising});
    group->BindFormatted(kFalling, "%i{n20x100l3}", {ui->ED_Falling});
    group->BindComboBox(kSafeguardMode, ui->CB_SafeguardMode);
    group->BindComboBox(kAlarmState, ui->CB_AlarmState);
    group->BindComboBox(kCurrentStatus, ui->CB_CurrentStatus);
    // Current status has no tick box, so writeOrder never lists it and it is only shown.
    for (QCheckBox* box : {ui->CB_Rising, ui->CB_Falling, ui->CB_Mode, ui->CB_Alarm})
        connect(box, &QCheckBox::toggled, this, [this] { updateButtons(); });
    connect(ui->btnCheckAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui->btnClearChecks, &QPushButton::clicked, this, [this] { tickAll(false); });
    readGroup();
}

TSafeguardCtrlForm::~TSafeguardCtrlForm() = default;

void TSafeguardCtrlForm::tickAll(bool ticked) {
    for (QCheckBox* box : {ui->CB_Rising, ui->CB_Falling, ui->CB_Mode, ui->CB_Alarm})
        box->setChecked(ticked);
}

// Set is offered while something is ticked.
void TSafeguardCtrlForm::dialogButtons() {
    ui->btnSet->setEnabled(ui->CB_Rising->isChecked() || ui->CB_Falling->isChecked() ||
                           ui->CB_Mode->isChecked() || ui->CB_Alarm->isChecked());
}

void TSafeguardCtrlForm::readGroup() {
    // The stored value changes only on a successful read; a failed read keeps the previous one.
    if (read(group))
        fallingRead_ = ui->ED_Falling->text();
}

void TSafeguardCtrlForm::onRefresh() {
    if (!group->Busy)
        readGroup();
}

bool TSafeguardCtrlForm::checkThresholds() {
    // A threshold is checked only when its box is ticked, so an untouched value does not block
    // Set.
    if (ui->CB_Rising->isChecked() && !inRange(ui->ED_Rising->text()))
        return refuse("Rising Threshold should between 20-100", ui->ED_Rising);
    if (ui->CB_Falling->isChecked() && !inRange(ui->ED_Falling->text()))
        return refuse("Falling Threshold should between 20-100", ui->ED_Falling);
    return true;
}

// A falling threshold that goes down goes first when both change: the switch keeps the rising
// threshold above the falling one after every single write.
std::vector<int> TSafeguardCtrlForm::writeOrder() const {
    // Example: the last read gave falling 50, and both boxes are ticked with rising 40 and falling
    // 30. Since 30 < 50, falling 30 is written, then rising 40. Falling 80 with rising 90 keeps
    // rising first. Before any successful read fallingRead_ is not a number, so rising goes first.
    std::vector<int> order;
    const bool rising = ui->CB_Rising->isChecked();
    const bool falling = ui->CB_Falling->isChecked();
    bool wasNumber = false;
    const int before = fallingRead_.toInt(&wasNumber);
    const bool fallingFirst =
        rising && falling && wasNumber && ui->ED_Falling->text().trimmed().toInt() < before;
    if (fallingFirst)
        order = {kFalling, kRising};
    else if (rising)
        order = falling ? std::vector<int>{kRising, kFalling} : std::vector<int>{kRising};
    else if (falling)
        order = {kFalling};
    if (ui->CB_Mode->isChecked())
        order.push_back(kSafeguardMode);
    if (ui->CB_Alarm->isChecked())
        order.push_back(kAlarmState);
    return order;
}

// One request a field, each with only its own item; the first failure ends the sequence.
void TSafeguardCtrlForm::onSet() {
    // A busy group or a refused threshold ends Set before anything is sent.
    if (group->Busy || !checkThresholds())
        return;
    const std::vector<int> order = writeOrder();
    if (order.empty())
        return;
    {
        // All four writable fields are left out first. Each pass restores one field, writes it and
        // leaves it out again, so every request carries a single field.
        AccessGuard access(group->Request.varList);
        access.Exclude({kRising, kFalling, kSafeguardMode, kAlarmState});
        for (int item : order) {
            access.Restore(item);
            if (!writeNow(group))
                break;
            access.Exclude(item);
        }
    }
    // This runs even when a write failed.
    readGroup();
}
