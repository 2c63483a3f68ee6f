/*
 * Takes back a journaled write. UndoChange refuses records it cannot reverse, then reads the
 * written instances through a TypedRequest so that absent instances are told apart from values. It
 * compares each with what the write left, and only when all match does it build the values to
 * restore and send them in one SET, tagged with the record's id. Row-status columns are handled
 * apart: a made row is removed, and a removed row is made again with its journaled columns.
 * FindChange fetches the record by id from the journal.
 */
#include "snmp/undo.h"

#include <cstdlib>
#include <memory>

#include "snmp/change_journal.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "snmp/typed_request.h"

namespace qsx::snmp {

namespace {

// One instance to read back. The descriptor table points into these strings, so they must outlive
// the read.
struct Instance {
    std::string oid, label;
    uint32_t syntax = 0;
};

// The values the instances hold now, options aside.
std::vector<HeldValue> readNow(const ChangeRecord& record, const std::vector<Instance>& instances) {
    std::vector<HeldValue> now(instances.size());
    // With no instances no request is sent, and the result is empty.
    if (instances.empty())
        return now;
    TypedRequest reader;
    reader.device.address = record.agent;
    reader.device.port = record.port;
    std::vector<NxSNMPVarDesc> table;
    for (const Instance& i : instances)
        table.push_back({i.oid.c_str(), i.label.c_str(), i.syntax, acc_readonly});
    table.push_back({});
    reader.varList = NxSNMPVarList(table.data(), MVT_SV, 0);
    reader.Get(true);
    for (size_t k = 0; k < instances.size(); ++k) {
        // An index the reply never decoded counts as asnNull, so it is taken as a held value, not
        // as absent.
        const uint8_t type = k < reader.types.size() ? reader.types[k] : uint8_t{asnNull};
        if (type == asnNoSuchInstance || type == asnNoSuchObject || type == asnEndOfMibView)
            now[k].state = HeldValue::Absent;
        else
            now[k] = HeldValue::Of(reader.varList.Item(static_cast<int>(k)).value, "");
    }
    return now;
}

std::string nameOf(const WrittenValue& v) {
    return v.label.empty() ? v.oid : v.label;
}

bool sameHeld(const HeldValue& a, const HeldValue& b) {
    if (a.state != b.state)
        return false;
    // Two values are equal when both are in the same non-held state (e.g. both Absent), or when
    // both are held with the same raw text.
    return a.state != HeldValue::Held || a.raw == b.raw;
}

// What the write left: what was read back, else what was sent.
const HeldValue& leftBy(const WrittenValue& v) {
    return v.after.state == HeldValue::Unread ? v.sent : v.after;
}

bool isRowStatus(const WrittenValue& v) {
    // A value counts as a row status only when the record gives both its create and remove texts.
    return !v.create.empty() && !v.remove.empty();
}

// The row status's option names, so the undo's own check settles it as the write did.
std::unique_ptr<NxOptionList> rowStatusOptions(const WrittenValue& v) {
    // Create "4" with remove "6" selects the RowStatus names. Any other pair becomes a two-entry
    // valid/invalid list: for example, create "1" and remove "2" give {1, valid} and {2, invalid}.
    const bool rowStatus = v.create == "4" && v.remove == "6";
    std::vector<NxOptionDesc> table;
    if (rowStatus)
        table = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
    else
        table = {{std::atoi(v.create.c_str()), "valid"}, {std::atoi(v.remove.c_str()), "invalid"}};
    table.push_back({});
    return std::make_unique<NxOptionList>(table.data());
}

}  // namespace

bool FindChange(const std::string& journalPath, const std::string& id, ChangeRecord& record) {
    // The first record with a matching id wins; it is moved out of the freshly read journal.
    for (ChangeRecord& r : ReadChangeJournal(journalPath))
        if (r.id == id) {
            record = std::move(r);
            return true;
        }
    return false;
}

UndoResult UndoChange(const ChangeRecord& record, const std::string& caption) {
    UndoResult result;
    auto refuse = [&](std::string why) {
        result.refusal = std::move(why);
        return result;
    };
    if (!record.resolves.empty())
        return refuse("This record tells what became of an earlier write: undo that one");
    std::vector<const WrittenValue*> values;
    for (const WrittenValue& v : record.values) {
        // One refused, timed-out or secret value refuses the whole record. Commands are skipped,
        // and only Value entries are restored.
        if (v.outcome == WriteOutcome::Refused)
            return refuse("The switch refused this write: it changed nothing");
        if (v.outcome == WriteOutcome::Unknown)
            return refuse("This write timed out: whether the switch applied it is not known");
        if (v.role == WriteRole::Secret)
            return refuse(nameOf(v) +
                          " is a secret, and the journal keeps no secret to write back");
        if (v.role == WriteRole::Value)
            values.push_back(&v);
    }
    if (values.empty())
        return refuse("This write holds only commands, which cannot be taken back");

    // The switch must still hold what the write left.
    std::vector<Instance> instances;
    for (const WrittenValue* v : values)
        instances.push_back({v->oid, v->label, v->syntax});
    // now[k] belongs to values[k] because instances were built in the same order.
    const std::vector<HeldValue> now = readNow(record, instances);
    std::string changed;
    for (size_t k = 0; k < values.size(); ++k) {
        const HeldValue& left = leftBy(*values[k]);
        if (sameHeld(now[k], left))
            continue;
        // Every mismatch is listed, joined by "; ", so the refusal names each changed instance.
        changed += (changed.empty() ? "" : "; ") + nameOf(*values[k]) + " now holds '" +
                   now[k].Text() + "', not '" + left.Text() + "'";
    }
    if (!changed.empty())
        return refuse("The switch no longer holds what this write left: " + changed);

    // What goes back: a made row is removed, a removed row made again, values given back.
    struct Back {
        std::string oid, label, value;
        uint32_t syntax;
        const WrittenValue* rowStatus = nullptr;
    };
    std::vector<Back> back;
    const WrittenValue* made = nullptr;
    const WrittenValue* removed = nullptr;
    for (const WrittenValue* v : values) {
        if (!isRowStatus(*v))
            continue;
        // A row status that did not exist before marks a made row. One whose sent value equals its
        // remove text marks a removed row.
        if (v->before.state == HeldValue::Absent)
            made = v;
        else if (v->sent.state == HeldValue::Held && v->sent.raw == v->remove)
            removed = v;
    }
    if (made) {
        // For a made row, only the removal is written; the row's other written values are not
        // sent.
        back.push_back({made->oid, made->label, made->remove, made->syntax, made});
    } else {
        if (removed) {
            if (!record.rowComplete)
                return refuse(
                    "The journal does not hold every column of the removed row "
                    "(a secret, or a column that could not be read): it cannot be "
                    "made again");
            back.push_back(
                {removed->oid, removed->label, removed->create, removed->syntax, removed});
            // The columns of the row being made again go in the same SET, after its row status,
            // carrying their values from before the write.
            for (const RowColumn& c : record.row)
                back.push_back({c.oid, c.label, c.before.raw, c.syntax});
        }
        for (const WrittenValue* v : values) {
            // This value is already queued with its create text.
            if (v == removed)
                continue;
            // A value with no known earlier state cannot be restored, so the whole undo is
            // refused.
            if (v->before.state == HeldValue::Unread)
                return refuse(nameOf(*v) + " was not read before the write");
            if (v->before.state == HeldValue::Absent)
                return refuse(nameOf(*v) + " did not exist before the write");
            back.push_back({v->oid, v->label, v->before.raw, v->syntax});
        }
    }

    NxSNMPRequest writer;
    writer.device.address = record.agent;
    writer.device.port = record.port;
    writer.writeCaption = caption;
    writer.undoes = record.id;
    std::vector<NxSNMPVarDesc> table;
    for (const Back& b : back)
        table.push_back({b.oid.c_str(), b.label.c_str(), b.syntax, acc_readwrite});
    table.push_back({});
    writer.varList = NxSNMPVarList(table.data(), MVT_SV, 0);
    std::vector<std::unique_ptr<NxOptionList>> options;
    // Item k matches back[k] because the descriptor table was built in the same order.
    for (size_t k = 0; k < back.size(); ++k) {
        NxSNMPVariable& item = writer.varList.Item(static_cast<int>(k));
        item.value = back[k].value;
        if (back[k].rowStatus) {
            // The option lists are held in options so they stay alive until Set has run.
            options.push_back(rowStatusOptions(*back[k].rowStatus));
            item.options = options.back().get();
            item.value = item.options->ValueToText(back[k].value);
        }
    }
    writer.Set();
    // done is set only after Set returns; failures of the exchange are thrown before this point.
    result.done = true;
    if (writer.LastWrite())
        result.written = *writer.LastWrite();
    return result;
}

}  // namespace qsx::snmp
