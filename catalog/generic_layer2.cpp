// Generic dialogs of the "Layer 2 Management" menu.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"
#include "catalog/shared_columns.h"
#include "catalog/stack_tables.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;
using generic::SizeSet;
using generic::SizeSetScaled;

// Filter modes 1 to 3 for the writable Mode column of kMulticastFilter1, whose only key is the
// not-accessible VLAN ID. Each entry pairs the integer exchanged with the device with its label.
// As in every option and variable table in this file, an empty {} entry closes the array and has
// to stay last.
static const NxOptionDesc kMulticastFilterMode[] = {{1, "forward-all-groups"},
                                                    {2, "forward-unregistered-groups"},
                                                    {3, "filter-unregistered-groups"},
                                                    {}};
// Wraps the array once at namespace scope. Variable descriptors keep its address, and static
// storage keeps that address valid for every dialog GenericDefinitions builds.
static const NxOptionList MulticastFilterModeOptions(kMulticastFilterMode);

// MulticastFilter1 "Multicast Filter", under vendorMib.11.70.6.2.2.1.1
static const NxSNMPVarDesc kMulticastFilter1[] = {
    {"vendorMib.11.70.6.2.2.1.1.1", "VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.2.1.1.2", "Mode             ", syn_integer, acc_readwrite,
     &MulticastFilterModeOptions},
    {},
};

