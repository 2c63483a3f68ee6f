/*
 * Defines the descriptor arrays the main window and the front panels read to learn the stack: the
 * unit table, the port information table, the equipment mode, the two LED status objects and the
 * link status. Every array ends with an empty descriptor. The port information table is assembled
 * from the shared columns, so the table and the port popup read the same objects with the same
 * option texts. Two file-local option lists give the texts of a unit's current mode and of the
 * equipment mode.
 */
#include "catalog/stack_tables.h"

#include "catalog/option_lists.h"
#include "catalog/shared_columns.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"

namespace qsx::catalog {

namespace {

// Each option array ends with an empty entry.
const NxOptionDesc kCurrentMode[] = {{1, "other"},  {2, "auto"},  {3, "stand-alone"},
                                     {4, "master"}, {5, "slave"}, {}};
// UnitTable below stores only the address of this list, not a copy of it.
const NxOptionList CurrentModeOptions(kCurrentMode);

const NxOptionDesc kEquipmentMode[] = {{1, "enabled"}, {2, "disabled"}, {3, "other"}, {}};
const NxOptionList EquipmentModeOptions(kEquipmentMode);

}  // namespace

// Suffix 6 is not listed, so the array's positions and the column suffixes part from index 5 on:
// kUnitModelColumn, 7, is the eighth entry, suffix 9, "Mgmt Module Name".
const NxSNMPVarDesc UnitTable[] = {
    {"vendorMib.12.11.1.9.4.1.1", "Management ID", syn_integer, acc_notaccess},
    {"vendorMib.12.11.1.9.4.1.2", "Management MAC Addr", syn_macaddress, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.3", "Management Start Port", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.4", "Management Port Range", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.5", "Mgmt Front Panel Led Status", syn_octetstr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.7", "Mgmt Current Mode", syn_integer, acc_readonly,
     &CurrentModeOptions},
    {"vendorMib.12.11.1.9.4.1.8", "Mgmt Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.9", "Mgmt Module Name", syn_displaystr, acc_readonly},
    {},
};

const NxSNMPVarDesc PortInfoTable[] = {
    kPortInfoIndex,      kPortInfoMedium,     kPortInfoUnit,         kPortInfoType,
    kPortInfoLinkStatus, kPortInfoNwayStatus, kPortInfoErrorDisable, {},
};

// The option texts are what the rest of the program compares: the value 1, "enabled", means
// stacking.
const NxSNMPVarDesc EquipmentMode[] = {
    {"vendorMib.12.11.1.2", "Equipment Mode", syn_integer, acc_readwrite, &EquipmentModeOptions},
    {},
};

// An LED string is octets: a dark port's colour octet is 0, which a display string would end at.
const NxSNMPVarDesc StackLedStatus[] = {
    {"vendorMib.12.11.1.9.4.1.5", "Management Front Panel Led Status", syn_octetstr, acc_readonly},
    {},
};

// Carries the same label as StackLedStatus but names another object, and is read as octets for the
// same reason.
const NxSNMPVarDesc StandaloneLedStatus[] = {
    {"vendorMib.11.70.6.2.1.1.6", "Management Front Panel Led Status", syn_octetstr, acc_readonly},
    {},
};

// The single column gets its instance from the caller, which rewrites the OID for each port side
// it probes.
const NxSNMPVarDesc PortLinkStatus[] = {
    kPortInfoLinkStatus,
    {},
};

}  // namespace qsx::catalog
