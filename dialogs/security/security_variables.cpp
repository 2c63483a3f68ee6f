/*
 * Defines the security variable tables: MAC based authentication diagnostics and statistics,
 * IP-MAC bindings and blocked addresses, and the SSL scalars. Plain arrays end with an empty row,
 * and Ordered tables are keyed by their item enums. Each table's last number matches its count of
 * leading not-accessible key rows: two for the MAC and port tables, one for the bindings' IP, two
 * for the blocked VID and MAC, and none for SSL.
 */
#include "dialogs/security/security_variables.h"

#include "catalog/option_lists.h"
#include "snmp/syntax.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::security {

namespace {

// A binding is checked by ARP (1) or by ACL (2).
const NxOptionDesc kBindingModeTable[] = {{1, "arp"}, {2, "acl"}, {}};
const NxOptionList BindingModes(kBindingModeTable);

// Besides 2, the list holds only 3, "delete", the value that the blocked dialog's Delete writes
// into the type column.
const NxOptionDesc kBlockedTypeTable[] = {{2, "blockByAddrBind"}, {3, "delete"}, {}};

// Authenticated addresses are keyed by MAC address and port.
constexpr NxSNMPVarDesc kMacKey{"vendorMib.12.3.6.1.1.1", "MAC Address", syn_macaddress,
                                acc_notaccess};
// Marked not-accessible, the MAC and port form the two-part key of each authenticated address and
// are not read as columns of their own.
constexpr NxSNMPVarDesc kPortKey{"vendorMib.12.3.6.1.1.2", "Port Number", syn_integer,
                                 acc_notaccess};

// The diagnostics rows start with the shared key pair, followed by eighteen read-only counters.
const NxSNMPVarDesc kDiagnosticRows[] = {
    kMacKey,
    kPortKey,
    {"vendorMib.12.3.6.3.1.1", "Enters Connecting", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.2", "Eap Logoffs While Connecting", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.3", "Enters Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.4", "Auth Success While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.5", "Auth Timeouts While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.6", "Auth Fail While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.7", "Auth Reauths While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.8", "Auth Eap Starts While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.9", "Auth Eap Logoff While Authenticating", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.10", "Auth Reauths While Authenticated", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.11", "Auth Eap Starts While Authenticated", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.12", "Auth Eap Logoff While Authenticated", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.13", "Backend Responses", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.14", "Backend Access Challenges", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.15", "Backend Other Requests To Supplicant", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", syn_counter,
     acc_readonly},
    {"vendorMib.12.3.6.3.1.17", "Backend Auth Successes", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.3.1.18", "Backend Auth Fails", syn_counter, acc_readonly},
    {},
};

// The same two key OIDs as kMacKey and kPortKey appear under other names, followed by twelve
// read-only columns: ten frame counters, then the last frame's version and source.
const NxSNMPVarDesc kStatisticRows[] = {
    {"vendorMib.12.3.6.1.1.1", "PAE MAC Address", syn_macaddress, acc_notaccess},
    {"vendorMib.12.3.6.1.1.2", "PAE Port Number", syn_integer, acc_notaccess},
    {"vendorMib.12.3.6.2.1.1", "EAPOL Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.2", "EAPOL Frames TX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.3", "EAPOL Start Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.4", "EAPOL Logoff Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.5", "EAPOL Response/ID Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.6", "EAPOL Response Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.7", "EAPOL Request/ID Frames TX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.8", "EAPOL Request Frames TX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.9", "Invalid EAPOL Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.10", "EAP Length Error Frames RX", syn_counter, acc_readonly},
    {"vendorMib.12.3.6.2.1.11", "Last EAPOL Frame Version", syn_guage, acc_readonly},
    {"vendorMib.12.3.6.2.1.12", "Last EAPOL Frame Source", syn_macaddress, acc_readonly},
    {},
};

// The IP is the only key, and the MAC, ports, status and mode are writable. Ports is a bit string
// read with kPortListConvention. Status uses the shared RS list, from which Add picks the create
// entry.
constexpr auto kBindingRows = Ordered<BindingItem>({
    {kBindingIp, {"vendorMib.12.23.4.1.1.1", "IP Index", syn_ipaddress, acc_notaccess}},
    {kBindingMac, {"vendorMib.12.23.4.1.1.2", "MAC Address", syn_macaddress, acc_readwrite}},
    {kBindingPorts,
     {"vendorMib.12.23.4.1.1.3", "Ports", syn_bitstr, acc_readwrite, nullptr, kPortListConvention}},
    {kBindingStatus,
     {"vendorMib.12.23.4.1.1.4", "Status", syn_integer, acc_readwrite, &catalog::RS}},
    {kBindingMode, {"vendorMib.12.23.4.1.1.5", "Mode", syn_integer, acc_readwrite, &BindingModes}},
});

}  // namespace

// Left outside the unnamed namespace because the blocked dialog's Delete passes it to
// removeSelected.
const NxOptionList BlockedTypes(kBlockedTypeTable);

namespace {

// VID and MAC form the key, and only the type is writable, limited to BlockedTypes.
constexpr auto kBlockedRows = Ordered<BlockedItem>({
    {kBlockedVid, {"vendorMib.12.23.4.2.1.1", "Blocked VID", syn_integer, acc_notaccess}},
    {kBlockedMac,
     {"vendorMib.12.23.4.2.1.2", "Blocked MAC Address", syn_macaddress, acc_notaccess}},
    {kBlockedVlanName,
     {"vendorMib.12.23.4.2.1.3", "Blocked VLAN Name", syn_displaystr, acc_readonly}},
    {kBlockedPort, {"vendorMib.12.23.4.2.1.4", "Blocked Port", syn_integer, acc_readonly}},
    {kBlockedType,
     {"vendorMib.12.23.4.2.1.5", "Blocked Type", syn_integer, acc_readwrite, &BlockedTypes}},
});

// The SSL status uses the shared DE list, cipher suites are a bit string, and the cache timeout is
// a gauge.
constexpr auto kSslRows = Ordered<SslItem>({
    {kSslStatus,
     {"vendorMib.12.7.1.1", "SSL Status Administration", syn_integer, acc_readwrite, &catalog::DE}},
    {kCipherSuites, {"vendorMib.12.7.1.2", "Cipher Suites", syn_bitstr, acc_readwrite}},
    {kCacheTimeout, {"vendorMib.12.7.1.3", "SSL Cache Timeout", syn_guage, acc_readwrite}},
});

}  // namespace

// Each row has two key rows: MAC address and port.
const VarTable MacDiagnostics{"MAC based authentication diagnostics", kDiagnosticRows, MVT_FMV, 2};
const VarTable MacStatistics{"MAC based authentication statistics", kStatisticRows, MVT_FMV, 2};
// Bindings are keyed by the IP alone, and blocked addresses by VID and MAC.
const VarTable IpMacBindings{"IP-MAC bindings", kBindingRows.data(), MVT_UMV, 1};
const VarTable BlockedAddresses{"IP-MAC binding blocked addresses", kBlockedRows.data(), MVT_UMV,
                                2};
const VarTable Ssl{"SSL", kSslRows.data(), SVT_SV, 0};

}  // namespace qsx::dialogs::security
