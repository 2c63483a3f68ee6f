/*
 * Lists the basic configuration dialogs the menu can open, each entry giving the class name, the
 * factory that builds it and the variable tables it uses.
 */
#include "dialogs/basic/basic_index.h"

#include "dialogs/basic/basic_variables.h"
#include "dialogs/basic/dot3_control_form.h"
#include "dialogs/basic/dot3_pause_form.h"
#include "dialogs/basic/equipment_basic_info_form.h"
#include "dialogs/basic/multiple_config_control_form.h"
#include "dialogs/basic/system_log_host_form.h"

namespace qsx::dialogs::basic {

const std::vector<DialogEntry>& BasicDialogs() {
    // The static list is built on the first call and returned by reference, so every caller shares
    // it. Only the equipment entry sets menu rules; only the multiple config entry carries a
    // progress step, ActiveConfigProgress; the others leave those trailing fields out.
    static const std::vector<DialogEntry> entries = {
        {"TEquipmentBasicInfoForm",
         &Create<TEquipmentBasicInfoForm>,
         {&Equipment},
         nullptr,
         catalog::MenuRule::None,
         catalog::MenuRule::ReadStackMode},
        {"TSystemLogHostForm", &Create<TSystemLogHostForm>, {&LogServers}},
        {"TMultipleConfigControlForm",
         &Create<TMultipleConfigControlForm>,
         {&ConfigControls},
         &ActiveConfigProgress},
        {"Tdot3ControlForm", &Create<Tdot3ControlForm>, {&Dot3Controls, &Dot3UnknownOpcodes}},
        {"Tdot3PauseForm", &Create<Tdot3PauseForm>, {&Dot3Pauses, &Dot3PauseFrames}},
    };
    return entries;
}

}  // namespace qsx::dialogs::basic
