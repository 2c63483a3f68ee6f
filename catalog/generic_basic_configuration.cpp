// Generic dialogs of the "Basic Configuration" menu: device, equipment, agent, system log,
// time, IF-MIB and file system.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;
using generic::SizeSet;
using generic::SizeSetScaled;

namespace {

using enum GenericMode;

// Like every variable table in this file, this one ends with an empty entry, which must stay last.
// It lists scalars .1, .2, .4 and .5 of vendorMib.11.70.6.2.1.1; .3 is not listed.
const NxSNMPVarDesc kDeviceInformation1[] = {
    {"vendorMib.11.70.6.2.1.1.1", "Total Number Of Port", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.1.1.2", "Number Of Port In Use", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.1.1.4", "Boot Prom Version", syn_displaystr, acc_readonly},
    {"vendorMib.11.70.6.2.1.1.5", "Firmware Version", syn_displaystr, acc_readonly},
    {},
};

// All three alarm switches are read-write and point to the same DE list.
const NxSNMPVarDesc kAlarmControl1[] = {
    {"vendorMib.11.70.6.2.1.3.1", "Alarm New Root", syn_integer, acc_readwrite, &DE},
    {"vendorMib.11.70.6.2.1.3.2", "Alarm Topology Change", syn_integer, acc_readwrite, &DE},
    {"vendorMib.11.70.6.2.1.3.3", "Alarm Link Change", syn_integer, acc_readwrite, &DE},
    {},
};

// Scalars .1 to .3 of vendorMib.12.11.1.9. The entry columns under .9.4.1 form kUnitTable1 below.
const NxSNMPVarDesc kUnitinformation1[] = {
    {"vendorMib.12.11.1.9.1", "Unit Stacking Version", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.2", "Unit Max Supported Units", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.3", "Unit Num Of Unit", syn_integer, acc_readonly},
    {},
};

// Each pair couples an integer value with its name, and the empty pair closes the list. Values
// need not start at 0 or 1 or run without gaps.
const NxOptionDesc kManagementModeOptions[] = {{1, "other"},  {2, "auto"},  {3, "stand-alone"},
                                               {4, "master"}, {5, "slave"}, {}};
// A variable entry stores the address of this list object, so it must be defined above the table
// that names it.
const NxOptionList ManagementModeOptions(kManagementModeOptions);

// These are columns of one table entry under vendorMib.12.11.1.9.4.1, with column .6 not listed.
// The single not-accessible column, Management ID, sits first, and UnitTable1 gives keyCount 1.
const NxSNMPVarDesc kUnitTable1[] = {
    {"vendorMib.12.11.1.9.4.1.1", "Management ID", syn_integer, acc_notaccess},
    {"vendorMib.12.11.1.9.4.1.2", "MgManagement MAC Addr", syn_macaddress, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.3", "Management Start Port", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.4", "Management Port Range", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.5", "Management Front Panel LedStatus", syn_octetstr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.7", "Management Current Mode", syn_integer, acc_readonly,
     &ManagementModeOptions},
    {"vendorMib.12.11.1.9.4.1.8", "Management Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.9", "Management Module Name", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.10", "Management Prom Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.11", "Management Firmware Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.12", "Management Hardware Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.11.1.9.4.1.13", "Management Priority", syn_integer, acc_readonly},
    {},
};

// Numbering starts at 0 here, as it does for the fan, severity, ping, time-source and media lists.
// The rest start at 1.
const NxOptionDesc kPowerStatusOptions[] = {
    {0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"},
    {4, "fail"},  {5, "connect"},    {6, "disconnect"},  {}};
const NxOptionList PowerStatusOptions(kPowerStatusOptions);

// Unlike the unit and fan tables, this one has no not-accessible column, yet PowerTable1 still
// gives keyCount 1.
const NxSNMPVarDesc kPowerTable1[] = {
    {"vendorMib.12.11.1.6.1.1", "Power Unit Index", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.6.1.2", "Power ID", syn_integer, acc_readonly},
    {"vendorMib.12.11.1.6.1.3", "Power Status", syn_integer, acc_readonly, &PowerStatusOptions},
    {},
};

const NxOptionDesc kFanStatusOptions[] = {{0, "other"}, {1, "working"}, {2, "fail"}, {}};
const NxOptionList FanStatusOptions(kFanStatusOptions);

// The two leading not-accessible columns line up with keyCount 2 in FanTable1, the only definition
// in this file with two keys.
const NxSNMPVarDesc kFanTable1[] = {
    {"vendorMib.12.11.1.7.1.1", "Fan Unit Index", syn_integer, acc_notaccess},
    {"vendorMib.12.11.1.7.1.2", "FanID", syn_integer, acc_notaccess},
    {"vendorMib.12.11.1.7.1.3", "Fan Status", syn_integer, acc_readonly, &FanStatusOptions},
    {},
};

// This list and the next four each serve exactly one variable of kBasicInfo1.
const NxOptionDesc kProtocolCapabilityOptions[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {}};
const NxOptionList ProtocolCapabilityOptions(kProtocolCapabilityOptions);

const NxOptionDesc kConsoleStatusOptions[] = {{1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {}};
const NxOptionList ConsoleStatusOptions(kConsoleStatusOptions);

const NxOptionDesc kConfigurationStatusOptions[] = {
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}, {}};
const NxOptionList ConfigurationStatusOptions(kConfigurationStatusOptions);

const NxOptionDesc kDownloadStatusOptions[] = {{1, "other"},
                                               {2, "in-process"},
                                               {3, "invalid-file"},
                                               {4, "violation"},
                                               {5, "file-not-found"},
                                               {6, "disk-full"},
                                               {7, "complete"},
                                               {8, "time-out"},
                                               {9, "not-format"},
                                               {10, "memory-full"},
                                               {}};
const NxOptionList DownloadStatusOptions(kDownloadStatusOptions);

const NxOptionDesc kDualImageOptions[] = {{0, "not-supported"}, {1, "supported"}, {}};
const NxOptionList DualImageOptions(kDualImageOptions);

// Scalars of vendorMib.12.1.1. Number .2 is the table whose entry columns make up
// kMibCapabilities1, and .6 is the group read by kCpuUtilization1, so neither appears here.
const NxSNMPVarDesc kBasicInfo1[] = {
    {"vendorMib.12.1.1.1", "Protocol Capability", syn_integer, acc_readonly,
     &ProtocolCapabilityOptions},
    {"vendorMib.12.1.1.3", "Console Status", syn_integer, acc_readonly, &ConsoleStatusOptions},
    {"vendorMib.12.1.1.4", "Device Configuration Status", syn_integer, acc_readonly,
     &ConfigurationStatusOptions},
    {"vendorMib.12.1.1.5", "Firmware Download Status", syn_integer, acc_readonly,
     &DownloadStatusOptions},
    {"vendorMib.12.1.1.7", "Dual Image Status", syn_integer, acc_readonly, &DualImageOptions},
    {},
};

const NxOptionDesc kMibTypeOptions[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {}};
const NxOptionList MibTypeOptions(kMibTypeOptions);

// Index is read-only rather than not-accessible, while MibCapabilities1 gives keyCount 1. It is
// also the only definition that widens its dialog, through SizeAddScaled(100).
const NxSNMPVarDesc kMibCapabilities1[] = {
    {"vendorMib.12.1.1.2.1.1", "Index", syn_integer, acc_readonly},
    {"vendorMib.12.1.1.2.1.2", "Description", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.1.2.1.3", "Version", syn_integer, acc_readonly},
    {"vendorMib.12.1.1.2.1.4", "Type", syn_integer, acc_readonly, &MibTypeOptions},
    {},
};

// The values are 1, 2 and 4; 3 has no entry.
const NxOptionDesc kResetStateOptions[] = {{1, "other"}, {2, "cold-start"}, {4, "no-reset"}, {}};
const NxOptionList ResetStateOptions(kResetStateOptions);

const NxOptionDesc kRs232ConfigOptions[] = {
    {1, "other"}, {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {}};
const NxOptionList Rs232ConfigOptions(kRs232ConfigOptions);

// Again 3 has no entry; the values are 1, 2, 4 and 5.
const NxOptionDesc kSaveConfigOptions[] = {{1, "other"}, {2, "cfg"}, {4, "log"}, {5, "all"}, {}};
const NxOptionList SaveConfigOptions(kSaveConfigOptions);

// Scalars .3, .4, .6 and .7 of vendorMib.12.1.2. The agent-file objects under .1 fill the two
// tables that follow.
const NxSNMPVarDesc kBasicConfigure1[] = {
    {"vendorMib.12.1.2.3", "System Reset State", syn_integer, acc_readwrite, &ResetStateOptions},
    {"vendorMib.12.1.2.4", "Rs232 Port Config", syn_integer, acc_readonly, &Rs232ConfigOptions},
    {"vendorMib.12.1.2.6", "Save Config File Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.7", "Save Config", syn_integer, acc_readwrite, &SaveConfigOptions},
    {},
};

const NxOptionDesc kTransferTypeOptions[] = {
    {1, "other"}, {2, "network-load"}, {3, "out-of-band-load"}, {}};
const NxOptionList TransferTypeOptions(kTransferTypeOptions);

const NxOptionDesc kLoadTypeOptions[] = {{1, "other"}, {2, "upload"}, {3, "download"}, {}};
const NxOptionList LoadTypeOptions(kLoadTypeOptions);

const NxOptionDesc kFileControlOptions[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {}};
const NxOptionList FileControlOptions(kFileControlOptions);

// Every column but the not-accessible index is writable. Its definition uses MVT_UMV, as only
// MultipleConfigInformation1 and IFXTable1 also do; the other tables use MVT_FMV.
const NxSNMPVarDesc kAgentSuportedUpdateFiles1[] = {
    {"vendorMib.12.1.2.1.1.1.1", "Agent File Index", syn_integer, acc_notaccess},
    {"vendorMib.12.1.2.1.1.1.2", "Agent File Description", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.1.1.1.3", "Agent File Server Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.1.2.1.1.1.4", "Agent File Transfer Type", syn_integer, acc_readwrite,
     &TransferTypeOptions},
    {"vendorMib.12.1.2.1.1.1.5", "Agent File Server File Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.1.1.1.6", "Agent File Device File Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.1.1.1.7", "Agent File Locate ID", syn_integer, acc_readwrite},
    {"vendorMib.12.1.2.1.1.1.8", "Agent File Load Type", syn_integer, acc_readwrite,
     &LoadTypeOptions},
    {"vendorMib.12.1.2.1.1.1.9", "Agent File Control", syn_integer, acc_readwrite,
     &FileControlOptions},
    {},
};

// Scalars .2 to .4 of vendorMib.12.1.2.1, beside the update-file table at .1.1. They are shown on
// an Editor page.
const NxSNMPVarDesc kAgentSupportedConfigFiles1[] = {
    {"vendorMib.12.1.2.1.2", "Agent File Boot Image", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.1.3", "Agent File Boot Config", syn_displaystr, acc_readwrite},
    {"vendorMib.12.1.2.1.4", "Agent File Active Config", syn_displaystr, acc_readwrite},
    {},
};

// These are three scalars on an Editor page, even though the caption prefix below calls the dialog
// a table.
const NxSNMPVarDesc kCpuUtilization1[] = {
    {"vendorMib.12.1.1.6.1", "CPU Utilization In 5 seconds", syn_integer, acc_readonly},
    {"vendorMib.12.1.1.6.2", "CPU Utilization In 1 minute", syn_integer, acc_readonly},
    {"vendorMib.12.1.1.6.3", "CPU Utilization In 5 minutes", syn_integer, acc_readonly},
    {},
};

// This table has the same six-column layout as kMultipleConfigInformation1: a not-accessible ID,
// then version, size, update time, source and user.
const NxSNMPVarDesc kMultipleimagemanagement1[] = {
    {"vendorMib.12.1.2.7.1.1", "Image Information ID", syn_integer, acc_notaccess},
    {"vendorMib.12.1.2.7.1.2", "Image Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.7.1.3", "Image Size", syn_integer, acc_readonly},
    {"vendorMib.12.1.2.7.1.4", "Image Update Time", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.7.1.5", "Image From", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.7.1.6", "Image Send User", syn_displaystr, acc_readonly},
    {},
};

// Scalars .2 and .3 of vendorMib.12.1.2.8; .1 is the table read by kMultipleConfigInformation1.
const NxSNMPVarDesc kGeneralInformation2[] = {
    {"vendorMib.12.1.2.8.2", "Config Current Used", syn_integer, acc_readonly},
    {"vendorMib.12.1.2.8.3", "Config Boot Up", syn_integer, acc_readonly},
    {},
};

const NxSNMPVarDesc kMultipleConfigInformation1[] = {
    {"vendorMib.12.1.2.8.1.1.1", "Config Information ID", syn_integer, acc_notaccess},
    {"vendorMib.12.1.2.8.1.1.2", "Config Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.8.1.1.3", "Config Size", syn_integer, acc_readonly},
    {"vendorMib.12.1.2.8.1.1.4", "Config Update Time", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.8.1.1.5", "Config From", syn_displaystr, acc_readonly},
    {"vendorMib.12.1.2.8.1.1.6", "Config Send User", syn_displaystr, acc_readonly},
    {},
};

// One list serves both severity controls below, so any change to it applies to both.
const NxOptionDesc kSeverityOptions[] = {{0, "critical"}, {1, "warning"}, {2, "information"}, {}};
const NxOptionList SeverityOptions(kSeverityOptions);

const NxSNMPVarDesc kSeverityControlManagement1[] = {
    {"vendorMib.12.1.2.9.1", "System Severity Trap Control", syn_integer, acc_readwrite,
     &SeverityOptions},
    {"vendorMib.12.1.2.9.2", "System Severity Log Control", syn_integer, acc_readwrite,
     &SeverityOptions},
    {},
};

const NxOptionDesc kGetIpFromOptions[] = {
    {1, "other"}, {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {}};
const NxOptionList GetIpFromOptions(kGetIpFromOptions);

// Only Get IP From is writable; the interface count is read-only.
const NxSNMPVarDesc kIPProtoConfigure1[] = {
    {"vendorMib.12.1.3.1", "Agent IP Number Of Interface", syn_integer, acc_readonly},
    {"vendorMib.12.1.3.3", "Agent IP Get IP From", syn_integer, acc_readwrite, &GetIpFromOptions},
    {},
};

const NxOptionDesc kPingControlOptions[] = {{0, "stop"}, {1, "active"}, {}};
const NxOptionList PingControlOptions(kPingControlOptions);

const NxOptionDesc kPingStatusOptions[] = {{0, "finish"}, {1, "proceeding"}, {}};
const NxOptionList PingStatusOptions(kPingStatusOptions);

// Address, repetition and control are writable. Status and the two counts are read-only.
const NxSNMPVarDesc kPingTest1[] = {
    {"vendorMib.12.1.4.1", "IPAddress", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.1.4.2", "Repetition", syn_integer, acc_readwrite},
    {"vendorMib.12.1.4.3", "Control", syn_integer, acc_readwrite, &PingControlOptions},
    {"vendorMib.12.1.4.4", "Status", syn_integer, acc_readonly, &PingStatusOptions},
    {"vendorMib.12.1.4.5", "Success Count", syn_integer, acc_readonly},
    {"vendorMib.12.1.4.6", "Fail Count", syn_integer, acc_readonly},
    {},
};

// This dialog has a single read-write switch using DE. Its definition adds SizeAddScaled(20) to
// the height, as PingTest1 also does.
const NxSNMPVarDesc kSystemLogState1[] = {
    {"vendorMib.12.12.1", "Log Control State", syn_integer, acc_readwrite, &DE},
    {},
};

// Current Clock is the only syn_datetime entry in this file, and the example format exists only in
// its caption. vendorMib.12.10.3 is repeated as the first entry of kCurrentTime1, so both dialogs
// read the same object.
const NxSNMPVarDesc kTime1[] = {
    {"vendorMib.12.10.1", "Time Capacity", syn_bitstr, acc_readonly},
    {"vendorMib.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", syn_datetime,
     acc_readwrite},
    {"vendorMib.12.10.3", "Clock Reset On Reboot", syn_integer, acc_readonly, &TV},
    {},
};

// The time-zone range is written only in the caption; nothing in this table limits the value.
const NxSNMPVarDesc kCurrentTime1[] = {
    {"vendorMib.12.10.3", "Clock Reset On Reboot", syn_integer, acc_readonly, &TV},
    {"vendorMib.12.10.10.1", "Current Time", syn_displaystr, acc_readonly},
    {"vendorMib.12.10.10.2", "System UpTime", syn_displaystr, acc_readonly},
    {"vendorMib.12.10.10.3", "System BootTime", syn_displaystr, acc_readonly},
    {"vendorMib.12.10.10.4", "System Time Zone [ -779..839]", syn_integer, acc_readwrite},
    {},
};

const NxOptionDesc kTimeSourceOptions[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {}};
const NxOptionList TimeSourceOptions(kTimeSourceOptions);

// Likewise, the 30 to 99999 second poll interval is caption text only. Time Source is read-only,
// while the state and both server addresses can be written.
const NxSNMPVarDesc kNetworkTime1[] = {
    {"vendorMib.12.10.11.1", "Network Time State", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.10.11.2", "Time Source", syn_integer, acc_readonly, &TimeSourceOptions},
    {"vendorMib.12.10.11.3", "Server1 IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.10.11.4", "Server2 IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.10.11.5", "Poll Interval[30....99999(sec)]", syn_integer, acc_readwrite},
    {},
};

// This list names only the value 2.
const NxOptionDesc kPromiscuousModeOptions[] = {{2, "false"}, {}};
const NxOptionList PromiscuousModeOptions(kPromiscuousModeOptions);

// These are full numeric OIDs, not vendorMib ones: the index column is under 1.3.6.1.2.1.2.2.1 and
// the rest under 1.3.6.1.2.1.31.1.1.1. Columns .2 to .5 are syn_counter and .6 to .13 are
// syn_counter64. The Link Up/Down trap state uses ED, and Connector Present uses TV.
const NxSNMPVarDesc kIFXTable1[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Interface Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.6", "Octets Received", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", syn_counter64, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", syn_integer, acc_readwrite, &ED},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", syn_integer, acc_readonly,
     &PromiscuousModeOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", syn_integer, acc_readonly, &TV},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", syn_timeticks, acc_readonly},
    {},
};

// Media IDs 0 to 5 are named by the single letters a to f.
const NxOptionDesc kMediaIdOptions[] = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"},
                                        {4, "e"}, {5, "f"}, {}};
const NxOptionList MediaIdOptions(kMediaIdOptions);

const NxSNMPVarDesc kMediaInformation1[] = {
    {"vendorMib.12.14.2.1.1.1", "FS Media Info Index", syn_integer, acc_notaccess},
    {"vendorMib.12.14.2.1.1.2", "FS Media Info Media ID", syn_integer, acc_readonly,
     &MediaIdOptions},
    {"vendorMib.12.14.2.1.1.3", "FS Media Info Type", syn_displaystr, acc_readonly},
    {"vendorMib.12.14.2.1.1.4", "FS Media Info Size", syn_integer, acc_readonly},
    {"vendorMib.12.14.2.1.1.5", "FS Media Info Partition", syn_displaystr, acc_readonly},
    {"vendorMib.12.14.2.1.1.6", "FS Media Info FS Type", syn_displaystr, acc_readonly},
    {},
};

// The path is a single writable scalar under vendorMib.12.14.3.3. The entries under .3.3.2 form
// kDirectoryInformation1.
const NxSNMPVarDesc kDirectoryPath1[] = {
    {"vendorMib.12.14.3.3.1", "FS Directory Path", syn_displaystr, acc_readwrite},
    {},
};

const NxOptionDesc kDirectoryAttributeOptions[] = {{1, "dir"}, {2, "file"}, {}};
const NxOptionList DirectoryAttributeOptions(kDirectoryAttributeOptions);

// Here the not-accessible first column is a display string, not an integer, and
// DirectoryInformation1 gives it keyCount 1.
const NxSNMPVarDesc kDirectoryInformation1[] = {
    {"vendorMib.12.14.3.3.2.1.1", "FS Directory Name", syn_displaystr, acc_notaccess},
    {"vendorMib.12.14.3.3.2.1.2", "FS Directory Attribute", syn_integer, acc_readonly,
     &DirectoryAttributeOptions},
    {"vendorMib.12.14.3.3.2.1.3", "FS Directory Size", syn_integer, acc_readonly},
    {"vendorMib.12.14.3.3.2.1.4", "FS Directory Time", syn_displaystr, acc_readonly},
    {},
};

const NxOptionDesc kRenameActivityOptions[] = {{1, "none"}, {2, "start"}, {}};
const NxOptionList RenameActivityOptions(kRenameActivityOptions);

// Both names and the rename activity are writable on one Editor page.
const NxSNMPVarDesc kFileRename1[] = {
    {"vendorMib.12.14.4.1.1", "FS File Source Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.14.4.1.2", "FS File Target Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.14.4.1.3", "FS File Rename Activity", syn_integer, acc_readwrite,
     &RenameActivityOptions},
    {},
};

// A single writable scalar holding the name of the file to delete.
const NxSNMPVarDesc kFileDelete1[] = {
    {"vendorMib.12.14.4.2.1", "FS File Delete Name", syn_displaystr, acc_readwrite},
    {},
};

}  // namespace

// Builds a new vector on every call with 28 definitions, one for each variable table above and in
// the same order, each table used once. Every .name is its table's name without the leading k,
// spelling included. Each definition has exactly one page, and that page's mode repeats the
// definition's own. Editor pages use SVT_SV, while Table pages use MVT_FMV or MVT_UMV and give a
// keyCount.
std::vector<GenericDefinition> BasicConfigurationDefinitions() {
    // GenericMode::Editor in the first entry and the bare Editor elsewhere are the same
    // enumerator, through the using enum above. Six tables set their height with
    // SizeSetScaled(450), and IFXTable1 uses SizeSet(450) instead. Time1 alone carries a format
    // entry. IFXTable1 alone sets version2cWhileOpen, and it alone has syn_counter64 columns, a
    // type SNMPv1 cannot carry. Every caption prefix ends in ": ".
    return {
        {.name = "DeviceInformation1",
         .captionPrefix = "Device Information: ",
         .mode = GenericMode::Editor,
         .pages = {{.mode = Editor, .variables = kDeviceInformation1, .itemType = SVT_SV}}},
        {.name = "AlarmControl1",
         .captionPrefix = "Alarm Control: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kAlarmControl1, .itemType = SVT_SV}}},
        {.name = "Unitinformation1",
         .captionPrefix = "Unit information: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kUnitinformation1, .itemType = SVT_SV}}},
        {.name = "UnitTable1",
         .captionPrefix = "Unit Table: ",
         .mode = GenericMode::Table,
         .pages = {{.mode = Table, .variables = kUnitTable1, .itemType = MVT_FMV, .keyCount = 1}},
         .height = SizeSetScaled(450)},
        {.name = "PowerTable1",
         .captionPrefix = "Power Table: ",
         .mode = Table,
         .pages = {{.mode = Table, .variables = kPowerTable1, .itemType = MVT_FMV, .keyCount = 1}},
         .height = SizeSetScaled(450)},
        {.name = "FanTable1",
         .captionPrefix = "Fan Table: ",
         .mode = Table,
         .pages = {{.mode = Table, .variables = kFanTable1, .itemType = MVT_FMV, .keyCount = 2}},
         .height = SizeSetScaled(450)},
        {.name = "BasicInfo1",
         .captionPrefix = "Basic Information: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kBasicInfo1, .itemType = SVT_SV}}},
        {.name = "MibCapabilities1",
         .captionPrefix = "Mib Capabilities: ",
         .mode = Table,
         .pages =
             {{.mode = Table, .variables = kMibCapabilities1, .itemType = MVT_FMV, .keyCount = 1}},
         .width = SizeAddScaled(100),
         .height = SizeSetScaled(450)},
        {.name = "BasicConfigure1",
         .captionPrefix = "Basic Configuration: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kBasicConfigure1, .itemType = SVT_SV}}},
        {.name = "AgentSuportedUpdateFiles1",
         .captionPrefix = "Agent Supported Update Files: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kAgentSuportedUpdateFiles1,
                    .itemType = MVT_UMV,
                    .keyCount = 1}},
         .height = SizeSetScaled(450)},
        {.name = "AgentSupportedConfigFiles1",
         .captionPrefix = "Agent Support Config Files: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kAgentSupportedConfigFiles1, .itemType = SVT_SV}}},
        {.name = "CpuUtilization1",
         .captionPrefix = "CPU Utilization Table: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kCpuUtilization1, .itemType = SVT_SV}}},
        {.name = "Multipleimagemanagement1",
         .captionPrefix = "Multiple Image Management: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kMultipleimagemanagement1,
                    .itemType = MVT_FMV,
                    .keyCount = 1}}},
        {.name = "GeneralInformation2",
         .captionPrefix = "Multiple Config General Information: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kGeneralInformation2, .itemType = SVT_SV}}},
        {.name = "MultipleConfigInformation1",
         .captionPrefix = "Multiple Config Information Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kMultipleConfigInformation1,
                    .itemType = MVT_UMV,
                    .keyCount = 1}},
         .height = SizeSetScaled(450)},
        {.name = "SeverityControlManagement1",
         .captionPrefix = "Severity Control Management: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kSeverityControlManagement1, .itemType = SVT_SV}}},
        {.name = "IPProtoConfigure1",
         .captionPrefix = "IP ProtoConfigure: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kIPProtoConfigure1, .itemType = SVT_SV}}},
        {.name = "PingTest1",
         .captionPrefix = "Ping Test: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kPingTest1, .itemType = SVT_SV}},
         .height = SizeAddScaled(20)},
        {.name = "SystemLogState1",
         .captionPrefix = "System Log State: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kSystemLogState1, .itemType = SVT_SV}},
         .height = SizeAddScaled(20)},
        {.name = "Time1",
         .captionPrefix = "Current Time: ",
         .mode = Editor,
         .pages = {{.mode = Editor,
                    .variables = kTime1,
                    .itemType = SVT_SV,
                    .formats = {{1, "%s{l21}"}}}}},
        {.name = "CurrentTime1",
         .captionPrefix = "System Time: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kCurrentTime1, .itemType = SVT_SV}}},
        {.name = "NetworkTime1",
         .captionPrefix = "Network Time: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kNetworkTime1, .itemType = SVT_SV}}},
        {.name = "IFXTable1",
         .captionPrefix = "IfX Table: ",
         .mode = Table,
         .pages = {{.mode = Table, .variables = kIFXTable1, .itemType = MVT_UMV, .keyCount = 1}},
         .height = SizeSet(450),
         .version2cWhileOpen = true},
        {.name = "MediaInformation1",
         .captionPrefix = "File System Media Information: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kMediaInformation1,
                    .itemType = MVT_FMV,
                    .keyCount = 1}}},
        {.name = "DirectoryPath1",
         .captionPrefix = "File System Directory Path: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kDirectoryPath1, .itemType = SVT_SV}}},
        {.name = "DirectoryInformation1",
         .captionPrefix = "File System Directory Information: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kDirectoryInformation1,
                    .itemType = MVT_FMV,
                    .keyCount = 1}}},
        {.name = "FileRename1",
         .captionPrefix = "File System File Rename: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kFileRename1, .itemType = SVT_SV}}},
        {.name = "FileDelete1",
         .captionPrefix = "File System Delete File: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kFileDelete1, .itemType = SVT_SV}}},
    };
}

}  // namespace qsx::catalog
