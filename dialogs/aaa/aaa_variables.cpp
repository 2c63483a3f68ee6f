/*
 * Defines the five SNMP tables that the authentication dialogs read and write. Each table lists
 * its column variables in the order of its item enum, with the syntax, the access and, for coded
 * integers, the option list that turns a value into a label. Key columns cannot be accessed and
 * come first; the other columns are read-write. The dialogs bind their controls by item number, so
 * a table's rows and its enum must stay in the same order.
 */
#include "dialogs/aaa/aaa_variables.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::aaa {

namespace {

using catalog::RS;

// Combo boxes list these entries in table order, and MethodPosition relies on that order. Position
// 5 is local (value 6) here and local-enable (value 7) in the enable table; position 6 is none
// (value 8) in both. Adding or removing an entry before other shifts every later position.
const NxOptionDesc kLoginMethodTable[] = {{1, "tacacs"}, {2, "xtacacs"},      {3, "tacacs-plus"},
                                          {4, "radius"}, {5, "server-group"}, {6, "local"},
                                          {8, "none"},   {9, "other"},        {}};
const NxOptionList LoginMethods(kLoginMethodTable);

// Value 7 takes the place of the login table's 6, so local-enable sits at position 5, as local
// does.
const NxOptionDesc kEnableMethodTable[] = {{1, "tacacs"}, {2, "xtacacs"},      {3, "tacacs-plus"},
                                           {4, "radius"}, {5, "server-group"}, {7, "local-enable"},
                                           {8, "none"},   {9, "other"},        {}};
const NxOptionList EnableMethods(kEnableMethodTable);

// These are the protocols of a server key, shared by the authentication servers and the server
// group rows.
const NxOptionDesc kProtocolTable[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {}};
const NxOptionList ServerProtocols(kProtocolTable);

// These are written into the operation column of a server group row.
const NxOptionDesc kOperationTable[] = {{1, "add"}, {2, "delete"}, {}};
const NxOptionList GroupOperations(kOperationTable);

const NxOptionDesc kRadiusIndexTable[] = {
    {1, "RadiusServerIndex-1"}, {2, "RadiusServerIndex-2"}, {3, "RadiusServerIndex-3"}, {}};
const NxOptionList RadiusIndexes(kRadiusIndexTable);

// After the name come four type and group pairs, which is the layout TypeItem and GroupItem
// compute. For the third method (k = 2), the type is at 1 + 4 = 5 and the group at 2 + 4 = 6.
constexpr auto kLoginRows = Ordered<MethodListItem>({
    {kListName,
     {"vendorMib.12.5.3.1.1", "AAC Login Method List Name", syn_displaystr, acc_notaccess}},
    {kMethod1Type,
     {"vendorMib.12.5.3.1.2", "Method1 Type", syn_integer, acc_readwrite, &LoginMethods}},
    {kMethod1Group,
     {"vendorMib.12.5.3.1.3", "Method1 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod2Type,
     {"vendorMib.12.5.3.1.4", "Method2 Type", syn_integer, acc_readwrite, &LoginMethods}},
    {kMethod2Group,
     {"vendorMib.12.5.3.1.5", "Method2 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod3Type,
     {"vendorMib.12.5.3.1.6", "Method3 Type", syn_integer, acc_readwrite, &LoginMethods}},
    {kMethod3Group,
     {"vendorMib.12.5.3.1.7", "Method3 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod4Type,
     {"vendorMib.12.5.3.1.8", "Method4 Type", syn_integer, acc_readwrite, &LoginMethods}},
    {kMethod4Group,
     {"vendorMib.12.5.3.1.9", "Method4 Server Group", syn_displaystr, acc_readwrite}},
    {kListStatus,
     {"vendorMib.12.5.3.1.10", "MethodList Row Status", syn_integer, acc_readwrite, &RS}},
});

// Same layout as the login rows under another branch, with the enable option list for every type.
constexpr auto kEnableRows = Ordered<MethodListItem>({
    {kListName, {"vendorMib.12.5.4.1.1", "Enable MethodList Name", syn_displaystr, acc_notaccess}},
    {kMethod1Type,
     {"vendorMib.12.5.4.1.2", "Enable Method1 Type", syn_integer, acc_readwrite, &EnableMethods}},
    {kMethod1Group,
     {"vendorMib.12.5.4.1.3", "Enable Method1 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod2Type,
     {"vendorMib.12.5.4.1.4", "Enable Method2 Type", syn_integer, acc_readwrite, &EnableMethods}},
    {kMethod2Group,
     {"vendorMib.12.5.4.1.5", "Enable Method2 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod3Type,
     {"vendorMib.12.5.4.1.6", "Enable Method3Type", syn_integer, acc_readwrite, &EnableMethods}},
    {kMethod3Group,
     {"vendorMib.12.5.4.1.7", "Enable Method3 Server Group", syn_displaystr, acc_readwrite}},
    {kMethod4Type,
     {"vendorMib.12.5.4.1.8", "Enable Method4 Type", syn_integer, acc_readwrite, &EnableMethods}},
    {kMethod4Group,
     {"vendorMib.12.5.4.1.9", "Enable Method4 Server Group", syn_displaystr, acc_readwrite}},
    {kListStatus,
     {"vendorMib.12.5.4.1.10", "Enable Method List Row Status", syn_integer, acc_readwrite, &RS}},
});

// Address and protocol together key a row, so one address can hold a server for each protocol;
// port, key, timeout and retry are the writable values.
constexpr auto kAuthServerRows = Ordered<AuthServerItem>({
    {kServerIp, {"vendorMib.12.5.10.1.1", "Server IP", syn_ipaddress, acc_notaccess}},
    {kServerProtocol,
     {"vendorMib.12.5.10.1.2", "Server Auth Protocol", syn_integer, acc_notaccess,
      &ServerProtocols}},
    {kServerPort, {"vendorMib.12.5.10.1.3", "Server Auth Port", syn_integer, acc_readwrite}},
    {kServerKey, {"vendorMib.12.5.10.1.4", "Server Auth Key", syn_displaystr, acc_readwrite}},
    {kServerTimeout, {"vendorMib.12.5.10.1.5", "Server Timeout", syn_integer, acc_readwrite}},
    {kServerRetry, {"vendorMib.12.5.10.1.6", "Server Retry Count", syn_integer, acc_readwrite}},
    {kServerStatus,
     {"vendorMib.12.5.10.1.7", "Server Row Status", syn_integer, acc_readwrite, &RS}},
});

// Group name, server address and protocol key the row; only the operation column is written.
constexpr auto kServerControlRows = Ordered<ServerControlItem>({
    {kGroupName,
     {"vendorMib.12.5.12.1.1", "AAC Control Server Group Name", syn_displaystr, acc_notaccess}},
    {kGroupServerIp,
     {"vendorMib.12.5.12.1.2", "AAC Control Server IP Address", syn_ipaddress, acc_notaccess}},
    {kGroupProtocol,
     {"vendorMib.12.5.12.1.3", "AAC Control Server Auth Protocol", syn_integer, acc_notaccess,
      &ServerProtocols}},
    {kGroupOperation,
     {"vendorMib.12.5.12.1.4", "AAC Control Server Row State", syn_integer, acc_readwrite,
      &GroupOperations}},
});

// Only the index is a key; unlike in the authentication servers, the address here is writable.
constexpr auto kRadiusRows = Ordered<RadiusItem>({
    {kRadiusIndex,
     {"vendorMib.12.3.2.4.1.1", "Server Index", syn_integer, acc_notaccess, &RadiusIndexes}},
    {kRadiusIp, {"vendorMib.12.3.2.4.1.2", "Server IP", syn_ipaddress, acc_readwrite}},
    {kRadiusKey, {"vendorMib.12.3.2.4.1.3", "Server Key", syn_displaystr, acc_readwrite}},
    {kAuthPort, {"vendorMib.12.3.2.4.1.4", "Auth Port Number", syn_guage, acc_readwrite}},
    {kAcctPort, {"vendorMib.12.3.2.4.1.5", "Acct Port Number", syn_guage, acc_readwrite}},
    {kRadiusStatus, {"vendorMib.12.3.2.4.1.6", "Server Status", syn_integer, acc_readwrite, &RS}},
});

}  // namespace

// The last number equals the count of leading non-accessible key columns in each table: one, one,
// two, three and one.
const VarTable LoginMethodLists{"Login method lists", kLoginRows.data(), MVT_UMV, 1};
const VarTable EnableMethodLists{"Enable method lists", kEnableRows.data(), MVT_UMV, 1};
const VarTable AuthServers{"Authentication servers", kAuthServerRows.data(), MVT_UMV, 2};
const VarTable ServerControl{"Server group servers", kServerControlRows.data(), MVT_UMV, 3};
const VarTable RadiusServers{"RADIUS servers", kRadiusRows.data(), MVT_UMV, 1};

}  // namespace qsx::dialogs::aaa
