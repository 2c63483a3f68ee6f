// The objects the main window reads to learn the stack, and those of the front panels: the
// unit table, the port information table, the equipment mode, the LED status strings and the
// link status that decides a combo port's side.
#pragma once

#include "snmp/variable.h"

namespace qsx::catalog {

// vendorMib.12.11.1.9.4.1: one row per unit slot, keyed by the unit number. Column 7 of a
// row read into a list view is the model name, "NOT_EXIST" for an empty slot.
extern const NxSNMPVarDesc UnitTable[];
constexpr int kUnitModelColumn = 7;
// vendorMib.11.70.6.2.3.1.1: one row per port side, keyed by port index and medium.
extern const NxSNMPVarDesc PortInfoTable[];
// vendorMib.12.11.1.2: "enabled" means stacking.
extern const NxSNMPVarDesc EquipmentMode[];
// A unit's LED string, one row read at instance unit − 1: the unit table's column in stacking
// mode, the device information's object on a stand-alone device.
extern const NxSNMPVarDesc StackLedStatus[];
extern const NxSNMPVarDesc StandaloneLedStatus[];
// The link status of one port side, read at instance PORT.MEDIUM.
extern const NxSNMPVarDesc PortLinkStatus[];

}  // namespace qsx::catalog
