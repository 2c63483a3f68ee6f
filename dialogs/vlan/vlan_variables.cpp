#include "dialogs/vlan/vlan_variables.h"

#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"
#include "snmp/syntax.h"

namespace qsx::dialogs::vlan {

namespace {

const NxOptionDesc kFrameTypesTable[] = {{1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {}};
const NxOptionList FrameTypes(kFrameTypesTable);

const NxOptionDesc kCurrentStatusTable[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {}};
const NxOptionList CurrentStatus(kCurrentStatusTable);

const NxOptionDesc kProtocolTypeTable[] = {{1, "dot1q-vlan"},
                                           {2, "protocol-ip"},
                                           {3, "protocol-ipx802dot3"},
                                           {4, "protocol-ipx802dot2"},
                                           {5, "protocol-ipxSnap"},
                                           {6, "protocol-ipxEthernet2"},
                                           {7, "protocol-appleTalk"},
                                           {8, "protocol-decLat"},
                                           {10, "protocol-sna802dot2"},
                                           {11, "protocol-snaEthernet2"},
                                           {12, "protocol-netBios"},
                                           {13, "protocol-xns"},
                                           {14, "protocol-vines"},
                                           {15, "protocol-ipV6"},
                                           {16, "protocol-userDefined"},
                                           {17, "protocol-rarp"},
                                           {}};
const NxOptionList ProtocolTypes(kProtocolTypeTable);

const NxOptionDesc kEncapTable[] = {{1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {}};
const NxOptionList EncapTypes(kEncapTable);

const NxOptionDesc kGuestDeleteTable[] = {{1, "none"}, {2, "start"}, {}};

}  // namespace

const NxOptionList GuestDeleteOptions(kGuestDeleteTable);

const NxSNMPVarDesc kBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", syn_integer, acc_readwrite, &catalog::ED},
    {},
};

const NxSNMPVarDesc kPortVlan[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", syn_guage, acc_readwrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", syn_integer, acc_readwrite,
     &FrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", syn_integer, acc_readwrite, &catalog::TV},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", syn_integer, acc_readwrite, &catalog::ED},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", syn_macaddress, acc_readonly},
    {},
};

const NxSNMPVarDesc kStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", syn_guage, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", syn_integer, acc_readwrite, &RowStatusFull},
    {},
};

const NxSNMPVarDesc kNextFree[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", syn_integer, acc_readonly},
    {},
};

const NxSNMPVarDesc kCurrent[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", syn_timeticks, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", syn_guage, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", syn_octetstr, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", syn_octetstr, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", syn_integer, acc_readonly, &CurrentStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", syn_timeticks, acc_readonly},
    {},
};

const NxSNMPVarDesc kNumDeletes[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Num Deletes", syn_counter, acc_readonly},
    {},
};

const NxSNMPVarDesc kProtocol[] = {
    {"vendorMib.12.16.1.1.1.1", "VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.12.16.1.1.1.2", "Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.16.1.1.1.3", "Protocol Type", syn_integer, acc_readwrite, &ProtocolTypes},
    {"vendorMib.12.16.1.1.1.4", "Advertisement", syn_integer, acc_readwrite, &catalog::ED},
    {"vendorMib.12.16.1.1.1.5", "User Defined Protocol", syn_integer, acc_readwrite},
    {"vendorMib.12.16.1.1.1.6", "Encap Type", syn_integer, acc_readwrite, &EncapTypes},
    {"vendorMib.12.16.1.1.1.7", "Row Status", syn_integer, acc_readwrite, &catalog::RS},
    {},
};

const NxSNMPVarDesc kGuest[] = {
    {"vendorMib.12.30.1.1", "Guest VLAN Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.30.1.2", "Guest VLAN Port", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {},
};

const NxSNMPVarDesc kGuestDelete[] = {
    {"vendorMib.12.30.1.3", "Guest VLAN Delete State", syn_integer, acc_readwrite,
     &GuestDeleteOptions},
    {},
};

const NxSNMPVarDesc kDouble[] = {
    {"vendorMib.12.28.3.1.1.1", "Double VLAN SP VID Index", syn_integer, acc_notaccess},
    {"vendorMib.12.28.3.1.1.2", "Double VLAN Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.28.3.1.1.3", "Double VLAN TP ID", syn_octetstr, acc_readwrite},
    {"vendorMib.12.28.3.1.1.4", "Double VLAN UplinkPorts", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {"vendorMib.12.28.3.1.1.5", "Double VLAN AccessPorts", syn_bitstr, acc_readwrite, nullptr,
     kPortListConvention},
    {"vendorMib.12.28.3.1.1.6", "Double VLAN UnknowPorts", syn_bitstr, acc_readonly, nullptr,
     kPortListConvention},
    {"vendorMib.12.28.3.1.1.9", "Double VLAN Status", syn_integer, acc_readwrite, &catalog::RS},
    {},
};

const NxSNMPVarDesc kDoubleState[] = {
    {"vendorMib.12.28.1.1", "Double VLAN Global State", syn_integer, acc_readwrite, &catalog::ODE},
    {},
};

}  // namespace qsx::dialogs::vlan
