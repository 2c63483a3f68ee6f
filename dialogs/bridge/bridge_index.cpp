/*
 * Registers the bridge dialogs by class name. Each entry has its factory and the variable tables
 * it reads, so the dialog factory can find a dialog from the menu's class name and build it.
 */
#include "dialogs/bridge/bridge_index.h"

#include "dialogs/bridge/bridge_variables.h"
#include "dialogs/bridge/forward_unregistered_information_form.h"
#include "dialogs/bridge/garp_form.h"
#include "dialogs/bridge/multicast_forwarding_information_form.h"
#include "dialogs/bridge/p_bridge_config_form.h"
#include "dialogs/bridge/port_capabilities_8021d_form.h"
#include "dialogs/bridge/tp_group_destination_forwarded_form.h"

namespace qsx::dialogs::bridge {

const std::vector<DialogEntry>& BridgeDialogs() {
    // Built on the first call and kept for the program's life. The dialog factory keeps pointers
    // to these entries, so the vector must not change once it is built.
    static const std::vector<DialogEntry> entries = {
        {"TPBridgeConfigForm", &Create<TPBridgeConfigForm>, {&DeviceCapabilities, &TrafficClasses}},
        {"TPortCapabilities8021dForm", &Create<TPortCapabilities8021dForm>, {&PortCapabilities}},
        {"TGARPForm", &Create<TGARPForm>, {&GarpTimes}},
        {"TTpGroupDestinationForwardedForm",
         &Create<TTpGroupDestinationForwardedForm>,
         {&TpGroups}},
        {"TMulticastForwardingInformationForm",
         &Create<TMulticastForwardingInformationForm>,
         {&ForwardAll}},
        {"TForwardUnregisteredInformationForm",
         &Create<TForwardUnregisteredInformationForm>,
         {&ForwardUnregistered}},
    };
    return entries;
}

}  // namespace qsx::dialogs::bridge
