/*
 * Lists the VLAN dialogs the menu can open, each with the name it is known by, the factory that
 * builds it and the variable tables it reads or writes.
 */
#include "dialogs/vlan/vlan_index.h"

#include "dialogs/vlan/double_vlan_form.h"
#include "dialogs/vlan/double_vlan_state_form.h"
#include "dialogs/vlan/guest_vlan_form.h"
#include "dialogs/vlan/protocol_vlan_form.h"
#include "dialogs/vlan/vlan_current_table_form.h"
#include "dialogs/vlan/vlan_general_info_form.h"
#include "dialogs/vlan/vlan_port_information_form.h"
#include "dialogs/vlan/vlan_static_form.h"
#include "dialogs/vlan/vlan_variables.h"

namespace qsx::dialogs::vlan {

const std::vector<DialogEntry>& VlanDialogs() {
    static const std::vector<DialogEntry> entries = {
        {"TVLanGeneralInfoForm", &Create<TVLanGeneralInfoForm>, {&VlanBase}},
        {"TVLanPortInfomationForm", &Create<TVLanPortInfomationForm>, {&PortVlans}},
        {"TVlanStaticForm", &Create<TVlanStaticForm>, {&StaticVlans, &NextFreeVlan}},
        {"TVLanCurrentTableForm", &Create<TVLanCurrentTableForm>, {&CurrentVlans, &VlanDeletes}},
        {"TProtocolVlanForm", &Create<TProtocolVlanForm>, {&ProtocolVlans}},
        {"TGuestVlanForm", &Create<TGuestVlanForm>, {&GuestVlan, &GuestVlanDelete}},
        {"TDoubleVLANForm", &Create<TDoubleVLANForm>, {&DoubleVlans, &DoubleVlanState}},
        {"TDVStateForm", &Create<TDVStateForm>, {&DoubleVlanState}, &DoubleVlanStateProgress},
    };
    return entries;
}

}  // namespace qsx::dialogs::vlan
