// Generic dialogs of the "Security Management" menu.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;
using generic::SizeSetScaled;

// Option tables pair a number with a label and close with an empty {} entry, the same layout as
// the variable tables, and new entries go before it. Numbers need not start at 1 or run in
// sequence: the two entries here sit at positions 0 and 1 yet carry 2 and 4, so an entry's
// position and its number are not interchangeable. This list serves only the User Authentication
// Protocol entry of kAuth1, whose dialog is the only one that sets editWidth.
static const NxOptionDesc kUserAuthProtocol[] = {
    {2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {}};
// Each NxOptionList is built from the option array just above it and is named by address in a
// variable table, so it has to be declared above that table or the table will not compile. As a
// static namespace-scope object it lives for the whole program, so the pointer stored in kAuth1
// never outlives it. The static keyword also gives it internal linkage, so a list with the same
// name in another file does not clash with this one.
static const NxOptionList UserAuthProtocolOptions(kUserAuthProtocol);
// Three numbers, 1 to 3, with none last, read and written through the Device Authentication Mode
// entry of kAuth1. Both entries of kAuth1 are read-write integers under the same vendor subtree,
// and each has its own list, so neither setting borrows the other's labels. The Auth1 dialog also
// widens its edit field with SizeSetScaled(142) and grows its height with SizeAddScaled(10).
static const NxOptionDesc kDeviceAuthMode[] = {{1, "portBase"}, {2, "macBase"}, {3, "none"}, {}};
// Namespace-scope objects in one file are initialized in the order they are declared, so this list
// is set up before anything later in the file. kAuth1 stores only its address, which is fixed
// before any initialization runs. Reordering declarations matters because a table must see the
// list's name, so every list stays above the table that uses it.
static const NxOptionList DeviceAuthModeOptions(kDeviceAuthMode);

// Auth1 "Authentication Mode Setting", under vendorMib.12.3.1
static const NxSNMPVarDesc kAuth1[] = {
    {"vendorMib.12.3.1.1", "User Authentication Protocol", syn_integer, acc_readwrite,
     &UserAuthProtocolOptions},
    {"vendorMib.12.3.1.2", "Device Authentication Mode", syn_integer, acc_readwrite,
     &DeviceAuthModeOptions},
    {},
};

// Configuration2 "Configuration", under 1.0.8802.1.1.1.1.1
static const NxSNMPVarDesc kConfiguration2[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", syn_integer, acc_readwrite, &ED},
    {},
};

// PAEPortTable1 "Port Table", under 1.0.8802.1.1.1.1.1.2.1
static const NxSNMPVarDesc kPAEPortTable1[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", syn_integer, acc_notaccess},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", syn_guage, acc_readonly},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", syn_bitstr, acc_readonly},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", syn_integer, acc_readwrite, &TV},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", syn_integer, acc_readwrite, &TV},
    {},
};

// The only option list in this file that starts at 0. Both the read-write Administrative and the
// read-only Operational Controlled Directions entries of kPortAuthenticationConfiguration1 point
// at it, so a change here alters the labels of both columns at once. A value outside 0 and 1 has
// no matching label in this table.
static const NxOptionDesc kControlledDirections[] = {{0, "both"}, {1, "in"}, {}};
// One shared object rather than one per entry: both Controlled Directions entries take this
// address. It sits between its array and kPortAuthenticationConfiguration1 because the list is
// built from the array and the table names the list twice.
static const NxOptionList ControlledDirectionsOptions(kControlledDirections);
// Numbers 1 to 3 for the read-write Port Control entry. The neighbouring read-only Port Status
// entry takes a different list, AuthPortStatusOptions, so the writable control and the reported
// status keep separate label sets. Both are integers in the same row of
// kPortAuthenticationConfiguration1, which backs a Table page keyed by one column.
static const NxOptionDesc kAuthPortControl[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {}};
// Declared ahead of kPortAuthenticationConfiguration1, which names it once; static storage keeps
// the stored address valid for the whole program. Among that table's read-write entries, Quiet
// Period through ReAuthenticate Period are gauges with no list. Administrative Controlled
// Directions and Port Control use lists defined in this file.
static const NxOptionList AuthPortControlOptions(kAuthPortControl);

