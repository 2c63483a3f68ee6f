/*
 * Converts a change record to one line of JSON and back, turning outcomes and roles into their
 * names along the way. ToJsonLine always writes the fixed members and writes optional ones only
 * when they are non-empty. FromJsonLine starts from an empty record and fails on an unparsable
 * line, a missing id or an outcome name not in the table. Secret values turn into a marker both
 * when written and when read, so no secret text goes through a round trip. Differs and
 * DiscrepancyTexts only read the outcomes.
 */
#include "snmp/change_record.h"

#include "snmp/json_text.h"

namespace qsx::snmp {

namespace {

struct NamedOutcome {
    WriteOutcome outcome;
    const char* name;
};

// One table serves both directions, so each name must be distinct. A line whose outcome name is
// missing from the table makes FromJsonLine fail.
constexpr NamedOutcome kOutcomes[] = {
    {WriteOutcome::Sent, "sent"},
    {WriteOutcome::Refused, "refused"},
    {WriteOutcome::Verified, "verified"},
    {WriteOutcome::Differs, "differs"},
    {WriteOutcome::NotReadable, "not readable"},
    {WriteOutcome::Command, "command"},
    {WriteOutcome::Unknown, "unknown"},
};

constexpr char kSecret[] = "(secret)";

const char* roleName(WriteRole role) {
    return role == WriteRole::Secret ? "secret" : role == WriteRole::Command ? "command" : "value";
}

// Any other name, including an empty or missing role, reads back as Value. roleName likewise
// writes every role but Secret and Command as "value".
WriteRole roleFrom(const std::string& name) {
    return name == "secret"    ? WriteRole::Secret
           : name == "command" ? WriteRole::Command
                               : WriteRole::Value;
}

// A held value as a member: a text, null when absent, "(secret)", or nothing when unread.
void putValue(std::string& out, const char* name, const HeldValue& v) {
    // Leaving the member out is what lets valueFrom read Unread back: it finds no member and
    // returns the default state. An Absent value is written as null, which reads back as Absent.
    if (v.state == HeldValue::Unread)
        return;
    out += ",\"";
    out += name;
    out += "\":";
    if (v.state == HeldValue::Absent) {
        out += "null";
        return;
    }
    if (v.state == HeldValue::Secret) {
        out += JsonQuoted(kSecret);
        return;
    }
    out += JsonQuoted(v.raw);
    // A raw "1" shown as "enabled" gives ,"before":"1","beforeShown":"enabled". A shown form equal
    // to raw is not written at all.
    if (!v.shown.empty() && v.shown != v.raw)
        out += ",\"" + std::string(name) + "Shown\":" + JsonQuoted(v.shown);
}

HeldValue valueFrom(const JsonValue& o, const std::string& name, bool secret) {
    HeldValue v;
    if (!o.Has(name))
        return v;
    // Any present member becomes Secret without its text being read, so the marker never ends up
    // in raw.
    if (secret) {
        v.state = HeldValue::Secret;
        return v;
    }
    const JsonValue& j = o[name];
    if (j.type == JsonValue::Null) {
        v.state = HeldValue::Absent;
        return v;
    }
    v.state = HeldValue::Held;
    v.raw = j.Text();
    v.shown = o[name + "Shown"].Text();
    return v;
}

// With always set, an empty text is still written as "", so the fixed members are present on every
// line. The others drop out when empty.
void putText(std::string& out, const char* name, const std::string& text, bool always = false) {
    if (text.empty() && !always)
        return;
    out += ",\"";
    out += name;
    out += "\":" + JsonQuoted(text);
}

}  // namespace

const char* OutcomeName(WriteOutcome outcome) {
    for (const auto& o : kOutcomes)
        if (o.outcome == outcome)
            return o.name;
    // An outcome missing from the table is named "sent".
    return "sent";
}

bool OutcomeFromName(const std::string& name, WriteOutcome& outcome) {
    for (const auto& o : kOutcomes)
        if (name == o.name) {
            outcome = o.outcome;
            return true;
        }
    return false;
}

// Dropping a shown form equal to raw makes Text fall back to raw and keeps putValue from writing a
// Shown member. It also makes two such values compare equal.
HeldValue HeldValue::Of(std::string raw, std::string shown) {
    HeldValue v;
    v.state = Held;
    v.raw = std::move(raw);
    // Only a shown form of its own is kept.
    if (shown != v.raw)
        v.shown = std::move(shown);
    return v;
}

std::string HeldValue::Text() const {
    switch (state) {
        case Held:
            return shown.empty() ? raw : shown;
        case Absent:
            return "(absent)";
        case Secret:
            return kSecret;
        case Unread:
            break;
    }
    return "(not read)";
}

// Returns false for a record with no values.
bool ChangeRecord::Differs() const {
    for (const WrittenValue& v : values)
        if (v.outcome == WriteOutcome::Differs)
            return true;
    return false;
}

std::string ToJsonLine(const ChangeRecord& r) {
    std::string out = "{\"id\":" + JsonQuoted(r.id);
    putText(out, "time", r.time, true);
    putText(out, "user", r.user, true);
    putText(out, "security", r.security, true);
    putText(out, "agent", r.agent, true);
    out += ",\"port\":" + std::to_string(r.port);
    putText(out, "window", r.window, true);
    putText(out, "undoes", r.undoes);
    putText(out, "resolves", r.resolves);
    putText(out, "error", r.error);
    out += ",\"values\":[";
    for (size_t k = 0; k < r.values.size(); ++k) {
        const WrittenValue& v = r.values[k];
        const bool secret = v.role == WriteRole::Secret;
        out += k ? ",{" : "{";
        out += "\"oid\":" + JsonQuoted(v.oid);
        putText(out, "label", v.label, true);
        putText(out, "keys", v.keys);
        out += ",\"syntax\":" + std::to_string(v.syntax);
        putText(out, "role", roleName(v.role), true);
        putText(out, "create", v.create);
        putText(out, "remove", v.remove);
        // These are copies, so the caller's record keeps its values. An Unread value stays Unread
        // and is still left out of the line.
        HeldValue before = v.before, sent = v.sent, after = v.after;
        // A secret never leaves the module, whatever a caller put in its values.
        for (HeldValue* h : {&before, &sent, &after})
            if (secret && h->state != HeldValue::Unread)
                *h = HeldValue{HeldValue::Secret, {}, {}};
        putValue(out, "before", before);
        putValue(out, "sent", sent);
        putValue(out, "after", after);
        out += ",\"outcome\":" + JsonQuoted(OutcomeName(v.outcome)) + "}";
    }
    out += "]";
    // row and rowComplete are written only for a write that removed a row.
    if (!r.row.empty()) {
        out += ",\"row\":[";
        for (size_t k = 0; k < r.row.size(); ++k) {
            const RowColumn& c = r.row[k];
            out += k ? ",{" : "{";
            out += "\"oid\":" + JsonQuoted(c.oid);
            putText(out, "label", c.label, true);
            out += ",\"syntax\":" + std::to_string(c.syntax);
            putValue(out, "before", c.before);
            out += "}";
        }
        out += "]";
        out += std::string(",\"rowComplete\":") + (r.rowComplete ? "true" : "false");
    }
    return out + "}";
}

bool FromJsonLine(const std::string& line, ChangeRecord& r) {
    JsonValue j;
    // A line without a non-empty id is rejected before anything is assigned to r.
    if (!ParseJson(line, j) || j.type != JsonValue::Object || j["id"].Text().empty())
        return false;
    // Resetting gives every member missing from the line its default. A later return false leaves
    // r holding what was read up to that value.
    r = ChangeRecord();
    r.id = j["id"].Text();
    r.time = j["time"].Text();
    r.user = j["user"].Text();
    r.security = j["security"].Text();
    r.agent = j["agent"].Text();
    r.port = static_cast<uint16_t>(j["port"].number);
    r.window = j["window"].Text();
    r.undoes = j["undoes"].Text();
    r.resolves = j["resolves"].Text();
    r.error = j["error"].Text();
    for (const JsonValue& o : j["values"].items) {
        WrittenValue v;
        v.oid = o["oid"].Text();
        v.label = o["label"].Text();
        v.keys = o["keys"].Text();
        v.syntax = static_cast<uint32_t>(o["syntax"].number);
        v.role = roleFrom(o["role"].Text());
        v.create = o["create"].Text();
        v.remove = o["remove"].Text();
        // The role is read before the values because it decides whether they are read as secrets.
        const bool secret = v.role == WriteRole::Secret;
        v.before = valueFrom(o, "before", secret);
        v.sent = valueFrom(o, "sent", secret);
        v.after = valueFrom(o, "after", secret);
        if (!OutcomeFromName(o["outcome"].Text(), v.outcome))
            return false;
        r.values.push_back(std::move(v));
    }
    for (const JsonValue& o : j["row"].items) {
        RowColumn c;
        c.oid = o["oid"].Text();
        c.label = o["label"].Text();
        c.syntax = static_cast<uint32_t>(o["syntax"].number);
        c.before = valueFrom(o, "before", false);
        r.row.push_back(std::move(c));
    }
    r.rowComplete = j["rowComplete"].boolean;
    return true;
}

std::vector<std::string> DiscrepancyTexts(const ChangeRecord& r) {
    std::vector<std::string> texts;
    // Each differing value gives one text, named by its label or by its oid when the label is
    // empty. after.Text() supplies "(absent)" or "(not read)" when nothing was held.
    for (const WrittenValue& v : r.values)
        if (v.outcome == WriteOutcome::Differs)
            texts.push_back("The switch accepted the write but holds '" + v.after.Text() +
                            "' for " + (v.label.empty() ? v.oid : v.label));
    return texts;
}

}  // namespace qsx::snmp
