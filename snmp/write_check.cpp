/*
 * Checks whether a write took effect. The constructor records each written binding, queues a
 * before-query for plain values and, when a binding removes a row, also queues the row's other
 * writable columns. TakeBefore takes that answer, fills the before values and builds the
 * after-query for the same values; TakeAfter then reads the after answer and judges each value,
 * while Refused and TimedOut set outcomes directly instead. Row status writes are judged by the
 * state the row settles in rather than by equal values.
 */
#include "snmp/write_check.h"

#include <algorithm>
#include <cctype>

#include "snmp/option_list.h"
#include "snmp/status_table.h"
#include "snmp/value_codec.h"

namespace qsx::snmp {

namespace {

// Compared with the request status together with the binding's 1-based error index.
constexpr int kNoSuchName = 2;  // the SNMPv1 agent's error for an instance it does not have

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The item is a copy, so decoding and clearing options leave the list untouched; a decode that
// throws gives an empty text.
std::string decoded(NxSNMPVariable item, const NxSNMPVarBind& vb, bool withOptions) {
    if (!withOptions)
        item.options = nullptr;
    try {
        DecodeItemValue(item, vb);
    } catch (const std::exception&) {
        return {};
    }
    return item.value;
}

bool isAbsent(const NxSNMPVarBind& vb) {
    // NULL is not counted: only the SNMPv2 exception types mean the instance is gone.
    return vb.type == asnNoSuchInstance || vb.type == asnNoSuchObject || vb.type == asnEndOfMibView;
}

std::string optionText(const NxSNMPVariable& item, const std::string& raw) {
    // Lower-cased so the comparisons with kSettlings ignore case; empty when the item has no
    // option list.
    return item.options ? lower(item.options->ValueToText(raw)) : std::string();
}

// What a row status reads once the switch has acted on the value written: the texts of the
// states it settles in, or none for a removed row.
struct Settling {
    const char* sent;
    const char* settled[2];
};

// Example: a sent createAndWait is verified when the row then reads notInService or notReady;
// destroy and invalid are verified only when the row is gone.
constexpr Settling kSettlings[] = {
    {"createandgo", {"active", nullptr}},
    {"createandwait", {"notinservice", "notready"}},
    {"createrequest", {"undercreation", "valid"}},
    {"destroy", {nullptr, nullptr}},
    {"invalid", {nullptr, nullptr}},
};

// The same by number, for an object whose option list the writer does not know (RowStatus).
constexpr struct {
    const char* sent;
    const char* settled[2];
} kRowStatusNumbers[] = {
    {"4", {"1", nullptr}},
    {"5", {"2", "3"}},
    {"6", {nullptr, nullptr}},
};

}  // namespace

bool RowStatusValues(const NxSNMPVariable& item, std::string& create, std::string& remove) {
    // Values are matched by lower-cased option text, and a duplicate text keeps its last match. If
    // either of createAndGo and destroy is missing, both are cleared and valid and invalid are
    // tried; the result is true only when both values of one pair are found.
    create.clear();
    remove.clear();
    if (!item.options)
        return false;
    const NxOptionList& o = *item.options;
    for (int k = 0; k < o.Count(); ++k) {
        const std::string text = lower(o.Item(k).text);
        if (text == "createandgo")
            create = o.Item(k).value;
        else if (text == "destroy")
            remove = o.Item(k).value;
    }
    if (create.empty() || remove.empty()) {
        create.clear();
        remove.clear();
        for (int k = 0; k < o.Count(); ++k) {
            const std::string text = lower(o.Item(k).text);
            if (text == "valid")
                create = o.Item(k).value;
            else if (text == "invalid")
                remove = o.Item(k).value;
        }
    }
    return !create.empty() && !remove.empty();
}

WriteCheck::WriteCheck(const NxSNMPVarList& list, const std::vector<int>& written,
                       const std::vector<NxSNMPVarBind>& pdu) {
    const bool table = list.IsTable();
    std::string keys;
    // For tables, "label=value" of each key column joined by ", ", stored with every written
    // value.
    for (int i = 0; table && i < list.keyCount && i < list.Count(); ++i) {
        if (i)
            keys += ", ";
        keys += list.Item(i).label + "=" + list.Item(i).value;
    }
    std::string rowSuffix;  // the instance arcs after a table column's OID
    // pdu[k] is the binding of list item written[k]; pairing stops at the shorter vector.
    for (size_t k = 0; k < pdu.size() && k < written.size(); ++k) {
        const NxSNMPVariable& item = list.Item(written[k]);
        // An index of -1 means no slot in a query, which Read turns into a default value.
        Entry e{item, -1, -1};
        WrittenValue v;
        v.oid = pdu[k].oid;
        v.label = item.label;
        v.keys = keys;
        v.syntax = item.syntax;
        v.role = RoleOf(v.oid);
        RowStatusValues(item, v.create, v.remove);
        // A secret value is neither decoded nor queried.
        if (v.role == WriteRole::Secret) {
            v.before.state = v.sent.state = HeldValue::Secret;
        } else {
            v.sent = Held(item, pdu[k]);
            if (v.role == WriteRole::Value) {
                e.before = static_cast<int>(beforeQuery_.size());
                NxSNMPVarBind q;
                q.oid = v.oid;
                beforeQuery_.push_back(q);
            }
        }
        // Sending the option list's remove value marks the whole write as removing a row.
        if (!v.remove.empty() && v.sent.state == HeldValue::Held && v.sent.raw == v.remove)
            removesRow_ = true;
        // The instance part of the written OID, e.g. item "1.3.6.1.2.1.2.2.1.7" written as
        // "...7.5" leaves ".5"; the last table binding decides it.
        if (table && v.oid.size() > item.oid.size())
            rowSuffix = v.oid.substr(item.oid.size());
        entries_.push_back(std::move(e));
        record_.values.push_back(std::move(v));
    }
    if (!removesRow_)
        return;
    // A removed row can only be made again with every column it had: read the others now.
    for (int i = table ? list.keyCount : 0; i < list.Count(); ++i) {
        const NxSNMPVariable& item = list.Item(i);
        // Only write-flagged columns that were not themselves written are read; for tables the key
        // columns are skipped.
        if (!(item.access & acc_writeonly) ||
            std::find(written.begin(), written.end(), i) != written.end())
            continue;
        const std::string oid = table ? item.oid + rowSuffix : item.oid;
        const WriteRole role = RoleOf(oid);
        if (role == WriteRole::Secret) {
            // A secret column cannot be read back, so the row can never be complete.
            rowHasSecret_ = true;
            continue;
        }
        if (role == WriteRole::Command)
            continue;
        RowColumn c;
        c.oid = oid;
        c.label = item.label;
        c.syntax = item.syntax;
        record_.row.push_back(c);
        rowItems_.push_back(item);
        // Index of this column's binding in the before-query, read in TakeBefore.
        rowBefore_.push_back(static_cast<int>(beforeQuery_.size()));
        NxSNMPVarBind q;
        q.oid = oid;
        beforeQuery_.push_back(q);
    }
}

HeldValue WriteCheck::Held(const NxSNMPVariable& item, const NxSNMPVarBind& vb) const {
    // Exception types read as absent; any other value is kept both as raw text and as option text.
    if (isAbsent(vb)) {
        HeldValue v;
        v.state = HeldValue::Absent;
        return v;
    }
    return HeldValue::Of(decoded(item, vb, false), decoded(item, vb, true));
}

HeldValue WriteCheck::Read(const NxSNMPVariable& item, int k, int status, int errorIndex,
                           const std::vector<NxSNMPVarBind>& answer) const {
    HeldValue v;
    if (k < 0)
        return v;
    // An SNMPv1 noSuchName whose error index names this binding means the instance does not exist.
    if (status == kNoSuchName && errorIndex == k + 1) {
        v.state = HeldValue::Absent;
        return v;
    }
    // Any other failure or a short answer leaves the default value.
    if (status != statusSuccess || static_cast<size_t>(k) >= answer.size())
        return v;
    return Held(item, answer[static_cast<size_t>(k)]);
}

void WriteCheck::AddProbe(const std::string& oid) {
    // Probes must be added before the before-query is sent; their OCTET STRING answers end up in
    // probed_ as OID and octets.
    probes_.push_back(static_cast<int>(beforeQuery_.size()));
    NxSNMPVarBind q;
    q.oid = oid;
    beforeQuery_.push_back(q);
}

void WriteCheck::TakeBefore(int status, int errorIndex, const std::vector<NxSNMPVarBind>& answer) {
    probed_.clear();
    for (int k : probes_)
        if (status == statusSuccess && static_cast<size_t>(k) < answer.size() &&
            answer[static_cast<size_t>(k)].type == asnOctetString)
            probed_.emplace_back(beforeQuery_[static_cast<size_t>(k)].oid,
                                 answer[static_cast<size_t>(k)].octets);
    for (size_t k = 0; k < entries_.size(); ++k)
        if (record_.values[k].role != WriteRole::Secret)
            record_.values[k].before =
                Read(entries_[k].item, entries_[k].before, status, errorIndex, answer);
    // Starts false when a secret column was skipped, since its value cannot be restored.
    bool complete = !rowHasSecret_;
    for (size_t k = 0; k < record_.row.size(); ++k) {
        record_.row[k].before = Read(rowItems_[k], rowBefore_[k], status, errorIndex, answer);
        complete = complete && record_.row[k].before.state == HeldValue::Held;
    }
    // Only a row-removing write can be complete, and only when every other column was read as
    // Held.
    record_.rowComplete = removesRow_ && complete;
    // The query after reads what the query before read of the values written.
    afterQuery_.clear();
    for (size_t k = 0; k < entries_.size(); ++k) {
        // Secret and command bindings got no before slot, so they are not read again.
        if (entries_[k].before < 0)
            continue;
        entries_[k].after = static_cast<int>(afterQuery_.size());
        NxSNMPVarBind q;
        q.oid = record_.values[k].oid;
        afterQuery_.push_back(q);
    }
}

void WriteCheck::Refused(const std::string& message) {
    // Every value is marked refused, since the whole request failed.
    record_.error = message;
    for (WrittenValue& v : record_.values)
        v.outcome = WriteOutcome::Refused;
}

void WriteCheck::TimedOut(const std::string& message) {
    // After a timeout it is unknown whether the switch applied any value.
    record_.error = message;
    for (WrittenValue& v : record_.values)
        v.outcome = WriteOutcome::Unknown;
}

void WriteCheck::TakeAfter(int status, int errorIndex, const std::vector<NxSNMPVarBind>& answer) {
    for (size_t k = 0; k < entries_.size(); ++k) {
        WrittenValue& v = record_.values[k];
        // Secret and command values are not read back; their outcome depends only on their role.
        if (v.role == WriteRole::Secret) {
            v.outcome = WriteOutcome::Sent;
            continue;
        }
        if (v.role == WriteRole::Command) {
            v.outcome = WriteOutcome::Command;
            continue;
        }
        v.after = Read(entries_[k].item, entries_[k].after, status, errorIndex, answer);
        v.outcome = Judge(entries_[k], v);
    }
}

WriteOutcome WriteCheck::Judge(const Entry& e, const WrittenValue& v) const {
    if (v.after.state == HeldValue::Unread)
        return WriteOutcome::NotReadable;
    const bool absent = v.after.state == HeldValue::Absent;
    // Every column of a row the write removed goes with it.
    if (removesRow_ && absent)
        return WriteOutcome::Verified;
    if (!absent && v.sent.state == HeldValue::Held && v.after.raw == v.sent.raw)
        return WriteOutcome::Verified;
    if (v.sent.state != HeldValue::Held)
        return WriteOutcome::Differs;
    // A settling with no first state means the row must be gone; otherwise the value read must be
    // one of the one or two listed states.
    auto settlesIn = [&](const char* const(&settled)[2], const std::string& after) {
        if (!settled[0])
            return absent;
        return !absent && (after == settled[0] || (settled[1] && after == settled[1]));
    };
    // An item with a known create value is a row status with an option list, judged by its
    // lower-cased option texts; a sent text missing from kSettlings falls through to Differs.
    if (!v.create.empty()) {
        const std::string sent = optionText(e.item, v.sent.raw);
        for (const Settling& s : kSettlings)
            if (sent == s.sent)
                return settlesIn(s.settled, optionText(e.item, v.after.raw))
                           ? WriteOutcome::Verified
                           : WriteOutcome::Differs;
    } else if (!e.item.options && e.item.syntax == syn_integer) {
        // Without options the numeric states are used, e.g. sent "5" and read "3" is verified.
        for (const auto& s : kRowStatusNumbers)
            if (v.sent.raw == s.sent && settlesIn(s.settled, v.after.raw))
                return WriteOutcome::Verified;
    }
    return WriteOutcome::Differs;
}

}  // namespace qsx::snmp
