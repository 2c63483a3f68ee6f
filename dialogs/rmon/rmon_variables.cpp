/*
 * Defines the probe configuration table, whose rows are keyed by ProbeItem so each row sits where
 * the dialog's enum expects it. Only reset control is writable, chosen from running, warmBoot and
 * coldBoot.
 */
#include "dialogs/rmon/rmon_variables.h"

#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::rmon {

namespace {

// The empty entry ends the list.
const NxOptionDesc kResetTable[] = {{1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}, {}};
const NxOptionList ResetControls(kResetTable);

constexpr auto kProbeRows = Ordered<ProbeItem>({
    {kCapabilities, {"1.3.6.1.2.1.16.19.1", "Capabilities", syn_bitstr, acc_readonly}},
    {kSoftwareRevision, {"1.3.6.1.2.1.16.19.2", "Software revision", syn_displaystr, acc_readonly}},
    {kHardwareRevision, {"1.3.6.1.2.1.16.19.3", "Hardware revision", syn_displaystr, acc_readonly}},
    {kResetControl,
     {"1.3.6.1.2.1.16.19.5", "Reset Control", syn_integer, acc_readwrite, &ResetControls}},
});

}  // namespace

const VarTable ProbeConfig{"Probe configuration", kProbeRows.data(), SVT_SV, 0};

}  // namespace qsx::dialogs::rmon
