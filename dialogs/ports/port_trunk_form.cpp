/*
 * Lists the trunk table and edits one trunk in the controls beneath it: index, name, master port
 * as unit and port, member and active port selectors, type and state. With no row selected onAdd
 * creates a trunk; with a row selected onSet changes it and onDelete removes it. Each check
 * refuses with a message and stops, and afterWrite either rereads the table or clears the form.
 * The state combo box holds the row status sent to the switch, while CB_Status holds only the
 * user's enable or disable choice, copied into it before a change is written.
 */
#include "dialogs/ports/port_trunk_form.h"

#include <QCheckBox>
#include <QLabel>

#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_port_trunk_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

// The switch takes its time over trunks: 3 seconds a try instead of 1.
constexpr unsigned kTimeout = 300;
constexpr int kMostMembers = 8;
constexpr int kPortsPerUnit = 64;
// Positions 0 and 1 are enable and disable in both TrunkStates and CB_Status, which lets one
// position be copied straight into the other.
constexpr int kEnable = 0;  // the positions of "Status" and of the state column's list
constexpr int kDisable = 1;
constexpr char kSelectTrunk[] = "Please select trunk group.";
constexpr char kInvalidMaster[] = "set valid master port";

}  // namespace

TPortTrunkForm::TPortTrunkForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TPortTrunkForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupTable(ui->ListView1, PortTrunks);
    table->Asynchronous = NxCycleMode::Synchronous;
    table->Request.timeout = kTimeout;
    table->BindFormatted(kTrunkIndex, "%i{n1x32}", {ui->ED_Index});
    table->BindFormatted(kTrunkName, "%s{l12}", {ui->ED_Name});
    table->BindFormatted(kTrunkMaster, "%i", {ui->ED_Master});
    members_ = addPortSelector(ui->MemberHost, table, kTrunkMembers);
    table->BindControl(kTrunkFlooding, ui->ST_Flooding);
    table->BindComboBox(kTrunkType, ui->CB_TrunkType);
    table->BindComboBox(kTrunkState, ui->CB_TrunkState);
    addPortSelector(ui->ActiveHost, table, kTrunkActive)->SetReadOnly(true);
    form.keyEdits = {ui->ED_Index};
    form.status = ui->CB_TrunkState;
    form.statusList = &TrunkStates;
    units_ = DialogUnits::FromStack();
    master_ = PortEdits(ui->ED_Unit, ui->ED_Port);
    master_.digitsOnly(table->ConstraintManager);
    master_.followUnits(units_);
    connect(ui->ED_Master, &QLineEdit::textChanged, this,
            [this](const QString& text) { master_.show(text); });
    // "Status" shows a trunk's state as enable or disable.
    connect(ui->CB_TrunkState, &QComboBox::currentIndexChanged, this, [this](int position) {
        // Other positions, the create and destroy states, leave Status as it is.
        if (position == kEnable || position == kDisable)
            ui->CB_Status->setCurrentIndex(position);
    });
    // The form is cleared before the first read, so Status starts at enable and the master edits
    // start at the first unit.
    clearForm();
    readTable();
    setColumnWidths({{kTrunkName, 90}});
}

TPortTrunkForm::~TPortTrunkForm() = default;

void TPortTrunkForm::clearForm() {
    resetForm();
    master_.clear();
    ui->CB_Status->setCurrentIndex(kEnable);
}

void TPortTrunkForm::selectionLeft() {
    clearForm();
    InlineTableDialog::selectionLeft();
}

void TPortTrunkForm::onRefresh() {
    if (tableBusy())
        return;
    clearSelection();
    clearForm();
    readTable();
}

void TPortTrunkForm::afterWrite(bool written) {
    if (written) {
        // onRefresh returns early while the table is busy, leaving the selection and form
        // untouched.
        onRefresh();
    } else {
        clearSelection();
        clearForm();
    }
}

bool TPortTrunkForm::checkMaster() {
    const int port = master_.port();
    const DialogUnits::Record* record = units_.find(master_.unit());
    // A port of -1 from a non-numeric text, an empty unit list, an unknown unit and a port past
    // the unit's count all give the same refusal.
    if (port <= 0 || units_.empty() || !record || port > record->ports)
        return refuse(kInvalidMaster, ui->ED_Port);
    return true;
}

