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
    bool standalone() const { return standalone_; }
    // The first unit that exists; 0 when none does.
    int first() const { return records_.empty() ? 0 : records_.front().unit; }
    // The units that exist, as "1, 2, 4".
    QString listed() const;
    // The record of the unit, or nullptr.
    const Record* find(int unit) const;
    // The unit is 1 to 12 and has a record, and the port is 1 to the unit's port count.
    bool valid(int unit, int port) const;

private:
    std::vector<Record> records_;
    bool standalone_ = false;
};

// The unit and port edits of one port index.
class PortEdits {
public:
    PortEdits() = default;
    PortEdits(QLineEdit* unit, QLineEdit* port);

    // Only the digits 0 to 9 (and the editing keys) get into the edits; anything else is
    // dropped with a beep.
    void digitsOnly(NxEditConstraint& guard);
    // The unit follows the dialog's units. Stand-alone there is only unit 1: the unit edit
    // shows 1 whatever the switch held, and the user cannot change it. On a stack the user
    // chooses among the units that exist; a port read starts at its own unit, so a write never
    // moves it to another unit behind the user's back, and a new port starts at the first unit.
    void followUnits(const DialogUnits& units);
    // Both edits only show (a port the dialog does not change).
    void readOnly();
    // Shows the split of the value read (a text that is no number empties both).
    void show(const QString& indexText);
    // As for a new entry: the port empty, the unit at the first unit.
    void clear();
    // Before a write: stand-alone, the unit is 1.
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
    bool fixedUnit_ = false;  // stand-alone: always unit 1
    int firstUnit_ = 0;       // where a new port starts; 0: the unit edit starts empty
};

// A text as an integer, none when it is no number.
std::optional<int> IntegerOf(const QString& text);

}  // namespace qsx::dialogs::ports
