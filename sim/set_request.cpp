/*
 * Checks a batch of SET writes against a MibStore without changing it and turns them into a list
 * of changes. When a write is refused, the result is an error status and the position of that
 * write instead. Planner checks scalar writes at once and groups row writes by table and index.
 * Each row is then planned through a RowStatus column or a valid/invalid state column. Unique
 * rules and requirements are checked last, against the values as they will be after the change. A
 * failed check throws Refused, which planSet turns into the result.
 */
#include "sim/set_request.h"

#include <set>

namespace qsxsim {

namespace {

// RowStatus values (SNMPv2-TC).
enum : long {
    active = 1,
    notInService = 2,
    notReady = 3,
    createAndGo = 4,
    createAndWait = 5,
    destroy = 6
};

// Thrown out of planning; index is the position of the offending write in the request.
struct Refused {
    int status;
    size_t index;
};

// Bounds are inclusive. Size counts octets: with low 1 and high 8, a 10-octet string gets
// wrongLength. Range reads ASN_INTEGER values as signed and other types through their unsigned
// number. Values compares the signed integer only.
void check(const Value& value, const Constraint& c, size_t index) {
    switch (c.kind) {
        case Constraint::Any:
            return;
        case Constraint::Size: {
            auto size = static_cast<long long>(value.octets.size());
            if (size < c.low || size > c.high)
                throw Refused{SNMP_ERR_WRONGLENGTH, index};
            return;
        }
        case Constraint::Range: {
            long long n =
                value.type == ASN_INTEGER ? value.integer() : static_cast<long long>(value.number);
            if (n < c.low || n > c.high)
                throw Refused{SNMP_ERR_WRONGVALUE, index};
            return;
        }
        case Constraint::Values:
            for (long long v : c.values)
                if (v == value.integer())
                    return;
            throw Refused{SNMP_ERR_WRONGVALUE, index};
    }
}

// The fields are positions in the request's write list, not copies of the writes.
struct RowWrites {
    const TableDecl* table = nullptr;
    Oid index;
    std::optional<size_t> status;  // the write to the status column
    std::vector<size_t> columns;
};

// Example: entry 1.2.1, column 3 and index 7 give 1.2.1.3.7.
Oid instanceName(const TableDecl& t, oid column, const Oid& index) {
    Oid name = t.entry;
    name.push_back(column);
    name.insert(name.end(), index.begin(), index.end());
    return name;
}

class Planner {
public:
    Planner(const MibStore& store, const std::vector<Write>& writes)
        : store_(store), writes_(writes) {}

    std::vector<Change> plan() {
        // Keying by entry and index brings every write to one row into one RowWrites, whatever
        // order the writes come in.
        std::map<std::pair<Oid, Oid>, RowWrites> rows;
        for (size_t i = 0; i < writes_.size(); ++i) {
            const Oid& name = writes_[i].name;
            const TableDecl* t = store_.tableOf(name);
            oid column = t ? name[t->entry.size()] : 0;
            // Only tables with a status column take the row path, and only for their status column
            // or a declared column. Every other name is checked as a scalar.
            if (t && t->status != TableDecl::Plain &&
                (column == t->statusColumn || t->columns.count(column))) {
                Oid index(name.begin() + static_cast<std::ptrdiff_t>(t->entry.size() + 1),
                          name.end());
                checkColumnWrite(*t, column, i);
                RowWrites& row = rows[{t->entry, index}];
                row.table = t;
                row.index = index;
                if (column == t->statusColumn) {
                    // A second status write to the same row in one request is refused.
                    if (row.status)
                        throw Refused{SNMP_ERR_INCONSISTENTVALUE, i};
                    row.status = i;
                } else {
                    row.columns.push_back(i);
                }
                continue;
            }
            // Checks come in this order: a missing instance gets noCreation, a read-only object
            // notWritable, a type mismatch wrongType, and then the constraint is checked.
            const Value* current = store_.find(name);
            if (!current)
                throw Refused{SNMP_ERR_NOCREATION, i};
            auto constraint = store_.writableConstraint(name);
            if (!constraint)
                throw Refused{SNMP_ERR_NOTWRITABLE, i};
            if (writes_[i].value.type != current->type)
                throw Refused{SNMP_ERR_WRONGTYPE, i};
            check(writes_[i].value, *constraint, i);
            changes_.push_back({name, writes_[i].value});
        }
        // Every row is planned before any uniqueness check, so checkUnique sees the rows that
        // every part of the request creates or destroys.
        for (const auto& [key, row] : rows)
            planRow(row);
        for (const auto& [key, row] : rows)
            checkUnique(row);
        checkRequirements();
        return changes_;
    }

private:
    void checkColumnWrite(const TableDecl& t, oid column, size_t i) {
        const Value& value = writes_[i].value;
        // Only the status column's type is checked here; its value is checked in planRowStatus or
        // planState.
        if (column == t.statusColumn) {
            if (value.type != ASN_INTEGER)
                throw Refused{SNMP_ERR_WRONGTYPE, i};
            return;
        }
        const ColumnDecl& decl = t.columns.at(column);
        if (decl.readOnly)
            throw Refused{SNMP_ERR_NOTWRITABLE, i};
        if (value.type != decl.type)
            throw Refused{SNMP_ERR_WRONGTYPE, i};
        check(value, decl.constraint, i);
    }