// The master must be a member, and its unit may hold eight members at most: the ninth ticked
// box found in port order is unticked again.
bool TPortTrunkForm::checkMembers(long long master) {
    const auto& boxes = members_->PortCheckBoxes();
    const long long at = master - 1;
    if (at < 0 || at >= static_cast<long long>(boxes.size()) ||
        !boxes[static_cast<size_t>(at)]->isChecked())
        return refuse("Master port must be checked.", ui->ED_Port);
    // Example: master 70 is on unit 2, so boxes 64 to 127 are counted; the master's own box is
    // among them, so the master and one more box meet the least of two.
    const size_t first = static_cast<size_t>((SplitPortIndex(master).unit - 1) * kPortsPerUnit);
    int ticked = 0;
    for (size_t k = first; k < first + kPortsPerUnit && k < boxes.size(); ++k) {
        if (!boxes[k]->isChecked())
            continue;
        if (++ticked > kMostMembers) {
            boxes[k]->setChecked(false);
            warn("The trunk member can't over eight!");
            return false;
        }
    }
    if (ticked < 2) {
        warn("You must choose at least two members!");
        return false;
    }
    return true;
}

// Whether a listed trunk has this master. The trunk table has no hidden columns: each item's
// column is its position.
bool TPortTrunkForm::masterTaken(long long master) const {
    const QString text = QString::number(master);
    // The comparison is textual, so a listed master matches only when the column holds the plain
    // decimal form QString::number gives.
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, kTrunkMaster) == text)
            return true;
    return false;
}

// The checks of a new trunk, in their order; the master port's number is joined on the way.
bool TPortTrunkForm::checkNewTrunk(long long& master) {
    const QString index = ui->ED_Index->text().trimmed();
    if (index.isEmpty())
        return refuse("The index should not be empty.", ui->ED_Index);
    if (hasRow(index))
        return refuse("The Index must be different!", ui->ED_Index);
    if (ui->ED_Unit->text().isEmpty())
        return refuse("The Unit should not be empty.", ui->ED_Unit);
    if (ui->ED_Port->text().isEmpty())
        return refuse("The Port should not be empty.", ui->ED_Port);
    if (!checkMaster())
        return false;
    if (ui->CB_TrunkType->currentIndex() < 0)
        return refuse("Please choose trunk type.", ui->CB_TrunkType);
    // master is set only here, after the master edits have passed checkMaster; checkMembers then
    // uses it.
    master = master_.joined();
    if (masterTaken(master))
        return refuse("The master port must be different!", ui->ED_Port);
    return checkMembers(master);
}

void TPortTrunkForm::onAdd() {
    // Adding needs no row selected, so the edits describe a new trunk and not a listed one.
    if (selectedRow() >= 0 || tableBusy() || !table->ConstraintManager.CheckEdits())
        return;
    master_.settleUnit();
    long long master = 0;
    if (!checkNewTrunk(master))
        return;
    // ED_Master is the edit bound to the master column, so the joined index must be in it before
    // the write.
    ui->ED_Master->setText(QString::number(master));
    const bool enable = ui->CB_Status->currentIndex() == kEnable;
    // The trunk is first created with the state SelectCreate chooses. When Status asked for
    // enable, a second write of the same row sets the state to enable, and afterWrite sees the
    // result of the last write.
    SelectCreate(TrunkStates, *ui->CB_TrunkState);
    bool written = write(table);
    if (written && enable) {
        ui->CB_TrunkState->setCurrentIndex(kEnable);
        written = write(table);
    }
    afterWrite(written);
}

bool TPortTrunkForm::checkChangedTrunk() {
    if (ui->ED_Index->text().trimmed().isEmpty())
        return refuse(kSelectTrunk, ui->ED_Index);
    if (ui->ED_Unit->text().isEmpty())
        return refuse("The Unit Edit should not be empty", ui->ED_Unit);
    if (ui->ED_Port->text().isEmpty())
        return refuse("The Port Edit should not be empty", ui->ED_Port);
    return checkMaster();
}

void TPortTrunkForm::onSet() {
    if (selectedRow() < 0 || tableBusy() || !table->ConstraintManager.CheckEdits())
        return;
    master_.settleUnit();
    if (!checkChangedTrunk())
        return;
    const long long master = master_.joined();
    ui->ED_Master->setText(QString::number(master));
    // The master text is joined before checkMembers, so a refused change still leaves the new
    // index in ED_Master.
    if (!checkMembers(master))
        return;
    ui->CB_TrunkState->setCurrentIndex(ui->CB_Status->currentIndex());
    afterWrite(write(table));
}

void TPortTrunkForm::onDelete() {
    if (selectedRow() < 0 || tableBusy())
        return;
    if (ui->ED_Index->text().trimmed().isEmpty()) {
        refuse(kSelectTrunk, ui->ED_Index);
        return;
    }
    // SelectRemove puts the state combo box on the removing state before the write.
    SelectRemove(TrunkStates, *ui->CB_TrunkState);
    afterWrite(write(table, {kTrunkName, kTrunkMaster, kTrunkMembers, kTrunkFlooding, kTrunkType}));
}
