/*
 * Lists the port dialogs for the menu: each entry names a dialog class, gives the factory that
 * creates it and lists the variable tables it uses. The mirror entry lists the trunk table too,
 * because that dialog reads trunks to check its target.
 */
#include "dialogs/ports/ports_index.h"

#include "dialogs/ports/aggregator_port_table_form.h"
#include "dialogs/ports/layer2_control_form.h"
#include "dialogs/ports/packet_storm_control_form.h"
#include "dialogs/ports/port_mirror_form.h"
#include "dialogs/ports/port_security_delete_form.h"
#include "dialogs/ports/port_trunk_form.h"
#include "dialogs/ports/ports_variables.h"
#include "dialogs/ports/safeguard_control_form.h"
#include "dialogs/ports/traffic_segmentation_form.h"

namespace qsx::dialogs::ports {

using catalog::MenuRule;

const std::vector<DialogEntry>& PortDialogs() {
    // A function-local static, built once on the first call; the returned reference stays valid
    // for the rest of the program.
    static const std::vector<DialogEntry> entries = {
        {"TLayer2ControlForm",
         &Create<TLayer2ControlForm>,
         {&Layer2Switches, &WebPort, &TelnetPort},
         nullptr,
         MenuRule::None,
         MenuRule::ApplyRmonRule},
        {"TPortMirrorForm", &Create<TPortMirrorForm>, {&PortMirror, &PortTrunks}},
        {"TPortTrunkForm", &Create<TPortTrunkForm>, {&PortTrunks}},
        {"TPrtSecDelCtrlForm", &Create<TPrtSecDelCtrlForm>, {&PortSecurityDelete}},
        {"TPacketStormControlForm", &Create<TPacketStormControlForm>, {&PacketStorm}},
        {"TTrafficSegmentationForm", &Create<TTrafficSegmentationForm>, {&TrafficSegmentation}},
        {"TSafeguardCtrlForm", &Create<TSafeguardCtrlForm>, {&Safeguard}},
        {"TAggregatorPortTableForm", &Create<TAggregatorPortTableForm>, {&AggregatorPorts}},
    };
    return entries;
}

}  // namespace qsx::dialogs::ports
