/*
 * Lists the authentication and RADIUS dialogs the menu can open: each entry pairs a class name
 * with its factory and the variable tables it uses.
 */
#include "dialogs/aaa/aaa_index.h"

#include "dialogs/aaa/aaa_server_control_form.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/aaa/enable_method_form.h"
#include "dialogs/aaa/login_method_list_form.h"
#include "dialogs/aaa/radius_server_form.h"
#include "dialogs/aaa/server_information_form.h"

namespace qsx::dialogs::aaa {

const std::vector<DialogEntry>& AaaDialogs() {
    // The function-local static is built once, on the first call, and every call returns the same
    // table.
    static const std::vector<DialogEntry> entries = {
        {"TLoginMethodListForm", &Create<TLoginMethodListForm>, {&LoginMethodLists}},
        {"TEnableMethodForm", &Create<TEnableMethodForm>, {&EnableMethodLists}},
        {"TServerInformationForm", &Create<TServerInformationForm>, {&AuthServers}},
        {"TAAASrvCtrlForm", &Create<TAAASrvCtrlForm>, {&ServerControl}},
        {"TRadiusServerForm", &Create<TRadiusServerForm>, {&RadiusServers}},
    };
    return entries;
}

}  // namespace qsx::dialogs::aaa
