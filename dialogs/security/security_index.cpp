/*
 * Lists the five security dialogs. Each entry gives a dialog's class name, the factory that builds
 * it and the one variable table it uses.
 */
#include "dialogs/security/security_index.h"

#include "dialogs/security/diagnostics_information_form.h"
#include "dialogs/security/ip_mac_bind_blocked_form.h"
#include "dialogs/security/ip_mac_binding_form.h"
#include "dialogs/security/mac_statistic_table_form.h"
#include "dialogs/security/security_variables.h"
#include "dialogs/security/ssl_management_form.h"

namespace qsx::dialogs::security {

const std::vector<DialogEntry>& SecurityDialogs() {
    static const std::vector<DialogEntry> entries = {
        {"TDiagnosticsInformationForm", &Create<TDiagnosticsInformationForm>, {&MacDiagnostics}},
        {"TMacStatisticTableForm", &Create<TMacStatisticTableForm>, {&MacStatistics}},
        {"TIPMACBindingForm", &Create<TIPMACBindingForm>, {&IpMacBindings}},
        {"TIpMacBindBlockedForm", &Create<TIpMacBindBlockedForm>, {&BlockedAddresses}},
        {"TSSLManagementForm", &Create<TSSLManagementForm>, {&Ssl}},
    };
    return entries;
}

}  // namespace qsx::dialogs::security