// PortAuthenticationConfiguration1 "Port Configuration", under 1.0.8802.1.1.1.1
static const NxSNMPVarDesc kPortAuthenticationConfiguration1[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", syn_integer, acc_notaccess},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", syn_integer, acc_readonly, &PaeStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", syn_integer, acc_readonly, &BackendStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", syn_integer, acc_readwrite,
     &ControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", syn_integer, acc_readonly,
     &ControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", syn_integer, acc_readonly, &AuthPortStatusOptions},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", syn_integer, acc_readwrite,
     &AuthPortControlOptions},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", syn_guage, acc_readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", syn_integer, acc_readwrite, &TV},
    {"1.0.8802.1.1.1.1.2.1.1.14", "Key TX Enabled", syn_integer, acc_readwrite, &TV},
    {},
};

// PortAuthStatistics1 "Port Statistics", under 1.0.8802.1.1.1.1
static const NxSNMPVarDesc kPortAuthStatistics1[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", syn_integer, acc_notaccess},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", syn_guage, acc_readonly},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", syn_macaddress, acc_readonly},
    {},
};

// Diagnostics1 "Port Diagnostics", under 1.0.8802.1.1.1.1
static const NxSNMPVarDesc kDiagnostics1[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", syn_integer, acc_notaccess},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Auth Reauths While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Auth Eap Starts While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Auth Eap Logoff While Authenticating", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Auth Eap Starts While Authenticated", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Auth Eap Logoff While Authenticated", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", syn_counter,
     acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", syn_counter,
     acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", syn_counter, acc_readonly},
    {},
};

// PortSessionStatistics1 "Port Session Statistics", under 1.0.8802.1.1.1.1
static const NxSNMPVarDesc kPortSessionStatistics1[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", syn_integer, acc_notaccess},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", syn_counter64, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", syn_counter64, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", syn_counter, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", syn_displaystr, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", syn_integer, acc_readonly,
     &SessionAuthenticMethodOptions},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", syn_timeticks, acc_readonly},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", syn_integer, acc_readonly,
     &SessionTerminateCauseOptions},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", syn_displaystr, acc_readonly},
    {},
};

// StateTable1 "State Table", under vendorMib.12.3.6.1.1
static const NxSNMPVarDesc kStateTable1[] = {
    {"vendorMib.12.3.6.1.1.1", "PAE MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.12.3.6.1.1.2", "PAE Port Number", syn_integer, acc_readonly},
    {"vendorMib.12.3.6.1.1.3", "PAE State", syn_integer, acc_readonly, &PaeStateOptions},
    {"vendorMib.12.3.6.1.1.4", "Backend  State", syn_integer, acc_readonly, &BackendStateOptions},
    {"vendorMib.12.3.6.1.1.5", "Control Led Port Status", syn_integer, acc_readonly,
     &AuthPortStatusOptions},
    {},
};

// SessionInformation1 "Session Information", under vendorMib.12.3.6
static const NxSNMPVarDesc kSessionInformation1[] = {
    {"vendorMib.12.3.6.1.1.1", "PAE MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.12.3.6.1.1.2", "PAE Port Number", syn_integer, acc_notaccess},
    {"vendorMib.12.3.6.4.1.1", "Session Octets RX", syn_counter64, acc_readonly},
    {"vendorMib.12.3.6.4.1.2", "Session Octets TX", syn_counter64, acc_readonly},
    {"vendorMib.12.3.6.4.1.3", "Session Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.4.1.4", "Session Frames TX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.4.1.5", "Session ID", syn_displaystr, acc_readonly},
    {"vendorMib.12.3.6.4.1.6", "Session Authentic Method", syn_integer, acc_readonly,
     &SessionAuthenticMethodOptions},
    {"vendorMib.12.3.6.4.1.7", "Session Time", syn_timeticks, acc_readonly},
    {"vendorMib.12.3.6.4.1.8", "Session Terminate Cause", syn_integer, acc_readonly,
     &SessionTerminateCauseOptions},
    {"vendorMib.12.3.6.4.1.9", "Session User Name", syn_displaystr, acc_readonly},
    {},
};

