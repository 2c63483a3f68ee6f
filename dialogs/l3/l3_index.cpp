/*
 * Gathers the layer-3 dialogs into one list. Each entry pairs a class name with a factory for that
 * form and the variable tables it reads; TExpandIPForm reads two.
 */
#include "dialogs/l3/l3_index.h"

#include "dialogs/l3/arp_ipv6_control_form.h"
#include "dialogs/l3/boot_ctrl_table_form.h"
#include "dialogs/l3/dns_ctrl_form.h"
#include "dialogs/l3/dvmrp_interface_form.h"
#include "dialogs/l3/expand_ip_form.h"
#include "dialogs/l3/host_table_form.h"
#include "dialogs/l3/ip_ctrl_form.h"
#include "dialogs/l3/ip_static_route_form.h"
#include "dialogs/l3/ipv6_static_route_form.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/l3/route_redistribut_form.h"

namespace qsx::dialogs::l3 {

// The vector is built once, on the first call, and every caller gets a reference to that same
// object. As a function-local static, it is also initialised thread-safely under C++11.
const std::vector<DialogEntry>& L3Dialogs() {
    static const std::vector<DialogEntry> entries = {
        {"TIpCtrlForm", &Create<TIpCtrlForm>, {&IpInterfaces}},
        {"TIpStaticRouteForm", &Create<TIpStaticRouteForm>, {&StaticRoutes}},
        {"TIpv6StaticRouteForm", &Create<TIpv6StaticRouteForm>, {&Ipv6Routes}},
        {"TRouteRedistributForm", &Create<TRouteRedistributForm>, {&Redistribution}},
        {"TARPIPV6ControlForm", &Create<TARPIPV6ControlForm>, {&Ipv6Neighbors}},
        {"TBOOTCtrlTableForm", &Create<TBOOTCtrlTableForm>, {&DhcpServers}},
        {"TDNSCtrlForm", &Create<TDNSCtrlForm>, {&DnsEntries}},
        {"THostTableForm", &Create<THostTableForm>, {&OspfHosts}},
        {"TDvmrpInterfaceForm", &Create<TDvmrpInterfaceForm>, {&DvmrpInterfaces}},
        {"TExpandIPForm", &Create<TExpandIPForm>, {&CidrRoutes, &IpInterfaces}},
    };
    return entries;
}

}  // namespace qsx::dialogs::l3
