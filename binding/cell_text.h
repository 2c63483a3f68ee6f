// What a list-view cell shows for a value text and how two cells of a column are ordered. The
// column's kind comes from the syntax of the variable it shows: numbers order by value, addresses
// and object identifiers arc by arc, port lists read as per-unit port ranges.
#pragma once

#include <QString>
#include <cstdint>

namespace qsx::binding {

enum class ColumnKind : uint8_t {
    Text,       // as read; digit runs order by value ("port 9" before "port 10")
    Number,     // a signed or unsigned decimal
    Address,    // dotted numbers: IP addresses, object identifiers
    TimeTicks,  // "1 day 0:00:00.01", ordered by the time
    Hex,        // octets in hexadecimal: MAC addresses, octet strings
    PortList,   // one bit per port, 64 ports a unit; shown as "1:1-24, 2:1-8"
    BridgeId,   // a bridge's or port's identifier: "32768.00-1B-21-0A-10-01", "128.1"
    Secret,     // shown masked, never searched or ordered
};

// The mark (in a descriptor's first reserved text) of octets that identify a spanning tree
// bridge or port: a table shows them as a BridgeId column.
inline constexpr char kBridgeIdConvention[] = "BridgeId";

// The marker a table walk leaves in a column that has no value in the row.
bool IsNotDone(const QString& value);

// The text a cell of the kind shows for the value.
QString ShownText(ColumnKind kind, const QString& value);

// The ports of a port list in hexadecimal: unit by unit, ranges of neighbouring ports
// ("1:1-24, 2:1-8"); "" when no port is in the list.
QString PortRanges(const QString& hex);
// The octets of a port list, eight (one unit) to a line, for a tool tip (of a bridge
// identifier too).
QString PortListOctets(const QString& hex);

// Octets in hexadecimal read as an identifier: eight as a bridge's, the priority (the first two,
// big-endian) and the MAC address ("32768.00-1B-21-0A-10-01"); two as a port's, the priority
// (the top four bits, times 16) and the port number ("128.1"); others as dashed octets.
QString BridgeIdText(const QString& hex);

// Negative, zero or positive as a orders before, with or after b in a column of the kind. A
// cell without a value orders first.
int CompareCells(ColumnKind kind, const QString& a, const QString& b);

// Whether the text is a decimal number ("-5", "42", "0.5").
bool IsNumberText(const QString& text);

}  // namespace qsx::binding