// AuthenticationServer1 "Authentication Information", under 1.3.6.1.2.1.67.1.2.1.1
static const NxSNMPVarDesc kAuthenticationServer1[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", syn_displaystr, acc_readonly},
    {},
};

// AuthenticationServerTable1 "Authentication Table", under 1.3.6.1.2.1.67.1.2.1.1.3.1
static const NxSNMPVarDesc kAuthenticationServerTable1[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", syn_counter,
     acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", syn_counter, acc_readonly},
    {},
};

// AccountingServerInformation1 "Basic Information", under 1.3.6.1.2.1.67.2.2.1.1
static const NxSNMPVarDesc kAccountingServerInformation1[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", syn_displaystr, acc_readonly},
    {},
};

// AccountingServerTable1 "Server Table", under 1.3.6.1.2.1.67.2.2.1.1.3.1
static const NxSNMPVarDesc kAccountingServerTable1[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accouting Port Number", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", syn_counter, acc_readonly},
    {},
};

// TACACSControl1 "AAC Control", under vendorMib.12.5.1
static const NxSNMPVarDesc kTACACSControl1[] = {
    {"vendorMib.12.5.1.1", "AAC Authen Admin State", syn_integer, acc_readwrite, &DE},
    {},
};

// TACACSInformation1 "AAC Information", under vendorMib.12.5
static const NxSNMPVarDesc kTACACSInformation1[] = {
    {"vendorMib.12.5.2.1", "AAC Max Method List", syn_integer, acc_readonly},
    {"vendorMib.12.5.2.2", "AAC Max Enable Method List", syn_integer, acc_readonly},
    {"vendorMib.12.5.2.3", "AAC Max ServerGroup", syn_integer, acc_readonly},
    {"vendorMib.12.5.2.4", "AAC Max Server", syn_integer, acc_readonly},
    {"vendorMib.12.5.8.1", "AAC Response Timeout[1..255]", syn_integer, acc_readwrite},
    {"vendorMib.12.5.8.2", "AAC Attempt[1..255]", syn_integer, acc_readwrite},
    {},
};

// LoginInformation1 "Login Information", under vendorMib.12.5.7
static const NxSNMPVarDesc kLoginInformation1[] = {
    {"vendorMib.12.5.7.1.1", "AP Console Login Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.2.1", "AP Console Enable Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.1.2", "AP Telnet Login Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.2.2", "AP Telnet Enable Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.1.3", "AP SSH Login Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.2.3", "AP SSH Enable Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.1.4", "AP Http Login Method", syn_displaystr, acc_readwrite},
    {"vendorMib.12.5.7.2.4", "AP Http Enable Method", syn_displaystr, acc_readwrite},
    {},
};

