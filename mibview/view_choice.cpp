/*
 * Probes the agent with a one-variable walk on a view's first readable column. The result decides
 * between the view and its fallback before any window exists.
 */
#include "mibview/view_choice.h"

#include "snmp/errors.h"
#include "snmp/request.h"

namespace qsx::mibview {

namespace {

// The first column of the first page that a walk reads.
const NxSNMPVarDesc* firstReadColumn(const generic::GenericPage& page) {
    // Takes the first item that is readable and not marked invalid; the list ends at a null oid.
    for (const NxSNMPVarDesc* d = page.variables; d && d->oid; ++d)
        if ((d->access & acc_readonly) && !(d->access & acc_invalid))
            return d;
    return nullptr;
}

}  // namespace

const MibView& ViewToShow(const MibView& view) {
    if (!view.fallback || view.definition.pages.empty())
        return view;
    const NxSNMPVarDesc* column = firstReadColumn(view.definition.pages.front());
    if (!column)
        return view;
    // A single-variable list, ended by an empty record as the lists require.
    const NxSNMPVarDesc probe[] = {*column, {}};
    NxSNMPRequest request;
    request.varList = NxSNMPVarList(probe, MVT_FMV, 0);
    try {
        // Any instance returned by the first step of the walk keeps the view; none switches to the
        // fallback.
        return request.Get(true) ? view : *view.fallback;
    } catch (const NxSNMPException&) {
        return view;
    }
}

}  // namespace qsx::mibview
