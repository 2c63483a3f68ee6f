// A port as the port dialogs name it: a unit and a port number, which the switch knows as one
// port index, (unit - 1) * 64 + port. The dialog's own list of the units that exist, and the
// pair of edits ("Unit : ", "Port : ") that shows one port index.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class NxEditConstraint;
class QLineEdit;

namespace qsx::dialogs::ports {

struct UnitPort {
    int unit = 0;
    int port = 0;
};

// The unit and port of a port index; 0 and 0 for an index below 1.
UnitPort SplitPortIndex(long long index);
long long JoinPortIndex(int unit, int port);

// The units a dialog checks a port against: stand-alone the one QSX-5020, stacking every unit
// of the main window's unit list that exists, each with the port count of its model.
class DialogUnits {
public:
    struct Record {
        int unit;
        std::string model;
        int ports;
    };

    static DialogUnits FromStack();

    bool empty() const { return records_.empty(); }
    // The record of the unit, or nullptr.
    const Record* find(int unit) const;
    // The unit is 1 to 12 and has a record, and the port is 1 to the unit's port count.
    bool valid(int unit, int port) const;

private:
    std::vector<Record> records_;
};

// The unit and port edits of one port index.
class PortEdits {
public:
    PortEdits() = default;
    PortEdits(QLineEdit* unit, QLineEdit* port);

    // Only the digits 0 to 9 (and the editing keys) get into the edits; anything else is
    // dropped with a beep.
    void digitsOnly(NxEditConstraint& guard);
    // Every new port of the dialog lies on unit 1: the unit edit is read-only, shows 1 for a
    // new entry and takes 1 where the switch held no port; a port the switch holds keeps its
    // unit, so a write never moves it to another unit behind the user's back.
    void fixUnit();
    // Both edits only show (a port the dialog does not change).
    void readOnly();
    // Shows the split of the value read (a text that is no number empties both).
    void show(const QString& indexText);
    // Both empty, as for a new entry (a fixed unit shows 1).
    void clear();
    // Before a write: a fixed unit that holds no unit takes 1.
    void settleUnit();

    // The texts as integers; -1 for a text that is no number.
    int unit() const;
    int port() const;
    long long joined() const { return JoinPortIndex(unit(), port()); }

    QLineEdit* unitEdit() const { return unit_; }
    QLineEdit* portEdit() const { return port_; }

private:
    QLineEdit* unit_ = nullptr;
    QLineEdit* port_ = nullptr;
    bool fixedUnit_ = false;
};

// A text as an integer, none when it is no number.
std::optional<int> IntegerOf(const QString& text);

}  // namespace qsx::dialogs::ports