// ServerGroup1 "Server Group", under vendorMib.12.5.9.1
static const NxSNMPVarDesc kServerGroup1[] = {
    {"vendorMib.12.5.9.1.1", "AAC Server Group Name", syn_displaystr, acc_notaccess},
    {"vendorMib.12.5.9.1.2", "AAC Server Group IP Address1", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.3", "AAC Server Group Auth Protocol1", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.4", "AAC Server Group IP Address2", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.5", "AAC Server Group Auth Protocol2", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.6", "AAC Server Group IP Address3", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.7", "AAC Server Group Auth Protocol3", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.8", "AAC Server Group IP Address4", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.9", "AAC Server Group Auth Protocol4", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.10", "AAC Server Group IP Address5", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.11", "AAC Server Group Auth Protocol5", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.12", "AAC Server Group IPAddr6", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.13", "AAC Server Group AuthProtocol6", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.14", "AAC Server Group IP Address7", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.15", "AAC Server Group Auth Protocol7", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.16", "AAC Server Group IP Address8", syn_ipaddress, acc_readonly},
    {"vendorMib.12.5.9.1.17", "AAC Server Group Auth Protocol8", syn_integer, acc_readonly, &AM},
    {"vendorMib.12.5.9.1.18", "AAC Server Group Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Numbers here are 0, 10, 30 and 60, with gaps between them, so a value between two of them has no
// label in this table. The list serves the read-write SSH Session Key Rekeying entry of
// kSSHManagement1. The Max Authentication Fail Attempts, Max Session and Connection Timeout
// entries of that table carry no list at all, while SSH Version and SSH Listened Port are
// read-only.
static const NxOptionDesc kSshRekeying[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {}};
// Declared between its option array and kSSHManagement1 because the table takes its address;
// moving it below the table would leave the name undeclared there. The SSH tables that follow
// overlap. kEncryptionAlgorithm1 repeats the SHA and MD5 identifiers of kHMACAlgorithm1 and the
// RSA and DSA identifiers of kPublicKeyAlgorithm1, so the same device values appear in more than
// one dialog. kDiffieHellmanAlgorithm1 holds a single read-only entry.
static const NxOptionList SshRekeyingOptions(kSshRekeying);

// SSHManagement1 "SSH Management", under vendorMib.12.6.1
static const NxSNMPVarDesc kSSHManagement1[] = {
    {"vendorMib.12.6.1.1", "SSH Version", syn_integer, acc_readonly},
    {"vendorMib.12.6.1.2", "SSH Administration", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.1.3", "SSH Max Authentication Fail Attempts", syn_integer, acc_readwrite},
    {"vendorMib.12.6.1.4", "SSH Session Key Rekeying", syn_integer, acc_readwrite,
     &SshRekeyingOptions},
    {"vendorMib.12.6.1.5", "SSH Max Session", syn_integer, acc_readwrite},
    {"vendorMib.12.6.1.6", "SSH Connection Timeout", syn_integer, acc_readwrite},
    {"vendorMib.12.6.1.7", "SSH Listened Port", syn_integer, acc_readonly},
    {},
};

// DiffieHellmanAlgorithm1 "Diffie Hellman Algorithm", under vendorMib.12.6.3
static const NxSNMPVarDesc kDiffieHellmanAlgorithm1[] = {
    {"vendorMib.12.6.3.4", "SSH Key Expand Administration", syn_integer, acc_readonly, &DE},
    {},
};

// EncryptionAlgorithm1 "Encryption Algorithm", under vendorMib.12.6.3
static const NxSNMPVarDesc kEncryptionAlgorithm1[] = {
    {"vendorMib.12.6.3.1.1", "3DES state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.2", "Blowfish state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.3", "AES128 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.4", "AES192 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.5", "AES256 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.6", "Arcfour state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.7", "Cast128 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.8", "Twofish128 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.9", "Twofish192 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.1.10", "Twofish256 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.3.1", "SHA state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.3.2", "MD5 state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.5.1", "RSA state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.5.2", "DSA state", syn_integer, acc_readwrite, &DE},
    {},
};

// AuthenticationMethod1 "Authentication Method", under vendorMib.12.6.3.2
static const NxSNMPVarDesc kAuthenticationMethod1[] = {
    {"vendorMib.12.6.3.2.1", "Password Authentication Administration", syn_integer, acc_readwrite,
     &DE},
    {"vendorMib.12.6.3.2.2", "Public Key Authentication Administration", syn_integer, acc_readwrite,
     &DE},
    {"vendorMib.12.6.3.2.3", "Host Key Authentication Administration", syn_integer, acc_readwrite,
     &DE},
    {},
};

// HMACAlgorithm1 "HMAC Algorithm", under vendorMib.12.6.3.3
static const NxSNMPVarDesc kHMACAlgorithm1[] = {
    {"vendorMib.12.6.3.3.1", "HMAC-SHA1 Administration", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.3.2", "HMAC-MD5 Administration", syn_integer, acc_readwrite, &DE},
    {},
};

// PublicKeyAlgorithm1 "Public Key Algorithm", under vendorMib.12.6.3.5
static const NxSNMPVarDesc kPublicKeyAlgorithm1[] = {
    {"vendorMib.12.6.3.5.1", "RSA state", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.6.3.5.2", "DSA state", syn_integer, acc_readwrite, &DE},
    {},
};

// Four numbered entries, 1 to 4, for the read-write Certificate File Ctrl entry of
// kSSLCertificateLevel1. The IP address and the two path entries beside it are read-write too but
// carry no list, so only this column takes its labels from here.
static const NxOptionDesc kCertificateFileCtrl[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {}};
// Only Certificate File Ctrl points at this list. Another table can take the same address instead
// of defining a second list with the same entries, as kPortAuthenticationConfiguration1 does twice
// with ControlledDirectionsOptions.
static const NxOptionList CertificateFileCtrlOptions(kCertificateFileCtrl);
// Attached to the read-only entry labelled Certificate File Show Satus, spelled as it stands, so
// these labels only show a value read from the device. Numbers run 1 to 3 with none at 1, while
// kDeviceAuthMode places none at 3, so the two lists are not interchangeable even though both have
// three entries.
static const NxOptionDesc kCertificateType[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {}};
// Lives in static storage like every list here, so the address held by kSSLCertificateLevel1 stays
// valid. The SSLCertificateLevel1 dialog is one of four definitions that set a height: it adds
// SizeAddScaled(20), Auth1 adds 10 and HMACAlgorithm1 adds 15.
static const NxOptionList CertificateTypeOptions(kCertificateType);

// SSLCertificateLevel1 "SSL Certificate File", under vendorMib.12.7.2
static const NxSNMPVarDesc kSSLCertificateLevel1[] = {
    {"vendorMib.12.7.2.1", "Certificate File IP Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.12.7.2.2", "Certificate File Path", syn_displaystr, acc_readwrite},
    {"vendorMib.12.7.2.3", "Certificate Key File Path", syn_displaystr, acc_readwrite},
    {"vendorMib.12.7.2.4", "Certificate File Ctrl", syn_integer, acc_readwrite,
     &CertificateFileCtrlOptions},
    {"vendorMib.12.7.2.5", "Certificate File Show Satus", syn_integer, acc_readonly,
     &CertificateTypeOptions},
    {},
};

// GlobalManagement1 "Global Management", under vendorMib.12.19.1
static const NxSNMPVarDesc kGlobalManagement1[] = {
    {"vendorMib.12.19.1.1", "Safeguard Admin State", syn_integer, acc_readwrite, &ODE},
    {},
};

// ArpStormControl1 "ARP Storm Control", under vendorMib.12.19.3
static const NxSNMPVarDesc kArpStormControl1[] = {
    {"vendorMib.12.19.3.1", "ARP Storm Threshold", syn_integer, acc_readwrite},
    {},
};

// Shared by both read-write entries of kBindingControl1, ACL Mode State and Trap Log State, so
// they offer the same three labels. The port table kPortInformation3 uses EnableDisableOptions for
// its Port State, so the global states and the per-port state keep separate lists.
static const NxOptionDesc kBindingState[] = {{1, "other"}, {2, "enable"}, {3, "disable"}, {}};
// Named twice by address in kBindingControl1 and declared before it, as the table cannot name it
// otherwise. The PortInformation3 dialog that follows is the only definition whose height uses
// SizeSetScaled, with 450, rather than SizeAddScaled.
static const NxOptionList BindingStateOptions(kBindingState);

// BindingControl1 "Binding Control", under vendorMib.12.23.1
static const NxSNMPVarDesc kBindingControl1[] = {
    {"vendorMib.12.23.1.1", "ACL Mode State", syn_integer, acc_readwrite, &BindingStateOptions},
    {"vendorMib.12.23.1.2", "Trap Log State", syn_integer, acc_readwrite, &BindingStateOptions},
    {},
};

// PortInformation3 "Port Information", under vendorMib.12.23.3.2.1
static const NxSNMPVarDesc kPortInformation3[] = {
    {"vendorMib.12.23.3.2.1.1", "Port Index", syn_integer, acc_notaccess},
    {"vendorMib.12.23.3.2.1.2", "Port State", syn_integer, acc_readwrite, &EnableDisableOptions},
    {},
};

// Returns 28 definitions, each with exactly one page whose mode equals the definition's own mode.
// Every Editor page uses SVT_SV and sets no keyCount; every Table page uses MVT_UMV or MVT_FMV
// with keyCount 1 or 2. In every keyCount 1 table the first entry is acc_notaccess, and all the
// 802.1X port tables open with the Port Number identifier of the port table. A new vector is built
// on each call, its elements copied from the braced list, while the static tables outlive it.
std::vector<GenericDefinition> SecurityDefinitions() {
    // Designated initializers must follow the members' declaration order, so a new field goes in
    // that order; omitted members, such as height on most entries, take their defaults.
    // StateTable1 and SessionInformation1 use keyCount 2 and both open with the same PAE MAC
    // Address and PAE Port Number identifiers, the port read-only in the first and acc_notaccess
    // in the second. ServerGroup1 alone sets addStatus and deleteStatus, both carrying 17; its Row
    // Status entry, the table's only read-write one, sits at zero-based position 17.
    return {
        {
            .name = "Auth1",
            .captionPrefix = "Authentication Mode Setting: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kAuth1,
                       .itemType = SVT_SV,
                       .editWidth = SizeSetScaled(142)}},
            .height = SizeAddScaled(10),
        },
        {
            .name = "Configuration2",
            .captionPrefix = "802.1X Configuration: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kConfiguration2,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PAEPortTable1",
            .captionPrefix = "802.1X Port Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPAEPortTable1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
        },
        {
            .name = "PortAuthenticationConfiguration1",
            .captionPrefix = "802.1X Port Configuration: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortAuthenticationConfiguration1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
        },
        {
            .name = "PortAuthStatistics1",
            .captionPrefix = "Port Statistics: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortAuthStatistics1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "Diagnostics1",
            .captionPrefix = "Port Diagnostics: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kDiagnostics1,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
        },
        {
            .name = "PortSessionStatistics1",
            .captionPrefix = "Port Session Statistics: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortSessionStatistics1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "StateTable1",
            .captionPrefix = "State Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kStateTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
        },
        {
            .name = "SessionInformation1",
            .captionPrefix = "Session Information: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kSessionInformation1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
        },
        {
            .name = "AuthenticationServer1",
            .captionPrefix = "Authentication Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kAuthenticationServer1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "AuthenticationServerTable1",
            .captionPrefix = "RADIUS Authentication Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kAuthenticationServerTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "AccountingServerInformation1",
            .captionPrefix = "Accounting Basic Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kAccountingServerInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "AccountingServerTable1",
            .captionPrefix = "Accounting Server Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kAccountingServerTable1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "TACACSControl1",
            .captionPrefix = "AAC Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kTACACSControl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "TACACSInformation1",
            .captionPrefix = "AAC Information Table: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kTACACSInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "LoginInformation1",
            .captionPrefix = "Login Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kLoginInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "ServerGroup1",
            .captionPrefix = "Server Group Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kServerGroup1,
                       .itemType = MVT_FMV,
                       .keyCount = 1,
                       .addStatus = {17, "createAndGo"},
                       .deleteStatus = {17, "destroy"}}},
        },
        {
            .name = "SSHManagement1",
            .captionPrefix = "SSH Management Table: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kSSHManagement1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "DiffieHellmanAlgorithm1",
            .captionPrefix = "Diffie Hellman Algorithm Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kDiffieHellmanAlgorithm1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "EncryptionAlgorithm1",
            .captionPrefix = "Encryption Algorithm Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kEncryptionAlgorithm1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "AuthenticationMethod1",
            .captionPrefix = "Authentication Method Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kAuthenticationMethod1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "HMACAlgorithm1",
            .captionPrefix = "HMAC Algorithm Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kHMACAlgorithm1,
                       .itemType = SVT_SV}},
            .height = SizeAddScaled(15),
        },
        {
            .name = "PublicKeyAlgorithm1",
            .captionPrefix = "Public Key Algorithm Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kPublicKeyAlgorithm1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "SSLCertificateLevel1",
            .captionPrefix = "SSL Certificate File: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kSSLCertificateLevel1,
                       .itemType = SVT_SV}},
            .height = SizeAddScaled(20),
        },
        {
            .name = "GlobalManagement1",
            .captionPrefix = "Safeguard Global Management: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kGlobalManagement1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "ArpStormControl1",
            .captionPrefix = "ARP Storm Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kArpStormControl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "BindingControl1",
            .captionPrefix = "IP-MAC Binding Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kBindingControl1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "PortInformation3",
            .captionPrefix = "IP-MAC Binding Port Table: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kPortInformation3,
                       .itemType = MVT_UMV,
                       .keyCount = 1}},
            .height = SizeSetScaled(450),
        },
    };
}

}  // namespace qsx::catalog
