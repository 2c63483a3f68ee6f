// The instances an agent serves, with the declarations of its image, and the changes that
// SET requests make to them.
#pragma once

#include <optional>
#include <set>

#include "sim/image.h"

namespace qsxsim {

struct Change {
    Oid name;
    std::optional<Value> value;  // none removes the instance
};

class MibStore {
public:
    using Instances = std::map<Oid, Value>;

    explicit MibStore(Image image);

    const Image& image() const { return image_; }
    Instances& instances() { return objects_; }
    const Instances& instances() const { return objects_; }

    const Value* find(const Oid& name) const;
    // The first instance after name (or at it, when inclusive), or end().
    Instances::const_iterator next(const Oid& name, bool inclusive) const;
    // The scalar or table column that the name is an instance of, when the store knows one.
    std::optional<Oid> objectOf(const Oid& name) const;
    bool isUptime(const Oid& name) const;

    // The table whose entry the name lies under, with a column arc and an index after it.
    const TableDecl* tableOf(const Oid& name) const;
    // The constraint of a writable scalar or column, or none when it is read-only.
    std::optional<Constraint> writableConstraint(const Oid& name) const;

    // Applies the changes and returns the changes that undo them.
    std::vector<Change> apply(const std::vector<Change>& changes);
    // Every instance that SET or the state file left different from the image.
    StateChanges changesSinceImage() const;
    // Takes what the store holds now as the image (for objects derived at start-up).
    void rebase();

    // The instances of one row of a table, all columns.
    std::vector<Oid> rowInstances(const TableDecl& table, const Oid& index) const;

    // Fills the image's huge table up to its row count with copies of its first row.
    void growHugeTable();

private:
    void addObjectOf(const Oid& name);

    Image image_;
    Instances objects_;
    Instances baseline_;
    std::set<Oid> objectNames_;
    std::set<Oid> touched_;
};

}  // namespace qsxsim