// JumboFrameCtrl1 "Jumbo Frame Ctrl", under vendorMib.11.70.6.2.3
static const NxSNMPVarDesc kJumboFrameCtrl1[] = {
    {"vendorMib.11.70.6.2.3.3", "Jumbo Frame", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.11.70.6.2.3.4", "Jumbo Frame Max Size", syn_integer, acc_readonly},
    {},
};

// PortInformation1 "Port Information Table": the port information table that stack discovery
// reads (catalog/stack_tables.h).

// PortControl1 "Port Control Table", under vendorMib.11.70.6.2.3.2.1
static const NxSNMPVarDesc kPortControl1[] = {
    {"vendorMib.11.70.6.2.3.2.1.1", "Port Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.3.2.1.2", "Medium Type", syn_integer, acc_notaccess, &MediumTypeOptions},
    kPortControlUnit,
    kPortControlAdmin,
    kPortControlNway,
    kPortControlFlow,
    kPortControlLock,
    kPortControlMacNotify,
    {},
};

// Hash choices for the writable Trunk Algorithm scalar. The numbering starts at 2 and there is no
// entry for 1, so a reported 1 finds no label here. Values 2 to 4 select on MAC addresses and 5 to
// 7 on IP addresses, each as source, destination or both.
static const NxOptionDesc kTrunkAlgorithm[] = {{2, "mac-source"},
                                               {3, "mac-destination"},
                                               {4, "mac-source-dest"},
                                               {5, "ip-source"},
                                               {6, "ip-destination"},
                                               {7, "ip-source-dest"},
                                               {}};
static const NxOptionList TrunkAlgorithmOptions(kTrunkAlgorithm);

// TrunkBasicInformation1 "Trunk Basic Information", under vendorMib.11.70.6.2.9
static const NxSNMPVarDesc kTrunkBasicInformation1[] = {
    {"vendorMib.11.70.6.2.9.1", "Trunk Max Supported Entries", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.9.2", "Trunk Current Entries Number", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.9.4", "Trunk Algorithm", syn_integer, acc_readwrite,
     &TrunkAlgorithmOptions},
    {},
};

// LACP modes, 1 active and 2 passive, for the one writable column of kLACPPortTable1. That table
// is keyed by the not-accessible LACP Port Index, matching keyCount 1 in its definition.
static const NxOptionDesc kLacpPortState[] = {{1, "active"}, {2, "passive"}, {}};
static const NxOptionList LacpPortStateOptions(kLacpPortState);

// LACPPortTable1 "LACP Port Table", under vendorMib.11.70.6.2.9.5.1
static const NxSNMPVarDesc kLACPPortTable1[] = {
    {"vendorMib.11.70.6.2.9.5.1.1", "LACP Port Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.9.5.1.2", "LACP Port State", syn_integer, acc_readwrite,
     &LacpPortStateOptions},
    {},
};

// Learning modes 2 to 4 for the writable Security Mode column; there is no 1. kPortSecurityTable1
// differs from its neighbours: its Port Index column is acc_readonly rather than acc_notaccess,
// yet its definition still gives keyCount 1.
static const NxOptionDesc kSecurityMode[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {}};
// Used only by Security Mode. Admin State takes the shared EnableDisableOptions, and Max Learn
// Address is a plain writable integer.
static const NxOptionList SecurityModeOptions(kSecurityMode);

// PortSecurityTable1 "Port Security Table", under vendorMib.11.70.6.2.7.1.1
static const NxSNMPVarDesc kPortSecurityTable1[] = {
    {"vendorMib.11.70.6.2.7.1.1.1", "Port Index", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.7.1.1.2", "Max Learn Address", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.7.1.1.3", "Security Mode", syn_integer, acc_readwrite,
     &SecurityModeOptions},
    {"vendorMib.11.70.6.2.7.1.1.4", "Admin State", syn_integer, acc_readwrite,
     &EnableDisableOptions},
    {},
};

// Writable choices for QoS Scheduling Mechanism Control: 1 strict and 3 weightfair, leaving out 2.
// The read-only per-class list kSchedulingMechanism below includes 2 roundrobin, so the per-class
// column can label a value this control does not offer. Keep the two lists separate rather than
// sharing one.
static const NxOptionDesc kSchedulingControl[] = {{1, "strict"}, {3, "weightfair"}, {}};
static const NxOptionList SchedulingControlOptions(kSchedulingControl);

// QOSControl1 "QoS Control", under vendorMib.11.70.6.2.6
static const NxSNMPVarDesc kQOSControl1[] = {
    {"vendorMib.11.70.6.2.6.5", "QoS Scheduling Mechanism Control", syn_integer, acc_readwrite,
     &SchedulingControlOptions},
    {"vendorMib.11.70.6.2.6.6", "QoS Hol Prevention Control", syn_integer, acc_readwrite, &DE},
    {},
};

// BandwidthControlTable1 "Bandwidth Control Table", under vendorMib.11.70.6.2.6.1.1
static const NxSNMPVarDesc kBandwidthControlTable1[] = {
    {"vendorMib.11.70.6.2.6.1.1.1", "Port Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.6.1.1.2", "Receive Rate", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.6.1.1.3", "Transmit Rate", syn_integer, acc_readwrite},
    {},
};

// Mechanisms 1 to 3 for the read-only QoS Scheduling Mechanism column of kSchedulingTable1. That
// table is keyed by the not-accessible class index, and only Max Packets is writable per class.
static const NxOptionDesc kSchedulingMechanism[] = {
    {1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {}};
static const NxOptionList SchedulingMechanismOptions(kSchedulingMechanism);

// SchedulingTable1 "SchedulingTable", under vendorMib.11.70.6.2.6.2.1
static const NxSNMPVarDesc kSchedulingTable1[] = {
    {"vendorMib.11.70.6.2.6.2.1.1", "QoS Scheduling Class Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.6.2.1.2", "QoS Scheduling Max Packets", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.6.2.1.3", "QoS Scheduling Mechanism", syn_integer, acc_readonly,
     &SchedulingMechanismOptions},
    {},
};

// N8021pUserPriorityTable1 "802.1p User Priority Table", under vendorMib.11.70.6.2.6.3.1
static const NxSNMPVarDesc kN8021pUserPriorityTable1[] = {
    {"vendorMib.11.70.6.2.6.3.1.1", "User Priority Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.6.3.1.2", "8021p User Priority Class", syn_integer, acc_readwrite},
    {},
};

// N8021pDefaultPriorityTable1 "802.1p Default Priority Table", under vendorMib.11.70.6.2.6.4.1
static const NxSNMPVarDesc kN8021pDefaultPriorityTable1[] = {
    {"vendorMib.11.70.6.2.6.4.1.1", "Priority Index", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.6.4.1.2", "8021p Default Priority", syn_integer, acc_readwrite},
    {},
};

// IGMPGeneral1 "IGMP Management", under vendorMib.11.70.6.2.11
static const NxSNMPVarDesc kIGMPGeneral1[] = {
    {"vendorMib.11.70.6.2.11.1", "IGMP Max Supported VLAN", syn_integer, acc_readonly},
    {"vendorMib.11.70.6.2.11.2", "IGMP Max IP Group Number Per VLAN", syn_integer, acc_readonly},
    {},
};

// Querier states 2 and 3 for the read-only IGMP Current State column. The MLD list
// kMldQuerierState adds 1 other, so the IGMP dialog has no label for 1 while the MLD one does.
static const NxOptionDesc kIgmpQuerierState[] = {{2, "querier"}, {3, "non-querier"}, {}};
// Used only by IGMP Current State in kIGMPControlTable1, which is keyed by IGMP Control VLAN ID.
static const NxOptionList IgmpQuerierStateOptions(kIgmpQuerierState);
// Numbered 2 disable and 3 enable, and shared by IGMP Control State and IGMP Fast Leave State.
// IGMP Query State in the same table uses the shared DE list instead. kMaskUse numbers 1 enable
// and 2 disable, and kStormStatus numbers 1 disabled and 2 enabled, so none of these lists can
// stand in for another.
static const NxOptionDesc kIgmpEnable[] = {{2, "disable"}, {3, "enable"}, {}};
// Both IGMP enable columns point at this single object, so a change here alters both.
static const NxOptionList IgmpEnableOptions(kIgmpEnable);

// IGMPControlTable1 "IGMP Control Table", under vendorMib.11.70.6.2.11.3.1
static const NxSNMPVarDesc kIGMPControlTable1[] = {
    {"vendorMib.11.70.6.2.11.3.1.1", "IGMP Control VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.11.3.1.2", "IGMP Query Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.3", "IGMP Max Response Time", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.4", "IGMP Robustness", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.5", "IGMP Last Member Query Interval", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.6", "IGMP Host Timeout", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.7", "IGMP Route Timeout", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.8", "IGMP Leave Timer", syn_integer, acc_readwrite},
    {"vendorMib.11.70.6.2.11.3.1.9", "IGMP Query State", syn_integer, acc_readwrite, &DE},
    {"vendorMib.11.70.6.2.11.3.1.10", "IGMP Current State", syn_integer, acc_readonly,
     &IgmpQuerierStateOptions},
    {"vendorMib.11.70.6.2.11.3.1.11", "IGMP Control State", syn_integer, acc_readwrite,
     &IgmpEnableOptions},
    {"vendorMib.11.70.6.2.11.3.1.12", "IGMP Fast Leave State", syn_integer, acc_readwrite,
     &IgmpEnableOptions},
    {},
};

// IGMPInformation1 "IGMP Information ", under vendorMib.11.70.6.2.11.5.1
static const NxSNMPVarDesc kIGMPInformation1[] = {
    {"vendorMib.11.70.6.2.11.5.1.1", "IGMP VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.11.70.6.2.11.5.1.2", "IGMP Group IP Address", syn_ipaddress, acc_notaccess},
    {"vendorMib.11.70.6.2.11.5.1.3", "IGMP MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.11.70.6.2.11.5.1.4", "IGMP Port Map", syn_bitstr, acc_readonly, nullptr,
     kPortListConvention},
    {"vendorMib.11.70.6.2.11.5.1.5", "IGMP IP Group Report Count", syn_integer, acc_readonly},
    {},
};

// Numbered 1 disabled and 2 enabled. One list serves the broadcast, multicast and DLF status
// columns of kPacketStormControlTable1, so changing it changes all three.
static const NxOptionDesc kStormStatus[] = {{1, "disabled"}, {2, "enabled"}, {}};
// A single object whose address all three storm status columns hold.
static const NxOptionList StormStatusOptions(kStormStatus);
// Choices for the writable Storm Control Action Status column: 1 shutdown or 2 drop.
static const NxOptionDesc kStormAction[] = {{1, "shutdown"}, {2, "drop"}, {}};
// Used only by Storm Control Action Status.
static const NxOptionList StormActionOptions(kStormAction);
// 1 yes and 2 no for the read-only Shutdown Forever column. The table's Count Down and Time
// Interval columns are plain writable integers with no option list.
static const NxOptionDesc kShutdownForever[] = {{1, "yes"}, {2, "no"}, {}};
// Used only by the read-only Shutdown Forever column.
static const NxOptionList ShutdownForeverOptions(kShutdownForever);

// PacketStormControlTable1 "Packet Storm Control Table", under vendorMib.12.25.3.1.1
static const NxSNMPVarDesc kPacketStormControlTable1[] = {
    {"vendorMib.12.25.3.1.1.1", "Storm Control Port Index", syn_integer, acc_notaccess},
    {"vendorMib.12.25.3.1.1.2", "Storm Control Threshold", syn_integer, acc_readwrite},
    {"vendorMib.12.25.3.1.1.3", "Storm Control Broadcast Status", syn_integer, acc_readwrite,
     &StormStatusOptions},
    {"vendorMib.12.25.3.1.1.4", "Storm Control Multicast Status", syn_integer, acc_readwrite,
     &StormStatusOptions},
    {"vendorMib.12.25.3.1.1.5", "Storm Control DLF Status", syn_integer, acc_readwrite,
     &StormStatusOptions},
    {"vendorMib.12.25.3.1.1.6", "Storm Control Action Status", syn_integer, acc_readwrite,
     &StormActionOptions},
    {"vendorMib.12.25.3.1.1.7", "Storm Control Count Down", syn_integer, acc_readwrite},
    {"vendorMib.12.25.3.1.1.8", "Storm Control Time Interval", syn_integer, acc_readwrite},
    {"vendorMib.12.25.3.1.1.9", "Storm Control Shutdown Forever", syn_integer, acc_readonly,
     &ShutdownForeverOptions},
    {},
};

// CPUFilterControl1 "CPU Filter Control", under vendorMib.12.9.1
static const NxSNMPVarDesc kCPUFilterControl1[] = {
    {"vendorMib.12.9.1.1", "CPU Interface Filtering State", syn_integer, acc_readwrite, &ED},
    {},
};

// MAC mask states for kEthernetMaskCPUFilter1: 1 other, 2 destination, 3 source, 4 both. That
// table is profile-keyed (keyCount 1), with Row Status last at column 7 (OID arc .8, index = arc −
// 1). Its addStatus {7, createAndGo} and deleteStatus {7, destroy} therefore act on that column.
// The source and destination mask columns at 3 and 4 carry their own format strings.
static const NxOptionDesc kMacMaskState[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {}};
// Used only by the mask-state column of kEthernetMaskCPUFilter1. kEthernetRuleCPUFilter1 has no
// mask-state column, only MAC address columns per rule.
static const NxOptionList MacMaskStateOptions(kMacMaskState);

// EthernetMaskCPUFilter1 "Ethernet Mask (CPU Filter)", under vendorMib.12.9.4.1.1
static const NxSNMPVarDesc kEthernetMaskCPUFilter1[] = {
    {"vendorMib.12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", syn_integer, acc_readwrite, &ED},
    {"vendorMib.12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", syn_integer,
     acc_readwrite, &MacMaskStateOptions},
    {"vendorMib.12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", syn_macaddress,
     acc_readwrite},
    {"vendorMib.12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", syn_macaddress,
     acc_readwrite},
    {"vendorMib.12.9.4.1.1.6", "CPU ACL Ethernet Use 8021P", syn_integer, acc_readwrite, &ED},
    {"vendorMib.12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", syn_integer, acc_readwrite,
     &ED},
    {"vendorMib.12.9.4.1.1.8", "CPU ACL Ethernet Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// EthernetRuleCPUFilter1 "Ethernet Rule (CPU Filter)", under vendorMib.12.9.5.1.1
static const NxSNMPVarDesc kEthernetRuleCPUFilter1[] = {
    {"vendorMib.12.9.5.1.1.1", "Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.1.1.2", "Access ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.1.1.3", "VLAN", syn_displaystr, acc_readwrite},
    {"vendorMib.12.9.5.1.1.4", "Rule Source MAC Address", syn_macaddress, acc_readwrite},
    {"vendorMib.12.9.5.1.1.5", "Rule Destination MAC Address", syn_macaddress, acc_readwrite},
    {"vendorMib.12.9.5.1.1.6", "8021P", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.1.1.7", "Ethernet Type", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.1.1.8", "Permit", syn_integer, acc_readwrite, &PermitOptions},
    {"vendorMib.12.9.5.1.1.9", "Port", syn_bitstr, acc_readwrite, nullptr, kPortListConvention},
    {"vendorMib.12.9.5.1.1.10", "Time Range Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.9.5.1.1.11", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// IP mask states 1 to 4 for kIPMaskCPUFilter1, the widest table here: nineteen columns, Profile ID
// at 0 and Row Status at 18. Its definition's addStatus and deleteStatus use 18. Its formats index
// columns 0, 3, 4, 11, 12, 14, 16 and 17, all counted from 0, so inserting a column before any of
// them shifts every one of those numbers.
static const NxOptionDesc kIpMaskState[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {}};
// Used only by the IP Address Mask State column.
static const NxOptionList IpMaskStateOptions(kIpMaskState);
// ICMP mask choices 1 to 4 for the ICMP Option column, running from none to type and code
// together.
static const NxOptionDesc kIcmpMask[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {}};
// Used only by the ICMP Option column. The Type and Code columns of kIPRuleCPUFilter1 are plain
// integers with no option list.
static const NxOptionList IcmpMaskOptions(kIcmpMask);
// Numbered 1 enable and 2 disable, and shared by IGMP Option, TCP Flag Bit and Protocol ID Option
// in kIPMaskCPUFilter1. This numbering runs the opposite way from kStormStatus.
static const NxOptionDesc kMaskUse[] = {{1, "enable"}, {2, "disable"}, {}};
// One object shared by three columns, so changing its labels changes all three.
static const NxOptionList MaskUseOptions(kMaskUse);
// Port mask states 1 to 4, shared by the TCP Option and UDP Option columns. The source and
// destination port masks for those options are at columns 11 and 12.
static const NxOptionDesc kPortMaskState[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {}};
// Referenced by TCP Option and UDP Option.
static const NxOptionList PortMaskStateOptions(kPortMaskState);

// IPMaskCPUFilter1 "IP Mask (CPU Filter)", under vendorMib.12.9.4.2.1
static const NxSNMPVarDesc kIPMaskCPUFilter1[] = {
    {"vendorMib.12.9.4.2.1.1", "Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.4.2.1.2", "Use VLAN", syn_integer, acc_readwrite, &ED},
    {"vendorMib.12.9.4.2.1.3", "IP Address Mask State", syn_integer, acc_readwrite,
     &IpMaskStateOptions},
    {"vendorMib.12.9.4.2.1.4", "IP Address Mask Source", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.9.4.2.1.5", "IP Address Mask Destination", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.9.4.2.1.6", "Use DSCP", syn_integer, acc_readwrite, &ED},
    {"vendorMib.12.9.4.2.1.7", "Use Protocol Type", syn_integer, acc_readwrite,
     &AclProtocolOptions},
    {"vendorMib.12.9.4.2.1.8", "ICMP Option", syn_integer, acc_readwrite, &IcmpMaskOptions},
    {"vendorMib.12.9.4.2.1.9", "IGMP Option", syn_integer, acc_readwrite, &MaskUseOptions},
    {"vendorMib.12.9.4.2.1.10", "TCP Option", syn_integer, acc_readwrite, &PortMaskStateOptions},
    {"vendorMib.12.9.4.2.1.11", "UDP Option", syn_integer, acc_readwrite, &PortMaskStateOptions},
    {"vendorMib.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.2.1.14", "TCP Flag Bit", syn_integer, acc_readwrite, &MaskUseOptions},
    {"vendorMib.12.9.4.2.1.15", "TCP Flag Bit Mask", syn_integer, acc_readwrite},
    {"vendorMib.12.9.4.2.1.16", "Protocol ID Option", syn_integer, acc_readwrite, &MaskUseOptions},
    {"vendorMib.12.9.4.2.1.17", "Protocol ID Mask", syn_integer, acc_readwrite},
    {"vendorMib.12.9.4.2.1.18", "User Mask", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.2.1.19", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// IPRuleCPUFilter1 "IP Rule (CPU Filter)", under vendorMib.12.9.5.2.1
static const NxSNMPVarDesc kIPRuleCPUFilter1[] = {
    {"vendorMib.12.9.5.2.1.1", "Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.2.1.2", "Access ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.2.1.3", "VLAN", syn_displaystr, acc_readwrite},
    {"vendorMib.12.9.5.2.1.4", "Source IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.9.5.2.1.5", "Destination IP address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.9.5.2.1.6", "DSCP", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.7", "Protocol", syn_integer, acc_readonly, &AclProtocolOptions},
    {"vendorMib.12.9.5.2.1.8", "Type", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.9", "Code", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.10", "Source Port", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.11", "Destination Port", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.12", "Flag Bits", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.13", "Protocol ID", syn_integer, acc_readwrite},
    {"vendorMib.12.9.5.2.1.14", "User Mask", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.2.1.15", "Permit", syn_integer, acc_readwrite, &PermitOptions},
    {"vendorMib.12.9.5.2.1.16", "Port", syn_bitstr, acc_readwrite, nullptr, kPortListConvention},
    {"vendorMib.12.9.5.2.1.17", "Time Range Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.9.5.2.1.18", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// PacketContentMaskCPUFilter1 "Packet Content Mask (CPU Filter)", under vendorMib.12.9.4.3.1
static const NxSNMPVarDesc kPacketContentMaskCPUFilter1[] = {
    {"vendorMib.12.9.4.3.1.1", "Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.4.3.1.2", "Packet Content Offset Mask[1-15]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.3.1.3", "Packet Content Offset Mask[16-31]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.3.1.4", "Packet Content Offset Mask[32-47]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.3.1.5", "Packet Content Offset Mask[48-63]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.3.1.6", "Packet Content Offset Mask[64-79]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.4.3.1.7", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// PacketContentRuleCPUFilter1 "Packet Content Rule (CPU Filter)", under vendorMib.12.9.5.3.1
static const NxSNMPVarDesc kPacketContentRuleCPUFilter1[] = {
    {"vendorMib.12.9.5.3.1.1", "Profile ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.3.1.2", "Access ID", syn_integer, acc_notaccess},
    {"vendorMib.12.9.5.3.1.3", "Payload Offset [1-15]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.4", "Payload Offset [16-31]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.5", "Payload Offset [32-47]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.6", "Payload Offset [48-63]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.7", "Payload Offset [64-79]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.8", "Permit", syn_integer, acc_readwrite, &PermitOptions},
    {"vendorMib.12.9.5.3.1.9", "Port", syn_bitstr, acc_readwrite, nullptr, kPortListConvention},
    {"vendorMib.12.9.5.3.1.10", "Time Range Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.9.5.3.1.11", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// AggregatorTable1 "Aggregator Table", under vendorMib.12.4.1.1.1.1
static const NxSNMPVarDesc kAggregatorTable1[] = {
    {"vendorMib.12.4.1.1.1.1.1", "Index", syn_integer, acc_notaccess},
    {"vendorMib.12.4.1.1.1.1.2", "MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.3", "Actor System Priority", syn_integer, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.4", "Actor System ID", syn_macaddress, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.5", "Aggregate Or Individual", syn_integer, acc_readonly, &TV},
    {"vendorMib.12.4.1.1.1.1.6", "Actor Admin value Key", syn_integer, acc_readwrite},
    {"vendorMib.12.4.1.1.1.1.7", "Actor Operational Value Key", syn_integer, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.8", "Partner System ID", syn_macaddress, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.9", "Partner System Priority", syn_integer, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.10", "Partner Operational Value Key", syn_integer, acc_readonly},
    {"vendorMib.12.4.1.1.1.1.11", "Collector Max Delay", syn_integer, acc_readonly},
    {},
};

// AggregatorPortList1 "Aggregator Port List", under vendorMib.12.4.1.1
static const NxSNMPVarDesc kAggregatorPortList1[] = {
    {"vendorMib.12.4.1.1.1.1.1", "Index", syn_integer, acc_notaccess},
    {"vendorMib.12.4.1.1.2.1.1", "Ports                ", syn_bitstr, acc_readonly, nullptr,
     kPortListConvention},
    {},
};

// SnoopingManagement1 "Management", under vendorMib.12.34
static const NxSNMPVarDesc kSnoopingManagement1[] = {
    {"vendorMib.12.34.1.1", "MLD Snooping Global State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.12.34.1.2", "MLD Snooping MCST RT Only", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.12.34.3.1", "MLD Snooping Max Supported VLAN", syn_integer, acc_readonly},
    {},
};

// MLD querier states for the read-only MLD Snooping Current State column. They use the same values
// as kIgmpQuerierState, plus 1 other.
static const NxOptionDesc kMldQuerierState[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {}};
// Used only by the read-only MLD Snooping Current State column.
static const NxOptionList MldQuerierStateOptions(kMldQuerierState);
// Numbered 1 other, 2 disable and 3 enable, and shared by MLD Snooping Control State and Fast Done
// State. Query State in the same table uses the shared ODE list, as do the two writable global
// scalars in kSnoopingManagement1.
static const NxOptionDesc kMldEnable[] = {{1, "other"}, {2, "disable"}, {3, "enable"}, {}};
// Held by two columns of kSnoopingControl1, which is keyed by MLD Snooping Control VLAN ID.
static const NxOptionList MldEnableOptions(kMldEnable);

// SnoopingControl1 "Control", under vendorMib.12.34.3.2.1
static const NxSNMPVarDesc kSnoopingControl1[] = {
    {"vendorMib.12.34.3.2.1.1", "MLD Snooping Control VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.12.34.3.2.1.2", "MLD Snooping Query Interval", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.3", "MLD Snooping Max Response Time", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.4", "MLD Snooping Robustness", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.5", "MLD Snooping Last Member Query Interval", syn_integer,
     acc_readwrite},
    {"vendorMib.12.34.3.2.1.6", "MLD Snooping Host Timeout", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.7", "MLD Snooping Route Timeout", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.8", "MLD Snooping Done Timer", syn_integer, acc_readwrite},
    {"vendorMib.12.34.3.2.1.9", "MLD Snooping Query State", syn_integer, acc_readwrite, &ODE},
    {"vendorMib.12.34.3.2.1.10", "MLD Snooping Current State", syn_integer, acc_readonly,
     &MldQuerierStateOptions},
    {"vendorMib.12.34.3.2.1.11", "MLD Snooping Control State", syn_integer, acc_readwrite,
     &MldEnableOptions},
    {"vendorMib.12.34.3.2.1.12", "MLD Snooping Fast Done State", syn_integer, acc_readwrite,
     &MldEnableOptions},
    {},
};

// Builds the Layer 2 Management menu's dialogs in menu order. GenericDefinitions appends them
// after the basic configuration, RMON, Bridge, VLAN, SNMPv3 and Security lists. Editors pair
// GenericMode::Editor with SVT_SV over scalar tables. Tables pair GenericMode::Table with MVT_UMV
// or MVT_FMV and a keyCount. In each variable table declared in this file, keyCount equals its run
// of leading acc_notaccess columns, except kPortSecurityTable1. Only the CPU filter tables set
// addStatus and deleteStatus. In each, the index is the Row Status column: its last OID arc minus
// one.
std::vector<GenericDefinition> Layer2Definitions() {
    // Worked example for PacketContentRuleCPUFilter1. The keys Profile ID and Access ID are
    // columns 0 and 1 (keyCount 2), and the five payload offsets are columns 2 to 6. Row Status
    // (.11) is column 10, hence addStatus and deleteStatus {10, ...}. Each formats entry pairs a
    // column index with a format string, so adding a column to any table means recounting its
    // formats, addStatus and deleteStatus together. The Index column of AggregatorPortList1 has
    // the same OID as the Index column of kAggregatorTable1.
    return {
        {
            .name = "MulticastFilter1",
            .captionPrefix = "Multicast filter Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kMulticastFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .editWidth = SizeSet(180)}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "JumboFrameCtrl1",
            .captionPrefix = "Jumbo Frame Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kJumboFrameCtrl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PortInformation1",
            .captionPrefix = "Port Information Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = PortInfoTable,
                       .itemType = MVT_FMV,
                       .keyCount = 2,
                       .editWidth = SizeAddScaled(50)}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PortControl1",
            .captionPrefix = "Port Control Table:",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortControl1,
                       .itemType = MVT_FMV,
                       .keyCount = 2,
                       .editWidth = SizeAddScaled(82)}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "TrunkBasicInformation1",
            .captionPrefix = "Trunk Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kTrunkBasicInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "LACPPortTable1",
            .captionPrefix = "LACP Port Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kLACPPortTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
        },
        {
            .name = "PortSecurityTable1",
            .captionPrefix = "Port Security Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortSecurityTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "QOSControl1",
            .captionPrefix = "QoS Scheduling Mechanism Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor, .variables = kQOSControl1, .itemType = SVT_SV}},
            .height = SizeAddScaled(20),
        },
        {
            .name = "BandwidthControlTable1",
            .captionPrefix = "Bandwidth Control Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kBandwidthControlTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "SchedulingTable1",
            .captionPrefix = "Scheduling Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kSchedulingTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "N8021pUserPriorityTable1",
            .captionPrefix = "802.1p User Priority Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kN8021pUserPriorityTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "N8021pDefaultPriorityTable1",
            .captionPrefix = "802.1p Default Priority Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kN8021pDefaultPriorityTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "IGMPGeneral1",
            .captionPrefix = "IGMP Management Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kIGMPGeneral1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "IGMPControlTable1",
            .captionPrefix = "IGMP Control: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kIGMPControlTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "IGMPInformation1",
            .captionPrefix = "IGMP Information: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kIGMPInformation1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PacketStormControlTable1",
            .captionPrefix = "Traffic Control Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPacketStormControlTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "CPUFilterControl1",
            .captionPrefix = "CPU Filtering Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kCPUFilterControl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "EthernetMaskCPUFilter1",
            .captionPrefix = "Ethernet Mask (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kEthernetMaskCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {7, "createAndGo"},
                       .deleteStatus = {7, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"}, {3, "%s{l12}"}, {4, "%s{l12}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "EthernetRuleCPUFilter1",
            .captionPrefix = "Ethernet Rule (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kEthernetRuleCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .addStatus = {10, "createAndGo"},
                       .deleteStatus = {10, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"},
                                   {1, "%i{n1x100l3}"},
                                   {3, "%s{l12}"},
                                   {4, "%s{l12}"},
                                   {6, "%s{l4}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "IPMaskCPUFilter1",
            .captionPrefix = "IP Mask (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kIPMaskCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {18, "createAndGo"},
                       .deleteStatus = {18, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"},
                                   {3, "%s{l16}"},
                                   {4, "%s{l16}"},
                                   {11, "%s{l4}"},
                                   {12, "%s{l4}"},
                                   {14, "%i{n0x63l2}"},
                                   {16, "%i{n0x255l3}"},
                                   {17, "%s{l8}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "IPRuleCPUFilter1",
            .captionPrefix = "IP Rule (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kIPRuleCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .addStatus = {17, "createAndGo"},
                       .deleteStatus = {17, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"},
                                   {1, "%i{n1x100l3}"},
                                   {3, "%s{l16}"},
                                   {4, "%s{l16}"},
                                   {5, "%i{n0x63l2}"},
                                   {7, "%i{n0x255l3}"},
                                   {8, "%i{n0x255l3}"},
                                   {9, "%i{n0x65535l5}"},
                                   {10, "%i{n0x65535l5}"},
                                   {11, "%i{n0x63l2}"},
                                   {12, "%i{n0x255l3}"},
                                   {13, "%s{l8}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PacketContentMaskCPUFilter1",
            .captionPrefix = "Packet Content Mask (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPacketContentMaskCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {6, "createAndGo"},
                       .deleteStatus = {6, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"},
                                   {1, "%s{l32}"},
                                   {2, "%s{l32}"},
                                   {3, "%s{l32}"},
                                   {4, "%s{l32}"},
                                   {5, "%s{l32}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "PacketContentRuleCPUFilter1",
            .captionPrefix = "Packet Content Rule (CPU Filter): ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPacketContentRuleCPUFilter1,
                       .itemType = MVT_UMV,
                       .keyCount = 2,
                       .addStatus = {10, "createAndGo"},
                       .deleteStatus = {10, "destroy"},
                       .formats = {{0, "%i{n1x5l1}"},
                                   {1, "%i{n1x100l3}"},
                                   {2, "%s{l32}"},
                                   {3, "%s{l32}"},
                                   {4, "%s{l32}"},
                                   {5, "%s{l32}"},
                                   {6, "%s{l32}"}}}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "AggregatorTable1",
            .captionPrefix = "Aggregator Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kAggregatorTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "AggregatorPortList1",
            .captionPrefix = "Aggregator Port List Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kAggregatorPortList1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
        {
            .name = "SnoopingManagement1",
            .captionPrefix = "MLD Snooping Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kSnoopingManagement1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "SnoopingControl1",
            .captionPrefix = "MLD Snooping Control: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kSnoopingControl1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
    };
}

}  // namespace qsx::catalog
