// A device image: the object instances an agent serves and the declarations that say which of
// them may change, how rows come and go, and which values live.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/value.h"

namespace qsxsim {

struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a SET may write into an object: any value of its type, or only some.
struct Constraint {
    enum Kind { Any, Range, Values, Size } kind = Any;
    long long low = 0, high = 0;  // Range of integers, Size of octet strings
    std::vector<long long> values;
};

struct ColumnDecl {
    u_char type = ASN_INTEGER;
    std::optional<Value> defaultValue;  // none: a new row must be given a value
    bool fromIndex = false;  // a new row carries the first arc of its index (DEFAULT "index")
    Constraint constraint;
    bool readOnly = false;  // a new row carries it, but SET may not write it
};

// Rows of a table that may not share the values of these columns; only rows whose column
// `where` holds `equals` count, when a condition is given.
struct UniqueRule {
    std::vector<oid> columns;
    std::optional<std::pair<oid, long long>> where;
};

struct TableDecl {
    enum Status { Plain, RowStatus, State };
    Oid entry;
    Status status = Plain;
    oid statusColumn = 0;
    long valid = 0, invalid = 0;                                // the State column's two values
    std::optional<std::pair<long long, long long>> indexRange;  // of rows a SET may create
    bool noOverwrite = false;           // VALID creates a row, it never rewrites one that exists
    std::map<oid, ColumnDecl> columns;  // the columns a new row carries
    std::vector<UniqueRule> unique;
    // A new row needs a row of this table whose index its own index begins with.
    std::optional<Oid> parent;
};

struct LiveCounters {
    Oid prefix;
    unsigned long perSecond = 0;
};

struct LiveLeds {
    Oid object;
    size_t firstPortOctet = 0;  // the octets before it are single system LEDs
};

// A port whose LEDs and link change on their own: its two octets in each LED string that shows
// it, and its port index, under which the image's link-down columns hold its link state.
struct LivePort {
    std::vector<std::pair<Oid, size_t>> leds;  // LED string object and the port's status octet
    Oid index;
};

// While a live port's link is down, its instances of the column hold this value.
struct LinkDown {
    Oid column;
    Value value;
};

// A relation the switch keeps between two scalar instances: a SET that would leave
// LEFT OP FACTOR * RIGHT + OFFSET false is refused (inconsistentValue).
struct Requirement {
    enum Op { Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
    Oid left;
    Op op = LessEqual;
    long long factor = 1;
    Oid right;
    long long offset = 0;
};

// A row the switch never lets go: destroying it is refused (inconsistentValue).
struct KeptRow {
    Oid entry;
    Oid index;
};

struct HugeTable {
    Oid entry;
    size_t rows = 0;
};

struct Image {
    std::map<Oid, Value> objects;
    std::vector<std::pair<Oid, Constraint>> writable;
    std::vector<TableDecl> tables;
    std::vector<Oid> uptime;
    std::map<Oid, int> statistics;  // instances that answer one of net-snmp's statistics
    std::vector<LiveCounters> counters;
    std::vector<LiveLeds> leds;
    std::vector<LiveLeds> stackLeds;  // the LED strings the stack line serves
    std::vector<LivePort> livePorts;
    std::vector<LinkDown> linkDown;
    std::optional<HugeTable> hugeTable;
    std::vector<Requirement> requirements;
    std::vector<KeptRow> keptRows;
};

struct Model;

// Reads an image file; throws ImageError naming the file and line of the first fault. Models,
// when given, replace the units of the image's stack or standalone line.
Image loadImage(const std::string& path, const std::vector<const Model*>& models = {});
Image parseImage(const std::string& text, const std::string& source,
                 const std::vector<const Model*>& models = {});

// Changes kept across restarts: a value for each written or created instance, none for each
// removed one.
using StateChanges = std::map<Oid, std::optional<Value>>;
StateChanges loadState(const std::string& path);
// Writes beside the file and renames it over, so a crash leaves the old or the new state.
void writeState(const std::string& path, const StateChanges& changes);
// Every instance as "OID VALUE", a line each in OID order, replaced whole (--state-dump).
void dumpInstances(const std::string& path, const std::map<Oid, Value>& instances);

}  // namespace qsxsim
