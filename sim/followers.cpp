/*
 * Works out the changes that bring derived objects in line with the store, without applying them.
 * followUp runs two followers over the same read-only store and returns their combined Change
 * list. The static VLAN follower mirrors active static rows into the current VLAN table under time
 * mark 0, drops other current rows, and updates the VLAN count and deletes counter. The guest VLAN
 * follower resets a vendor group once its state reads 2. Values go through put, which skips any
 * instance that already holds the value.
 */
#include "sim/followers.h"

namespace qsxsim {

namespace {

const Oid kQBridge = {1, 3, 6, 1, 2, 1, 17, 7, 1};

Oid qBridge(std::initializer_list<oid> arcs) {
    Oid o = kQBridge;
    o.insert(o.end(), arcs);
    return o;
}

// dot1qVlanStaticTable and dot1qVlanCurrentTable (index TimeMark.VlanIndex).
const Oid kStaticEntry = qBridge({4, 3, 1});
const Oid kCurrentEntry = qBridge({4, 2, 1});
// Column numbers inside the static and current entries, appended after the entry OID by instance.
enum : oid { staticEgress = 2, staticUntagged = 4, staticStatus = 5 };
enum : oid {
    currentFdbId = 3,
    currentEgress = 4,
    currentUntagged = 5,
    currentStatus = 6,
    currentCreationTime = 7
};
constexpr long kActive = 1;
constexpr long kPermanent = 2;

Value typed(u_char type, unsigned long long number) {
    Value v;
    v.type = type;
    v.number = number;
    return v;
}

// Builds ENTRY.COLUMN.INDEX. With an empty index it gives the column prefix; with {0, 10} and
// currentStatus it gives kCurrentEntry.6.0.10.
Oid instance(const Oid& entry, oid column, std::initializer_list<oid> index) {
    Oid o = entry;
    o.push_back(column);
    o.insert(o.end(), index);
    return o;
}

bool declares(const MibStore& store, const Oid& entry) {
    for (const auto& t : store.image().tables)
        if (t.entry == entry)
            return true;
    return false;
}

// Puts the value when the instance is missing or holds another one.
void put(const MibStore& store, std::vector<Change>& changes, Oid name, const Value& value) {
    const Value* now = store.find(name);
    if (!now || !(*now == value))
        changes.push_back({std::move(name), value});
}

void followStaticVlans(const MibStore& store, unsigned long uptime, std::vector<Change>& changes) {
    if (!declares(store, kStaticEntry) || !declares(store, kCurrentEntry))
        return;
    // The active static VLANs with their port lists.
    std::map<oid, std::pair<Value, Value>> active;
    const Oid statusColumn = instance(kStaticEntry, staticStatus, {});
    for (auto it = store.next(statusColumn, false);
         it != store.instances().end() && startsWith(it->first, statusColumn); ++it) {
        // Only single-arc indexes (the VLAN) with status kActive count; any other status leaves
        // the VLAN out of the active map.
        if (it->first.size() != statusColumn.size() + 1 || it->second.integer() != kActive)
            continue;
        const oid vlan = it->first.back();
        const Value* egress = store.find(instance(kStaticEntry, staticEgress, {vlan}));
        const Value* untagged = store.find(instance(kStaticEntry, staticUntagged, {vlan}));
        // A missing port list becomes an empty OCTET STRING, so the current row still gets both
        // columns.
        Value none;
        none.type = ASN_OCTET_STR;
        active[vlan] = {egress ? *egress : none, untagged ? *untagged : none};
    }
    // Current rows of VLANs no longer active go, and count as deletes.
    const Oid currentStatusColumn = instance(kCurrentEntry, currentStatus, {});
    unsigned long long deletes = 0;
    size_t current = 0;
    for (auto it = store.next(currentStatusColumn, false);
         it != store.instances().end() && startsWith(it->first, currentStatusColumn); ++it) {
        const Oid index(it->first.begin() + static_cast<std::ptrdiff_t>(currentStatusColumn.size()),
                        it->first.end());
        // A current row stays when its index is two arcs and its second arc is an active VLAN. Any
        // other row is deleted whole through rowInstances and adds one to deletes.
        if (index.size() == 2 && active.count(index[1])) {
            ++current;
            continue;
        }
        TableDecl table;
        table.entry = kCurrentEntry;
        for (const auto& name : store.rowInstances(table, index))
            changes.push_back({name, std::nullopt});
        ++deletes;
    }
    // Active VLANs are current with the static port lists, from the moment they became so.
    for (const auto& [vlan, ports] : active) {
        // Only a row that has no status under time mark 0 gets FdbId (the VLAN number), status and
        // creation time. Existing rows keep their creation time.
        const bool known = store.find(instance(kCurrentEntry, currentStatus, {0, vlan}));
        if (!known) {
            put(store, changes, instance(kCurrentEntry, currentFdbId, {0, vlan}),
                typed(ASN_GAUGE, vlan));
            put(store, changes, instance(kCurrentEntry, currentStatus, {0, vlan}),
                typed(ASN_INTEGER, kPermanent));
            put(store, changes, instance(kCurrentEntry, currentCreationTime, {0, vlan}),
                typed(ASN_TIMETICKS, uptime));
            ++current;
        }
        // Port lists are always put, so an edit to an active static VLAN's ports reaches its
        // current row.
        put(store, changes, instance(kCurrentEntry, currentEgress, {0, vlan}), ports.first);
        put(store, changes, instance(kCurrentEntry, currentUntagged, {0, vlan}), ports.second);
    }
    // dot1qNumVlans and dot1qVlanNumDeletes, where the image serves them.
    const Oid numVlans = qBridge({1, 4, 0});
    // The count keeps the type already stored and is written only when the image serves it.
    if (const Value* n = store.find(numVlans))
        put(store, changes, numVlans, typed(n->type, current));
    const Oid numDeletes = qBridge({4, 1, 0});
    // The counter grows by this pass's deletes and wraps at 32 bits: 4294967295 plus 1 gives 0.
    // Nothing is written when nothing was deleted.
    if (const Value* n = store.find(numDeletes); n && deletes)
        put(store, changes, numDeletes, typed(n->type, (n->number + deletes) & 0xFFFFFFFFULL));
}

// Guest VLAN: a delete state of start (2) clears the name and the ports and returns to none.
void followGuestVlanDelete(const MibStore& store, std::vector<Change>& changes) {
    // Scalars ENTRY.1.0 (name), .2.0 (ports) and .3.0 (state) under vendorMib().12.30.1.
    Oid group = vendorMib();
    group.insert(group.end(), {12, 30, 1});
    const Oid name = instance(group, 1, {0}), ports = instance(group, 2, {0}),
              state = instance(group, 3, {0});
    const Value* start = store.find(state);
    if (!start || start->integer() != 2)
        return;
    if (const Value* n = store.find(name)) {
        Value empty = *n;
        empty.octets.clear();
        put(store, changes, name, empty);
    }
    if (const Value* p = store.find(ports)) {
        Value none = *p;
        // Ports keep their length but hold only zero bytes: a 4-byte list becomes four zeros.
        none.octets.assign(p->octets.size(), '\0');
        put(store, changes, ports, none);
    }
    // State goes back to 1, so the next pass finds nothing to do.
    put(store, changes, state, typed(ASN_INTEGER, 1));
}

}  // namespace

// Both followers read the store as it is, so neither sees the other's changes. The caller applies
// the list.
std::vector<Change> followUp(const MibStore& store, unsigned long uptime) {
    std::vector<Change> changes;
    followStaticVlans(store, uptime, changes);
    followGuestVlanDelete(store, changes);
    return changes;
}

}  // namespace qsxsim
