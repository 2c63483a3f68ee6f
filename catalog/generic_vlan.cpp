// Generic dialogs of the "VLAN" menu: 802.1p priorities and the 802.1Q forwarding databases.
#include "catalog/generic_definitions.h"
#include "catalog/shared_columns.h"
#include "snmp/option_list.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeSetScaled;

namespace {

using enum GenericMode;

// Rows keyed by the shared bridge port number entry alone (keyCount 1); the default priority is
// writable and the class count is read-only.
const NxSNMPVarDesc kDefaultUserPrioritiesofEachPort1[] = {
    kBridgePortNumber,
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Num Traffic Classes", syn_integer, acc_readonly},
    {},
};

// Keyed by port number and user priority (keyCount 2), so each row pairs a port with a user
// priority and holds the writable regenerated value.
const NxSNMPVarDesc kRegeneratedUserPriorities1[] = {
    kBridgePortNumber,
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", syn_integer, acc_readwrite},
    {},
};

// Same two-key shape as the regeneration table: port number, then the traffic class priority as a
// not-accessible key, with the mapped class writable.
const NxSNMPVarDesc kUserPrioritiesToTrafficClass1[] = {
    kBridgePortNumber,
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", syn_integer, acc_readwrite},
    {},
};

// The second key borrows the Regenerated User Priority OID of the regeneration table as a
// not-accessible index, so rows are addressed by port and regenerated priority.
const NxSNMPVarDesc kPortOutboundAccessPriorities1[] = {
    kBridgePortNumber,
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", syn_integer, acc_readonly},
    {},
};

// The Port Index here is read-only, and the definition sets keyCount 0, so no entry counts as a
// key; the index sits under 17.4.4 and the three columns under 17.4.5.
const NxSNMPVarDesc kPortTable2[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", syn_integer, acc_readonly},
    {},
};

// Shares PortTable2's read-only Port Index from 17.4.4 and its keyCount 0; the three overflow
// counters come from 17.4.6.
const NxSNMPVarDesc kPortOverFlow1[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", syn_counter, acc_readonly},
    {},
};

// Values 1 to 5 of a unicast forwarding entry's Status.
const NxOptionDesc kFdbStatusOptions[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                          {4, "self"},  {5, "mgmt"},    {}};
const NxOptionList FdbStatusOptions(kFdbStatusOptions);

// Keyed by the FDB ID of the database table and the MAC address, both not accessible; the two
// columns are read-only, and Status is shown through FdbStatusOptions.
const NxSNMPVarDesc kUnicastForwardingInformation1[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", syn_macaddress, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", syn_integer, acc_readonly, &FdbStatusOptions},
    {},
};

// One row per filtering database, keyed by FDB ID, the same OID that the unicast table uses as its
// first key.
const NxSNMPVarDesc kDatabaseinformation1[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", syn_guage, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", syn_counter, acc_readonly},
    {},
};

// Keyed by a VLAN ID borrowed from 17.7.1.4.2.1 and the group MAC address. The port masks pass
// nullptr for the option list so that kPortListConvention can follow as the sixth field, since
// positional aggregate initialisation cannot skip the fifth.
const NxSNMPVarDesc kFilteringInformation1[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", syn_guage, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", syn_macaddress, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", syn_octetstr, acc_readonly, nullptr,
     kPortListConvention},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", syn_octetstr, acc_readonly, nullptr,
     kPortListConvention},
    {},
};

}  // namespace

// Builds the VLAN definitions on each call; each is one Table page of item type MVT_FMV, and none
// sets an add or delete status, as none of these tables has a row status entry.
std::vector<GenericDefinition> VlanDefinitions() {
    // Height SizeSetScaled(450) goes to the four priority tables and the unicast table; the rest
    // keep the default height. Each keyCount counts the leading key entries, for example 2 for
    // kFilteringInformation1.
    return {
        {.name = "DefaultUserPrioritiesofEachPort1",
         .captionPrefix = "Default User Priorities of Each Port: ",
         .mode = GenericMode::Table,
         .pages = {{.mode = Table,
                    .variables = kDefaultUserPrioritiesofEachPort1,
                    .itemType = MVT_FMV,
                    .keyCount = 1}},
         .height = SizeSetScaled(450)},
        {.name = "RegeneratedUserPriorities1",
         .captionPrefix = "Regenerated User Priorities: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kRegeneratedUserPriorities1,
                    .itemType = MVT_FMV,
                    .keyCount = 2}},
         .height = SizeSetScaled(450)},
        {.name = "UserPrioritiesToTrafficClass1",
         .captionPrefix = "User Priorities To Traffic Class: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kUserPrioritiesToTrafficClass1,
                    .itemType = MVT_FMV,
                    .keyCount = 2}},
         .height = SizeSetScaled(450)},
        {.name = "PortOutboundAccessPriorities1",
         .captionPrefix = "Port Outbound Access Priorities: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kPortOutboundAccessPriorities1,
                    .itemType = MVT_FMV,
                    .keyCount = 2}},
         .height = SizeSetScaled(450)},
        {.name = "PortTable2",
         .captionPrefix = "High Capacity Port Table: ",
         .mode = Table,
         .pages = {{.mode = Table, .variables = kPortTable2, .itemType = MVT_FMV, .keyCount = 0}}},
        {.name = "PortOverFlow1",
         .captionPrefix = "High Capacity Port Overflow Table: ",
         .mode = Table,
         .pages =
             {{.mode = Table, .variables = kPortOverFlow1, .itemType = MVT_FMV, .keyCount = 0}}},
        {.name = "UnicastForwardingInformation1",
         .captionPrefix = "Unicast Forwarding Information: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kUnicastForwardingInformation1,
                    .itemType = MVT_FMV,
                    .keyCount = 2}},
         .height = SizeSetScaled(450)},
        {.name = "Databaseinformation1",
         .captionPrefix = "Filtering Database: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kDatabaseinformation1,
                    .itemType = MVT_FMV,
                    .keyCount = 1}}},
        {.name = "FilteringInformation1",
         .captionPrefix = "Filtering information: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kFilteringInformation1,
                    .itemType = MVT_FMV,
                    .keyCount = 2}}},
    };
}

}  // namespace qsx::catalog
