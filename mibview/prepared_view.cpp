/*
 * Copies a view's definition and, for each page, builds a new variable list in pages_. That list
 * gets a rate item after each counter (when the page asks for rates) and a name item after each
 * interface row. The page's variables pointer is then aimed at that list. The vector to maps each
 * original row to its new place, and status, format, hidden, read-only and secret rows are
 * renumbered through it. The derived map records, for each added item, which item it is computed
 * from. ViewBinding later fills those added items in.
 */
#include "mibview/prepared_view.h"

#include <algorithm>

#include "snmp/settings.h"

namespace qsx::mibview {

namespace {

bool isCounter(const NxSNMPVarDesc& d) {
    return d.syntax == syn_counter || d.syntax == syn_counter64;
}

// The item reuses a source's oid only as a placeholder. acc_derived marks it as one that is never
// read.
NxSNMPVarDesc derivedItem(const char* oid, const char* label) {
    NxSNMPVarDesc d;
    d.oid = oid;  // never asked for: a derived item is not read
    d.label = label;
    d.syntax = syn_displaystr;
    d.access = acc_derived;
    return d;
}

// An index outside the map, such as −1 for "none", is left unchanged.
void remap(std::vector<int>& rows, const std::vector<int>& to) {
    for (int& r : rows)
        if (r >= 0 && static_cast<size_t>(r) < to.size())
            r = to[static_cast<size_t>(r)];
}

}  // namespace

bool SessionCanWrite() {
    return SessionSecurity.version == version3 || !SessionSecurity.writeCommunity.empty();
}

PreparedView::PreparedView(const MibView& view, bool writable) : definition_(view.definition) {
    pages_.resize(definition_.pages.size());
    for (size_t p = 0; p < definition_.pages.size(); ++p) {
        generic::GenericPage& page = definition_.pages[p];
        PreparedPage& prepared = pages_[p];
        const MibViewPage extra = view.Page(p);
        const bool table = page.mode == generic::GenericMode::Table;
        // Interface rows are given by their original index on the page, not by their new position.
        auto isInterface = [&](int i) {
            return std::find(extra.interfaceRows.begin(), extra.interfaceRows.end(), i) !=
                   extra.interfaceRows.end();
        };
        std::vector<NxSNMPVarDesc>& out = prepared.variables;
        // Example: one key that is an interface, followed by a counter column, gives out = key(0),
        // name(1), counter(2), rate(3). Here to = {0, 2}, derived[1] = {InterfaceName, 0} and
        // derived[3] = {Rate, 2}.
        std::vector<int> to;  // the original row's position in the prepared list
        auto addName = [&](int source) {
            prepared.derived[static_cast<int>(out.size())] = {DerivedItem::InterfaceName, source};
            out.push_back(derivedItem(page.variables[0].oid, "Interface Name"));
        };
        // Keys stay first; the names of key interfaces follow them.
        int i = 0;
        for (; i < page.keyCount; ++i) {
            to.push_back(static_cast<int>(out.size()));
            out.push_back(page.variables[i]);
        }
        for (int k = 0; k < page.keyCount; ++k)
            if (isInterface(k))
                addName(to[static_cast<size_t>(k)]);
        // The copy stops at the definition's null-oid terminator. A new terminator is appended
        // after the loop.
        for (; page.variables[i].oid; ++i) {
            const int at = static_cast<int>(out.size());
            to.push_back(at);
            NxSNMPVarDesc d = page.variables[i];
            // Without write access, the write bits are cleared on every non-key item, so those
            // items show as read-only.
            if (!writable)
                d.access &= ~static_cast<uint32_t>(acc_writeonly);
            out.push_back(d);
            if (isInterface(i))
                addName(at);
            if (extra.rates && isCounter(d)) {
                // Labels live in a deque because emplace_back there does not move earlier strings.
                // The c_str pointers already handed to earlier descriptors therefore stay valid.
                const std::string& label =
                    labels_.emplace_back(table ? std::string(d.label) + "/s" : std::string("/s"));
                prepared.derived[static_cast<int>(out.size())] = {DerivedItem::Rate, at};
                // On a group page, the rate row is listed in besideRows, so it appears next to its
                // counter with the label "/s".
                if (!table)
                    page.besideRows.push_back(static_cast<int>(out.size()));
                out.push_back(derivedItem(d.oid, label.c_str()));
            }
        }
        out.push_back({});
        // From here the definition points into pages_[p].variables. That vector must not grow
        // again, or the pointer would dangle.
        page.variables = out.data();
        if (writable) {
            for (generic::GenericStatus* s : {&page.addStatus, &page.deleteStatus})
                if (s->text && s->row >= 0 && static_cast<size_t>(s->row) < to.size())
                    s->row = to[static_cast<size_t>(s->row)];
        } else {
            // Clearing both statuses when the session cannot write removes row creation and
            // deletion from the page.
            page.addStatus = {};
            page.deleteStatus = {};
        }
        for (auto& f : page.formats)
            if (f.row >= 0 && static_cast<size_t>(f.row) < to.size())
                f.row = to[static_cast<size_t>(f.row)];
        remap(page.hiddenRows, to);
        remap(page.readOnlyRows, to);
        remap(page.secretRows, to);
    }
}

bool PreparedView::NeedsInterfaceNames() const {
    for (const auto& p : pages_)
        for (const auto& [item, d] : p.derived)
            if (d.kind == DerivedItem::InterfaceName)
                return true;
    return false;
}

}  // namespace qsx::mibview
