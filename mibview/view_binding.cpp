/*
 * Fills the page's added items before the base class shows a response. A rate is sampled from its
 * counter's instance, value and syntax at one clock reading per response. A name is looked up from
 * its interface value.
 */
#include "mibview/view_binding.h"

namespace qsx::mibview {

ViewBinding::ViewBinding(QWidget* owner, const PreparedPage& page, const InterfaceNames& names,
                         const ViewClock& clock)
    : NxSNMPRequest2Edits(owner), page_(page), names_(names), clock_(clock) {}

void ViewBinding::ShowResponse() {
    NxSNMPVarList& list = Request.varList;
    const double now = clock_();
    for (const auto& [item, d] : page_.derived) {
        // An added item, or its source, beyond the list's length is skipped.
        if (item >= list.Count() || d.source >= list.Count())
            continue;
        const NxSNMPVariable& source = list.Item(d.source);
        list.Item(item).value =
            d.kind == DerivedItem::Rate
                ? rates_.Sample(source.instance, source.value, source.syntax, now)
                : names_.NameOf(source.value);
    }
    NxSNMPRequest2Edits::ShowResponse();
}

}  // namespace qsx::mibview
