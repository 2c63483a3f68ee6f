/*
 * Converts between the switch's single port index and a unit and port pair, and builds the list of
 * units a dialog accepts from the main window's state. It also drives the two edits that show one
 * index. A dialog builds DialogUnits with FromStack and hands it to PortEdits::followUnits, then
 * passes each index it reads to show. Before a write it calls settleUnit and reads the pair back
 * through unit, port or joined.
 */
#include "dialogs/ports/port_edits.h"

#include <QLineEdit>
#include <QStringList>

#include "binding/edit_constraint.h"
#include "device/models.h"
#include "generic/main_window_state.h"

namespace qsx::dialogs::ports {

namespace {

// Every unit spans 64 consecutive port indexes, whatever its model's own port count.
constexpr int kPortsPerUnit = 64;
constexpr int kMostUnits = 12;
constexpr char kStandaloneModel[] = "QSX-5020";
constexpr char kNoUnit[] = "NOT_EXIST";

}  // namespace

// Example: index 70 gives unit (69 / 64) + 1 = 2 and port (69 % 64) + 1 = 6; index 64 gives unit
// 1, port 64.
UnitPort SplitPortIndex(long long index) {
    if (index < 1)
        return {};
    return {static_cast<int>((index - 1) / kPortsPerUnit + 1),
            static_cast<int>((index - 1) % kPortsPerUnit + 1)};
}

// The inverse of SplitPortIndex, with no range check: unit 2, port 6 gives 6 + 128 - 64 = 70, and
// the -1, -1 of two non-numeric edits gives -129.
long long JoinPortIndex(int unit, int port) {
    return port + static_cast<long long>(unit) * kPortsPerUnit - kPortsPerUnit;
}

std::optional<int> IntegerOf(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

DialogUnits DialogUnits::FromStack() {
    DialogUnits units;
    const auto& state = generic::AppState();
    // Stand-alone, the only record is unit 1 with the port count of the fixed model.
    if (!state.stacking()) {
        units.standalone_ = true;
        units.records_.push_back({1, kStandaloneModel, device::PortsOfModel(kStandaloneModel)});
        return units;
    }
    // Records keep the order of the main window's list, so first() is the first existing unit
    // listed; rows marked with kNoUnit are skipped.
    for (const auto& row : state.units)
        if (row.model != kNoUnit)
            units.records_.push_back({row.unit, row.model, device::PortsOfModel(row.model)});
    return units;
}

QString DialogUnits::listed() const {
    QStringList units;
    for (const Record& r : records_)
        units << QString::number(r.unit);
    return units.join(", ");
}

const DialogUnits::Record* DialogUnits::find(int unit) const {
    for (const Record& r : records_)
        if (r.unit == unit)
            return &r;
    return nullptr;
}

bool DialogUnits::valid(int unit, int port) const {
    if (unit < 1 || unit > kMostUnits)
        return false;
    const Record* r = find(unit);
    return r && port >= 1 && port <= r->ports;
}

PortEdits::PortEdits(QLineEdit* unit, QLineEdit* port) : unit_(unit), port_(port) {}

void PortEdits::digitsOnly(NxEditConstraint& guard) {
    guard.Attach("%u{l2}", unit_);
    guard.Attach("%u{l2}", port_);
}

namespace {

// Read-only, and looking it: the window's colour behind the text, and no stop for the Tab key.
void showOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

}  // namespace

void PortEdits::followUnits(const DialogUnits& units) {
    fixedUnit_ = units.standalone();
    firstUnit_ = units.first();
    if (fixedUnit_)
        showOnly(unit_);
    else
        unit_->setToolTip(QString("Units: %1").arg(units.listed()));
    // clear runs after firstUnit_ is set, so the unit edit starts at the new first unit.
    clear();
}

void PortEdits::readOnly() {
    showOnly(unit_);
    showOnly(port_);
}

void PortEdits::show(const QString& indexText) {
    bool ok = false;
    const long long index = indexText.trimmed().toLongLong(&ok);
    if (!ok) {
        clear();
        return;
    }
    const UnitPort p = SplitPortIndex(index);
    int unit = p.unit;
    // Stand-alone always unit 1; a stack that holds no port starts at its first unit.
    if (fixedUnit_ || (unit < 1 && firstUnit_ > 0))
        unit = firstUnit_;
    unit_->setText(QString::number(unit));
    port_->setText(QString::number(p.port));
}

void PortEdits::clear() {
    unit_->setText(firstUnit_ > 0 ? QString::number(firstUnit_) : QString());
    port_->clear();
}

void PortEdits::settleUnit() {
    if (fixedUnit_)
        unit_->setText("1");
}

int PortEdits::unit() const {
    return IntegerOf(unit_->text()).value_or(-1);
}

int PortEdits::port() const {
    return IntegerOf(port_->text()).value_or(-1);
}

}  // namespace qsx::dialogs::ports
