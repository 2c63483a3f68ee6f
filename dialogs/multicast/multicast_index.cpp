/*
 * Lists the multicast and static filtering dialogs, each by its class name, with a factory that
 * creates it and the variable tables it reads.
 */
#include "dialogs/multicast/multicast_index.h"

#include "dialogs/multicast/igmp_router_ports_form.h"
#include "dialogs/multicast/ip_limited_multicast_form.h"
#include "dialogs/multicast/mld_router_ports_form.h"
#include "dialogs/multicast/mld_snooping_group_form.h"
#include "dialogs/multicast/multicast_filter_form.h"
#include "dialogs/multicast/multicast_variables.h"
#include "dialogs/multicast/unicast_filter_form.h"

namespace qsx::dialogs::multicast {

const std::vector<DialogEntry>& MulticastDialogs() {
    // Built once, on the first call, and the same vector is returned by reference on every call;
    // C++ makes that first construction safe under concurrent calls.
    static const std::vector<DialogEntry> entries = {
        {"TIGMPRouterPortsForm", &Create<TIGMPRouterPortsForm>, {&IgmpRouterPorts}},
        {"TMLD_SnoopingRouterPortsForm", &Create<TMLD_SnoopingRouterPortsForm>, {&MldRouterPorts}},
        {"TMLD_SnoopingGroupForm", &Create<TMLD_SnoopingGroupForm>, {&MldGroups}},
        {"TIpLimitedMulticastForm", &Create<TIpLimitedMulticastForm>, {&LimitedMulticast}},
        {"TMulticastFilterInformationForm",
         &Create<TMulticastFilterInformationForm>,
         {&StaticMulticast}},
        {"TUnicastFilterInformationForm", &Create<TUnicastFilterInformationForm>, {&StaticUnicast}},
    };
    return entries;
}

}  // namespace qsx::dialogs::multicast
