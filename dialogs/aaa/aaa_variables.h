// The variables of the authentication dialogs: the login and enable method lists, the
// authentication servers and their server groups, and the RADIUS servers, with the position of
// each item in its list.
#pragma once

#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs::aaa {

// A method list names up to four methods tried in order; a method of type server-group names
// its group. The login and the enable lists have the same columns.
extern const VarTable LoginMethodLists;
extern const VarTable EnableMethodLists;
enum MethodListItem {
    kListName,
    kMethod1Type,
    kMethod1Group,
    kMethod2Type,
    kMethod2Group,
    kMethod3Type,
    kMethod3Group,
    kMethod4Type,
    kMethod4Group,
    kListStatus
};
inline constexpr int kMethodCount = 4;
constexpr int TypeItem(int method) {
    return kMethod1Type + 2 * method;
}
constexpr int GroupItem(int method) {
    return kMethod1Group + 2 * method;
}
// The positions of the method types in both option lists (local-enable stands for local in
// the enable lists).
enum MethodPosition {
    kTacacs,
    kXtacacs,
    kTacacsPlus,
    kRadius,
    kServerGroup,
    kLocal,
    kNoMethod,
    kOtherMethod
};
// The list every switch has, which it never deletes.
inline constexpr char kDefaultList[] = "default";

// The authentication servers, by address and protocol.
extern const VarTable AuthServers;
enum AuthServerItem {
    kServerIp,
    kServerProtocol,
    kServerPort,
    kServerKey,
    kServerTimeout,
    kServerRetry,
    kServerStatus
};

// The servers of the server groups: a row receives the operation add or delete.
extern const VarTable ServerControl;
enum ServerControlItem { kGroupName, kGroupServerIp, kGroupProtocol, kGroupOperation };

// The RADIUS servers, by index 1 to 3.
extern const VarTable RadiusServers;
enum RadiusItem { kRadiusIndex, kRadiusIp, kRadiusKey, kAuthPort, kAcctPort, kRadiusStatus };
// What a server that is not given has.
inline constexpr char kNoAddress[] = "0.0.0.0";
inline constexpr char kNoKey[] = "0";
inline constexpr char kDefaultAuthPort[] = "1812";
inline constexpr char kDefaultAcctPort[] = "1813";

}  // namespace qsx::dialogs::aaa
