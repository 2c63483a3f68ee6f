#include "sim/set_request.h"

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

struct Refused {
    int status;
    size_t index;
};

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

struct RowWrites {
    const TableDecl* table = nullptr;
    Oid index;
    std::optional<size_t> status;  // the write to the status column
    std::vector<size_t> columns;
};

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
        std::map<std::pair<Oid, Oid>, RowWrites> rows;
        for (size_t i = 0; i < writes_.size(); ++i) {
            const Oid& name = writes_[i].name;
            const TableDecl* t = store_.tableOf(name);
            oid column = t ? name[t->entry.size()] : 0;
            if (t && t->status != TableDecl::Plain &&
                (column == t->statusColumn || t->columns.count(column))) {
                Oid index(name.begin() + static_cast<std::ptrdiff_t>(t->entry.size() + 1),
                          name.end());
                checkColumnWrite(*t, column, i);
                RowWrites& row = rows[{t->entry, index}];
                row.table = t;
                row.index = index;
                if (column == t->statusColumn) {
                    if (row.status)
                        throw Refused{SNMP_ERR_INCONSISTENTVALUE, i};
                    row.status = i;
                } else {
                    row.columns.push_back(i);
                }
                continue;
            }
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
        for (const auto& [key, row] : rows)
            planRow(row);
        return changes_;
    }

private:
    void checkColumnWrite(const TableDecl& t, oid column, size_t i) {
        const Value& value = writes_[i].value;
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

    void createRow(const RowWrites& row) {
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

    void destroyRow(const RowWrites& row) {
        for (const auto& name : store_.rowInstances(*row.table, row.index))
            changes_.push_back({name, {}});
    }

    void planRow(const RowWrites& row) {
        const Value* status =
            store_.find(instanceName(*row.table, row.table->statusColumn, row.index));
        if (!row.status) {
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
        if (v < active || v > destroy || v == notReady)
            throw Refused{SNMP_ERR_WRONGVALUE, at};
        if (v == destroy) {
            if (status)
                destroyRow(row);
            return;
        }
        bool creating = v == createAndGo || v == createAndWait;
        if (creating == (status != nullptr))
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
        if (creating)
            checkIndex(row, at);
        bool ready = complete(row);
        if ((v == createAndGo || v == active || v == notInService) && !ready)
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, at};
        if (creating)
            createRow(row);
        else
            writeColumns(row);
        setStatus(row, v == createAndGo     ? active
                       : v == createAndWait ? (ready ? notInService : notReady)
                                            : v);
    }

    void planState(const RowWrites& row, const Value* status) {
        const long v = statusValue(row);
        const TableDecl& t = *row.table;
        if (v != t.valid && v != t.invalid)
            throw Refused{SNMP_ERR_WRONGVALUE, *row.status};
        if (v == t.invalid) {
            if (status)
                destroyRow(row);
            return;
        }
        if (!status)
            checkIndex(row, *row.status);
        if (!complete(row))
            throw Refused{SNMP_ERR_INCONSISTENTVALUE, *row.status};
        if (status)
            writeColumns(row);
        else
            createRow(row);
        setStatus(row, v);
    }

    const MibStore& store_;
    const std::vector<Write>& writes_;
    std::vector<Change> changes_;
};

}  // namespace

SetPlan planSet(const MibStore& store, const std::vector<Write>& writes) {
    try {
        return {Planner(store, writes).plan()};
    } catch (const Refused& r) {
        return {{}, r.status, r.index};
    }
}

}  // namespace qsxsim
