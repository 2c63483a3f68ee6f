/*
 * Lists the spanning tree dialogs by class name with their factory and the variable tables each
 * one uses. The first two entries also carry a progress step. TSTP_Info carries the ReadStpVersion
 * menu rule as well.
 */
#include "dialogs/stp/stp_index.h"

#include "dialogs/stp/mstp_port_state_form.h"
#include "dialogs/stp/spanning_tree_algorithm_form.h"
#include "dialogs/stp/stp_info_form.h"
#include "dialogs/stp/stp_variables.h"

namespace qsx::dialogs::stp {

const std::vector<DialogEntry>& StpDialogs() {
    using catalog::MenuRule;
    // This static is built on the first call only, so the reference returned stays valid for the
    // program's life.
    static const std::vector<DialogEntry> entries = {
        {"TSpanningTreeAlgorithmForm",
         &Create<TSpanningTreeAlgorithmForm>,
         {&StpState},
         &EnableStpProgress},
        {"TSTP_Info",
         &Create<TSTP_Info>,
         {&StpParameters, &MstpParameters, &StpState},
         &StpVersionProgress,
         MenuRule::ReadStpVersion},
        {"TMSTPPortStateForm", &Create<TMSTPPortStateForm>, {&MstpPorts, &StpVersion}},
    };
    return entries;
}

}  // namespace qsx::dialogs::stp