    long statusValue(const RowWrites& row) const { return writes_[*row.status].value.integer(); }

    void writeColumns(const RowWrites& row) {
        for (size_t i : row.columns)
            changes_.push_back({writes_[i].name, writes_[i].value});
    }

    void setStatus(const RowWrites& row, long value) {
        Value v;
        v.number = static_cast<unsigned long long>(value);
        changes_.push_back({instanceName(*row.table, row.table->statusColumn, row.index), v});
    }

    // True when every column without a default is in the store or among the writes.
    bool complete(const RowWrites& row) const {
        for (const auto& [column, decl] : row.table->columns) {
            Oid name = instanceName(*row.table, column, row.index);
            if (decl.defaultValue || decl.fromIndex || store_.find(name))
                continue;
            bool given = false;
            for (size_t i : row.columns)
                given = given || writes_[i].name == name;
            if (!given)
                return false;
        }
        return true;
    }

    // A row outside the table's index range can never exist.
    void checkIndex(const RowWrites& row, size_t at) const {
        const auto& range = row.table->indexRange;
        if (range &&
            (row.index.size() != 1 || static_cast<long long>(row.index[0]) < range->first ||
             static_cast<long long>(row.index[0]) > range->second))
            throw Refused{SNMP_ERR_NOCREATION, at};
    }

    // A row that hangs under another (an access rule under its mask) needs that row first.
    void checkParent(const RowWrites& row, size_t at) const {
        // Tries each proper leading part of the index, shortest first: index 3.5.9 tries 3 and
        // then 3.5 as rows of the parent table. A single-arc index has no leading part, so it is
        // always refused.
        if (!row.table->parent)
            return;
        for (const auto& t : store_.image().tables) {
            if (t.entry != *row.table->parent)
                continue;
            for (size_t arcs = 1; arcs < row.index.size(); ++arcs) {
                const Oid head(row.index.begin(),
                               row.index.begin() + static_cast<std::ptrdiff_t>(arcs));
                if (!store_.rowInstances(t, head).empty())
                    return;
            }
        }
        throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
    }

    void createRow(const RowWrites& row) {
        // Defaults and index-derived values are added before the written columns. A written value
        // therefore comes later in the list, where planned() reads it as the column's value.
        for (const auto& [column, decl] : row.table->columns) {
            if (decl.defaultValue) {
                changes_.push_back(
                    {instanceName(*row.table, column, row.index), *decl.defaultValue});
            } else if (decl.fromIndex && !row.index.empty()) {
                Value v;
                v.type = decl.type;
                v.number = row.index.front();
                changes_.push_back({instanceName(*row.table, column, row.index), v});
            }
        }
        writeColumns(row);
    }

    void destroyRow(const RowWrites& row, size_t at) {
        // Rows the image lists as kept cannot be deleted; otherwise every instance of the row gets
        // a removal change.
        for (const KeptRow& kept : store_.image().keptRows)
            if (kept.entry == row.table->entry && kept.index == row.index)
                throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
        for (const auto& name : store_.rowInstances(*row.table, row.index))
            changes_.push_back({name, {}});
    }

    void planRow(const RowWrites& row) {
        const Value* status =
            store_.find(instanceName(*row.table, row.table->statusColumn, row.index));
        if (!row.status) {
            // Column writes without a status write need the row to exist already; the refusal
            // points at the first column write.
            if (!status)
                throw Refused{SNMP_ERR_INCONSISTENTNAME, row.columns.front()};
            writeColumns(row);
        } else if (row.table->status == TableDecl::RowStatus) {
            planRowStatus(row, status);
        } else {
            planState(row, status);
        }
    }

    void planRowStatus(const RowWrites& row, const Value* status) {
        const long v = statusValue(row);
        const size_t at = *row.status;
        // notReady (3) is never accepted from a manager.
        if (v < active || v > destroy || v == notReady)
            throw Refused{SNMP_ERR_WRONGVALUE, at};
        if (v == destroy) {
            // Destroying a row that does not exist succeeds and plans nothing.
            if (status)
                destroyRow(row, at);
            return;
        }
        bool creating = v == createAndGo || v == createAndWait;
        // The create values are accepted only for a missing row, and active or notInService only
        // for an existing one: createAndGo on an existing row is refused.
        if (creating == (status != nullptr))
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
        if (creating) {
            checkIndex(row, at);
            checkParent(row, at);
        }
        bool ready = complete(row);
        if ((v == createAndGo || v == active || v == notInService) && !ready)
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
        if (creating)
            createRow(row);
        else
            writeColumns(row);
        // createAndGo is stored as active. createAndWait is stored as notInService when the row is
        // complete and as notReady when it is not. active and notInService are stored as written.
        setStatus(row, v == createAndGo     ? active
                       : v == createAndWait ? (ready ? notInService : notReady)
                                            : v);
    }

