// The variables of the basic configuration dialogs: the equipment, the system log servers, the
// multiple configurations, and the EtherLike-MIB control and pause tables.
#pragma once

#include "dialogs/pattern/progress.h"
#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs::basic {

// The equipment's capacity and its stacking mode.
extern const VarTable Equipment;
enum EquipmentItem { kCapacity, kMode };

// The system log servers, four at most.
extern const VarTable LogServers;
enum LogServerItem {
    kLogIndex,
    kLogAddress,
    kLogFacility,
    kLogSeverity,
    kLogPort,
    kLogState,
    kLogStatus
};

// The two configurations and what the switch is to do with each.
extern const VarTable ConfigControls;
enum ConfigControlItem { kConfigId, kConfigAction };
inline constexpr char kActiveAction[] = "active";
extern const ProgressStep ActiveConfigProgress;

// dot3ControlTable by port, and the unknown opcodes of one port.
extern const VarTable Dot3Controls;
enum Dot3ControlItem { kControlIndex, kFunctions };
extern const VarTable Dot3UnknownOpcodes;

// dot3PauseTable by port, and the pause frames of one port.
extern const VarTable Dot3Pauses;
enum Dot3PauseItem { kPauseIndex, kPauseAdmin, kPauseOper };
extern const VarTable Dot3PauseFrames;
enum Dot3PauseFrameItem { kInPauseFrames, kOutPauseFrames };

}  // namespace qsx::dialogs::basic
