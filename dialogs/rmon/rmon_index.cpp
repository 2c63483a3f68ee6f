/*
 * Lists the RMON dialogs, each by class name, with the factory that builds it and the variable
 * table it uses.
 */
#include "dialogs/rmon/rmon_index.h"

#include "dialogs/rmon/probe_basic_information_form.h"
#include "dialogs/rmon/rmon_variables.h"

namespace qsx::dialogs::rmon {

const std::vector<DialogEntry>& RmonDialogs() {
    static const std::vector<DialogEntry> entries = {
        {"TProbeBasicInformationForm", &Create<TProbeBasicInformationForm>, {&ProbeConfig}},
    };
    return entries;
}

}  // namespace qsx::dialogs::rmon