    void planState(const RowWrites& row, const Value* status) {
        const long v = statusValue(row);
        const TableDecl& t = *row.table;
        // The table declares its own valid and invalid codes. invalid deletes the row as destroy
        // does, and is a no-op on a missing row.
        if (v != t.valid && v != t.invalid)
            throw Refused{SNMP_ERR_WRONGVALUE, *row.status};
        if (v == t.invalid) {
            if (status)
                destroyRow(row, *row.status);
            return;
        }
        if (!status) {
            checkIndex(row, *row.status);
            checkParent(row, *row.status);
        } else if (t.noOverwrite) {
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, *row.status};
        }
        if (!complete(row))
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, *row.status};
        if (status)
            writeColumns(row);
        else
            createRow(row);
        setStatus(row, v);
    }

    // What the instance holds once the planned changes are made; nullptr when nothing.
    const Value* planned(const Oid& name) const {
        // Searching from the end lets the latest change win. A removal gives nullptr, and names
        // the plan does not touch fall back to the store.
        for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
            if (it->name == name)
                return it->value ? &*it->value : nullptr;
        return store_.find(name);
    }

    // The row's values of the rule's columns as they will be, or none when the row will not
    // exist or does not meet the rule's condition.
    std::optional<std::vector<Value>> uniqueFields(const TableDecl& t, const UniqueRule& rule,
                                                   const Oid& index) const {
        // With a condition, a row takes part only while its condition column holds the required
        // integer.
        if (rule.where) {
            const Value* v = planned(instanceName(t, rule.where->first, index));
            if (!v || v->integer() != rule.where->second)
                return std::nullopt;
        }
        std::vector<Value> fields;
        for (oid column : rule.columns) {
            const Value* v = planned(instanceName(t, column, index));
            if (!v)
                return std::nullopt;
            fields.push_back(*v);
        }
        return fields;
    }

    // A row may not take the values another row holds in a unique rule's columns.
    void checkUnique(const RowWrites& row) const {
        const TableDecl& t = *row.table;
        for (const UniqueRule& rule : t.unique) {
            const auto fields = uniqueFields(t, rule, row.index);
            if (!fields)
                continue;
            // The rows that will exist: those in the store and those the plan creates.
            const Oid column = instanceName(t, rule.columns.front(), {});
            std::set<Oid> indexes;
            for (auto it = store_.next(column, false);
                 it != store_.instances().end() && startsWith(it->first, column); ++it)
                indexes.emplace(it->first.begin() + static_cast<std::ptrdiff_t>(column.size()),
                                it->first.end());
            for (const Change& c : changes_)
                if (c.value && startsWith(c.name, column))
                    indexes.emplace(c.name.begin() + static_cast<std::ptrdiff_t>(column.size()),
                                    c.name.end());
            for (const Oid& other : indexes)
                if (other != row.index && uniqueFields(t, rule, other) == fields)
                    throw Refused{SNMP_ERR_INCONSISTENTVALUE,
                                  row.status ? *row.status : row.columns.front()};
        }
    }

    // Every requirement that a write touches still holds with the planned values; the first
    // write to one that does not is refused.
    void checkRequirements() const {
        for (const Requirement& r : store_.image().requirements) {
            const Value* left = planned(r.left);
            const Value* right = planned(r.right);
            // A requirement with a missing side is skipped. A broken requirement refuses the first
            // write to either of its sides, and one that no write touches is left alone.
            if (!left || !right || holds(r, left->integer(), right->integer()))
                continue;
            for (size_t i = 0; i < writes_.size(); ++i)
                if (writes_[i].name == r.left || writes_[i].name == r.right)
                    throw Refused{SNMP_ERR_INCONSISTENTVALUE, i};
        }
    }

    static bool holds(const Requirement& r, long long left, long long right) {
        // Example: with factor 2, offset 1 and right 10, the bound is 21, so LessEqual needs left
        // to be 21 or less.
        const long long bound = r.factor * right + r.offset;
        switch (r.op) {
            case Requirement::Less:
                return left < bound;
            case Requirement::LessEqual:
                return left <= bound;
            case Requirement::Equal:
                return left == bound;
            case Requirement::NotEqual:
                return left != bound;
            case Requirement::GreaterEqual:
                return left >= bound;
            case Requirement::Greater:
                return left > bound;
        }
        return true;
    }

    const MibStore& store_;
    const std::vector<Write>& writes_;
    std::vector<Change> changes_;
};

}  // namespace

// On success the result carries only the changes; a refusal carries no changes, the error status
// and the index of the refused write.
SetPlan planSet(const MibStore& store, const std::vector<Write>& writes) {
    try {
        return {Planner(store, writes).plan()};
    } catch (const Refused& r) {
        return {{}, r.status, r.index};
    }
}

}  // namespace qsxsim
