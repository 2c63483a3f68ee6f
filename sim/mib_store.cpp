/*
 * Holds the live instances of an image. The constructor moves the image's objects into objects_,
 * keeps a copy as baseline_, and records in objectNames_ the object each instance belongs to: its
 * table column, or, for a scalar, the name without its last arc. apply() writes or removes
 * instances, marks each one touched and returns the undo list. changesSinceImage() compares the
 * touched names with the baseline to find what the state file must keep, and rebase() makes the
 * present the new baseline. growHugeTable() copies a table's first row until the declared number
 * of rows is reached.
 */
#include "sim/mib_store.h"

namespace qsxsim {

MibStore::MibStore(Image image) : image_(std::move(image)) {
    objects_ = std::move(image_.objects);
    // Leaves the moved-from map empty, so the image keeps no second copy.
    image_.objects.clear();
    baseline_ = objects_;
    // Declared columns count as objects even before any row exists, so objectOf() also finds the
    // columns of rows a SET creates.
    for (const auto& t : image_.tables)
        for (const auto& [column, decl] : t.columns) {
            Oid name = t.entry;
            name.push_back(column);
            objectNames_.insert(name);
        }
    for (const auto& [name, value] : objects_)
        addObjectOf(name);
}

// Entry 1.3.6.1.5 with instance 1.3.6.1.5.2.7 gives column 1.3.6.1.5.2; scalar 1.3.6.1.9.0 gives
// 1.3.6.1.9.
void MibStore::addObjectOf(const Oid& name) {
    if (const TableDecl* t = tableOf(name))
        objectNames_.insert(Oid(name.begin(), name.begin() + t->entry.size() + 1));
    else
        objectNames_.insert(Oid(name.begin(), name.end() - 1));
}

const Value* MibStore::find(const Oid& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : &it->second;
}

MibStore::Instances::const_iterator MibStore::next(const Oid& name, bool inclusive) const {
    return inclusive ? objects_.lower_bound(name) : objects_.upper_bound(name);
}

std::optional<Oid> MibStore::objectOf(const Oid& name) const {
    // Prefixes are tried from longest to shortest, so the deepest known object wins; the full name
    // itself is never tried.
    for (size_t length = name.size() - 1; length > 0; --length) {
        Oid prefix(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
        if (objectNames_.count(prefix))
            return prefix;
    }
    return std::nullopt;
}

bool MibStore::isUptime(const Oid& name) const {
    for (const auto& u : image_.uptime)
        if (u == name)
            return true;
    return false;
}

const TableDecl* MibStore::tableOf(const Oid& name) const {
    // Matches only names with at least a column arc and an index arc under the entry; the first
    // matching table in image order is used.
    for (const auto& t : image_.tables)
        if (name.size() >= t.entry.size() + 2 && startsWith(name, t.entry))
            return &t;
    return nullptr;
}

std::optional<Constraint> MibStore::writableConstraint(const Oid& name) const {
    // The longest writable prefix wins, and it overrides a column's own constraint; nullopt when
    // neither declares the name.
    const std::pair<Oid, Constraint>* best = nullptr;
    for (const auto& w : image_.writable)
        if (startsWith(name, w.first) && (!best || w.first.size() > best->first.size()))
            best = &w;
    if (best)
        return best->second;
    if (const TableDecl* t = tableOf(name)) {
        auto column = t->columns.find(name[t->entry.size()]);
        if (column != t->columns.end())
            return column->second.constraint;
    }
    return std::nullopt;
}

std::vector<Change> MibStore::apply(const std::vector<Change>& changes) {
    std::vector<Change> undo;
    for (const auto& c : changes) {
        auto it = objects_.find(c.name);
        // An instance that did not exist gets an undo with no value, so applying the undo removes
        // it again.
        undo.push_back({c.name, it == objects_.end() ? std::nullopt : std::optional(it->second)});
        if (c.value) {
            objects_[c.name] = *c.value;
            addObjectOf(c.name);
        } else if (it != objects_.end()) {
            objects_.erase(it);
        }
        // Marked even when the value is unchanged; changesSinceImage() leaves out what matches the
        // baseline.
        touched_.insert(c.name);
    }
    // Undo in reverse order, so an instance changed twice ends as it began.
    return {undo.rbegin(), undo.rend()};
}

StateChanges MibStore::changesSinceImage() const {
    StateChanges changes;
    for (const auto& name : touched_) {
        const Value* now = find(name);
        auto before = baseline_.find(name);
        const Value* was = before == baseline_.end() ? nullptr : &before->second;
        if (now && was && *now == *was)
            continue;
        // Created and later removed again: nothing to keep.
        if (!now && !was)
            continue;
        changes[name] = now ? std::optional(*now) : std::nullopt;
    }
    return changes;
}

void MibStore::rebase() {
    baseline_ = objects_;
    touched_.clear();
}

std::vector<Oid> MibStore::rowInstances(const TableDecl& table, const Oid& index) const {
    std::vector<Oid> names;
    auto it = objects_.lower_bound(table.entry);
    // Skips from column to column: after checking E.2.index, lower_bound(E.3) jumps over the rest
    // of column 2.
    while (it != objects_.end() && startsWith(it->first, table.entry) &&
           it->first.size() > table.entry.size()) {
        Oid name = table.entry;
        name.push_back(it->first[table.entry.size()]);
        name.insert(name.end(), index.begin(), index.end());
        if (objects_.count(name))
            names.push_back(name);
        // On to the next column.
        Oid nextColumn(name.begin(),
                       name.begin() + static_cast<std::ptrdiff_t>(table.entry.size() + 1));
        ++nextColumn.back();
        it = objects_.lower_bound(nextColumn);
    }
    return names;
}

void MibStore::growHugeTable() {
    if (!image_.hugeTable)
        throw ImageError("the image declares no huge-table");
    const Oid& entry = image_.hugeTable->entry;
    // The first instance after the entry lies in its first column, which must carry at least one
    // index arc.
    auto first = objects_.upper_bound(entry);
    if (first == objects_.end() || !startsWith(first->first, entry) ||
        first->first.size() < entry.size() + 2)
        throw ImageError("the huge table " + formatOid(entry) + " has no rows");
    const size_t columnLength = entry.size() + 1;
    Oid column(first->first.begin(),
               first->first.begin() + static_cast<std::ptrdiff_t>(columnLength));
    Oid firstIndex(first->first.begin() + static_cast<std::ptrdiff_t>(columnLength),
                   first->first.end());
    Oid lastIndex = firstIndex;
    size_t rows = 0;
    // Counts the rows along the first column; lastIndex ends as the highest index in OID order.
    for (auto it = first; it != objects_.end() && startsWith(it->first, column); ++it, ++rows)
        lastIndex.assign(it->first.begin() + static_cast<std::ptrdiff_t>(columnLength),
                         it->first.end());
    // A declaration with only the entry is enough for rowInstances().
    TableDecl table;
    table.entry = entry;
    std::vector<Oid> templateRow = rowInstances(table, firstIndex);
    // Only the first index arc grows: with last index 24.1, new rows get 25.1, 26.1 and so on,
    // each a copy of the first row's values.
    for (size_t k = 1; rows < image_.hugeTable->rows; ++k, ++rows) {
        Oid index = lastIndex;
        index.front() += k;
        for (const auto& name : templateRow) {
            Oid copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(columnLength));
            copy.insert(copy.end(), index.begin(), index.end());
            objects_[copy] = objects_[name];
        }
    }
}

}  // namespace qsxsim
