// One write as the change journal keeps it: who wrote what to which switch from which window,
// what each object held before, what was sent and what the switch holds afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "snmp/write_roles.h"

namespace qsx::snmp {

// How one varbind of a write ended.
enum class WriteOutcome {
    Sent,         // the switch took the write; nothing was read back (a secret)
    Refused,      // the switch refused the write (the record's error says why)
    Verified,     // reads back as sent, a row status in its settled form
    Differs,      // the switch took the write but holds another value
    NotReadable,  // the switch took the write; reading it back failed
    Command,      // the switch acts on the value and resets it: not compared
    Unknown,      // the write timed out: it may have landed
};

const char* OutcomeName(WriteOutcome outcome);
bool OutcomeFromName(const std::string& name, WriteOutcome& outcome);

// A value as the switch held it or as it was sent.
struct HeldValue {
    enum State { Unread, Held, Absent, Secret };
    State state = Unread;
    std::string raw;    // the syntax's text form of the value on the wire (no option names)
    std::string shown;  // the form the window shows (option names), when it is not raw

    static HeldValue Of(std::string raw, std::string shown);
    // What a person reads: the shown form, or "(absent)", "(not read)", "(secret)".
    std::string Text() const;
    bool operator==(const HeldValue&) const = default;
};

struct WrittenValue {
    std::string oid;  // the instance written
    std::string label;
    std::string keys;  // the row's keys as "Label=value, ...", empty for scalars
    uint32_t syntax = 0;
    WriteRole role = WriteRole::Value;
    // A row status or state column: the raw values that create and remove a row.
    std::string create, remove;
    HeldValue before, sent, after;
    WriteOutcome outcome = WriteOutcome::Sent;
};

// A column of a row the write removes, read just before so that the row can be made again.
struct RowColumn {
    std::string oid;
    std::string label;
    uint32_t syntax = 0;
    HeldValue before;
};

struct ChangeRecord {
    std::string id;
    std::string time;      // local time, ISO 8601 with its offset
    std::string user;      // the login name of the person at the module
    std::string security;  // the SNMPv3 user, or "community"
    std::string agent;
    uint16_t port = 0;
    std::string window;    // the caption of the window that wrote
    std::string undoes;    // the id of the record this write undoes
    std::string resolves;  // the id of a timed-out write whose fate this record tells
    std::string error;     // why the switch refused the write, or the time-out
    std::vector<WrittenValue> values;
    std::vector<RowColumn> row;  // the removed row's other columns
    bool rowComplete = false;    // row holds every writable column of the removed row

    // Whether any value differs from what was sent.
    bool Differs() const;
};

// The record as one line of JSON (no newline). Secrets appear as "(secret)" only.
std::string ToJsonLine(const ChangeRecord& record);
bool FromJsonLine(const std::string& line, ChangeRecord& record);

// "The switch accepted the write but holds 'X' for Label", one a differing value.
std::vector<std::string> DiscrepancyTexts(const ChangeRecord& record);

}  // namespace qsx::snmp
