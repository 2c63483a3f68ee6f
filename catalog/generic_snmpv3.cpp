// Generic dialogs of the "SNMP V3" menu over the standard SNMPv3 MIBs: engine, message
// processing, targets, USM, VACM, notifications and communities.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"
#include "snmp/option_tables.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;
using generic::SizeSetScaled;

namespace {

using enum GenericMode;

// Each entry gives an OID, a caption, a syntax and an access, and the empty entry closes the list,
// as in every table of this file; all four engine values are read-only scalars under
// 1.3.6.1.6.3.10.2.1.
const NxSNMPVarDesc kSnmpEngine1[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", syn_octetstr, acc_readonly},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", syn_integer, acc_readonly},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", syn_integer, acc_readonly},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", syn_integer, acc_readonly},
    {},
};

// Three read-only counters; their definition is an Editor page and sets no keyCount, as these are
// scalars rather than table columns.
const NxSNMPVarDesc kMessageProcessingandDispatching1[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", syn_counter, acc_readonly},
    {},
};

// Target Spin Lock is the one writable scalar here; the OIDs skip .2 and .3, which hold the
// address and parameter tables below.
const NxSNMPVarDesc kGeneralInformation1[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", syn_integer, acc_readwrite},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", syn_counter, acc_readonly},
    {},
};

// Rows keyed by Address Name alone, the single leading acc_notaccess entry that keyCount 1 counts.
// Counting from zero, Storage Type is index 7 and Row Status index 8, the index named by the
// definition's addStatus and deleteStatus; inserting or removing an entry ahead of Row Status
// would leave those numbers pointing at a different entry.
const NxSNMPVarDesc kCommunityTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.12.1.2.1.2", "Address TDomain", syn_objectid, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "Address TAddress", syn_bitstr, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Address Timeout", syn_integer, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Address Retry Count", syn_integer, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Address Tag List", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Address Params", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Address Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Security levels 1 to 3, shared by the Security Level column of the target parameters and the
// Access Security Level key of the access table.
const NxOptionDesc kSecurityLevelOptions[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {}};
// Wraps the array so variable entries can point at it, as they do with &SecurityLevelOptions.
const NxOptionList SecurityLevelOptions(kSecurityLevelOptions);

// Parameter rows keyed by Name alone; Row Status is index 6 counting from zero, matching the {6,
// ...} add and delete statuses of the definition, and Security Level shows its value through
// SecurityLevelOptions.
const NxSNMPVarDesc kTargetParameters1[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", syn_integer, acc_readwrite},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", syn_integer, acc_readwrite},
    {"1.3.6.1.6.3.12.1.3.1.4", "Securit yName", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", syn_integer, acc_readwrite, &SecurityLevelOptions},
    {"1.3.6.1.6.3.12.1.3.1.6", "StorageType", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// USM counters, all read-only, so their definition is an Editor page rather than a Table one.
const NxSNMPVarDesc kStatistics2[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", syn_counter, acc_readonly},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", syn_counter, acc_readonly},
    {},
};

// User rows keyed by Engine ID and User Name, the two leading acc_notaccess entries that keyCount
// 2 counts. Indices 5, 6, 8 and 9 are the four key-change columns the definition lists in
// secretRows, and 12 is Status, the index of its add and delete statuses; the two protocol columns
// are object IDs shown through their own option lists.
const NxSNMPVarDesc kUserTable1[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", syn_octetstr, acc_notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", syn_displaystr, acc_readonly},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", syn_objectid, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", syn_objectid, acc_readwrite,
     &UsmAuthProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", syn_objectid, acc_readwrite,
     &UsmPrivProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Security-to-group rows keyed by Security Model and Security Name; Group Name at index 2 is the
// column the access table borrows as its first key, and Security Group Status at index 4 is where
// the add and delete statuses point.
const NxSNMPVarDesc kSecurityTable1[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", syn_integer, acc_notaccess},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Values of Access Context Match: 1 exact, 2 prefix.
const NxOptionDesc kContextMatchOptions[] = {{1, "exact"}, {2, "prefix"}, {}};
const NxOptionList ContextMatchOptions(kContextMatchOptions);

// Four keys, the four leading acc_notaccess entries (keyCount 4); the first reuses the Group Name
// OID of the security group table rather than one under 16.1.4, so a row is addressed by group
// name, context prefix, security model and security level in that order. Access Status is index 9,
// the index of the add and delete statuses.
const NxSNMPVarDesc kAccessTable1[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", syn_integer, acc_notaccess},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", syn_integer, acc_notaccess,
     &SecurityLevelOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", syn_integer, acc_readwrite,
     &ContextMatchOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Included or excluded, the type of both a view tree family and a notify filter subtree.
const NxOptionDesc kFilterTypeOptions[] = {{1, "included"}, {2, "excluded"}, {}};
const NxOptionList FilterTypeOptions(kFilterTypeOptions);

// View tree families keyed by view name and subtree; the status entry at index 5, captioned just
// "VACM", is the one the add and delete statuses name.
const NxSNMPVarDesc kViewTable1[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", syn_objectid, acc_notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", syn_integer, acc_readwrite,
     &FilterTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", syn_integer, acc_readwrite,
     &ST},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM", syn_integer, acc_readwrite, &RS},
    {},
};

// Values of the notify table's Type column: 1 trap, 2 inform.
const NxOptionDesc kNotifyTypeOptions[] = {{1, "trap"}, {2, "inform"}, {}};
const NxOptionList NotifyTypeOptions(kNotifyTypeOptions);

// Notify rows keyed by Name alone, with Row Status at index 4 for the add and delete statuses.
const NxSNMPVarDesc kNotifyTable1[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", syn_integer, acc_readwrite, &NotifyTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// The key carries the OID of the Name column of kTargetParameters1, while the profile name is a
// writable column here; Row Status is index 3.
const NxSNMPVarDesc kNotifyFilterProfileTale1[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Keyed by profile name and subtree; the first key reuses the profile table's writable Profile
// Name OID as a not-accessible index. acc_implied sits on the subtree, the last key, as it does on
// every table here that uses it, the one place SMI allows IMPLIED. Row Status is index 5.
const NxSNMPVarDesc kNotifyFilterEntryTable1[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", syn_displaystr, acc_notaccess},
    {"1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", syn_objectid, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.13.1.3.1.2", "Notify Filter Mask", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type", syn_integer, acc_readwrite,
     &FilterTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.4", "Notify Filter Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.13.1.3.1.5", "Notify Filter Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Community rows keyed by Index; Name at index 1 is the one entry listed in secretRows, and Status
// at index 7 is the target of the add and delete statuses.
const NxSNMPVarDesc kCommunityStringTable1[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", syn_octetstr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", syn_integer, acc_readwrite, &ST},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", syn_integer, acc_readwrite, &RS},
    {},
};

// The key is the Address Name OID of the target address table, and the two columns sit under
// 1.3.6.1.6.3.18.1.2; its definition gives no add or delete status, unlike every other table here,
// and shares its caption prefix with CommunityTargetAddressTable.
const NxSNMPVarDesc kTargetAddressTable1[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", syn_displaystr, acc_notaccess | acc_implied},
    {"1.3.6.1.6.3.18.1.2.1.1", "Target Address TMask", syn_displaystr, acc_readwrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", syn_integer, acc_readwrite},
    {},
};

}  // namespace

// Builds the definitions afresh on each call and returns them by value; each has one page whose
// mode repeats its own. Editor pages use SVT_SV with no keyCount, and Table pages use MVT_UMV with
// one. addStatus and deleteStatus pair the zero-based index of the row status entry with an RS
// option name, createAndGo (4) or destroy (6), and secretRows lists entry indices the same way, as
// 1 for the community Name.
std::vector<GenericDefinition> SnmpV3Definitions() {
    // Designated initializers must follow GenericDefinition's member order, hence .height after
    // .pages; the unqualified Editor and Table reach the enumerators through the using enum in the
    // unnamed namespace.
    return {
        {.name = "snmpEngine1",
         .captionPrefix = "SNMP Engine: ",
         .mode = GenericMode::Editor,
         .pages = {{.mode = Editor,
                    .variables = kSnmpEngine1,
                    .itemType = SVT_SV,
                    .editWidth = SizeAddScaled(30)}}},
        {.name = "MessageProcessingandDispatching1",
         .captionPrefix = "Message Processingand Dispatching: ",
         .mode = Editor,
         .pages = {{.mode = Editor,
                    .variables = kMessageProcessingandDispatching1,
                    .itemType = SVT_SV}}},
        {.name = "GeneralInformation1",
         .captionPrefix = "General Information: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kGeneralInformation1, .itemType = SVT_SV}}},
        {.name = "CommunityTargetAddressTable",
         .captionPrefix = "Target Address Table: ",
         .mode = GenericMode::Table,
         .pages = {{.mode = Table,
                    .variables = kCommunityTargetAddressTable,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {8, "createAndGo"},
                    .deleteStatus = {8, "destroy"},
                    .formats = {{4, "%i{n0x255l3}"}}}}},
        {.name = "TargetParameters1",
         .captionPrefix = "Target Parameters: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kTargetParameters1,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {6, "createAndGo"},
                    .deleteStatus = {6, "destroy"}}}},
        {.name = "Statistics2",
         .captionPrefix = "Statistics: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kStatistics2, .itemType = SVT_SV}}},
        {.name = "UserTable1",
         .captionPrefix = "User Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kUserTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 2,
                    .addStatus = {12, "createAndGo"},
                    .deleteStatus = {12, "destroy"},
                    .secretRows = {5, 6, 8, 9}}}},
        {.name = "SecurityTable1",
         .captionPrefix = "Security Group Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kSecurityTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 2,
                    .addStatus = {4, "createAndGo"},
                    .deleteStatus = {4, "destroy"}}}},
        {.name = "AccessTable1",
         .captionPrefix = "Access Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kAccessTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 4,
                    .addStatus = {9, "createAndGo"},
                    .deleteStatus = {9, "destroy"}}}},
        {.name = "ViewTable1",
         .captionPrefix = "View MIB Tree Family Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kViewTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 2,
                    .addStatus = {5, "createAndGo"},
                    .deleteStatus = {5, "destroy"}}}},
        {.name = "NotifyTable1",
         .captionPrefix = "Notify Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kNotifyTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {4, "createAndGo"},
                    .deleteStatus = {4, "destroy"}}}},
        {.name = "NotifyFilterProfileTale1",
         .captionPrefix = "Notify Filter Profile Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kNotifyFilterProfileTale1,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {3, "createAndGo"},
                    .deleteStatus = {3, "destroy"}}},
         .height = SizeSetScaled(450)},
        {.name = "NotifyFilterEntryTable1",
         .captionPrefix = "Notify Filter Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kNotifyFilterEntryTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 2,
                    .addStatus = {5, "createAndGo"},
                    .deleteStatus = {5, "destroy"}}}},
        {.name = "CommunityStringTable1",
         .captionPrefix = "SNMP Community Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kCommunityStringTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {7, "createAndGo"},
                    .deleteStatus = {7, "destroy"},
                    .secretRows = {1}}}},
        {.name = "TargetAddressTable1",
         .captionPrefix = "Target Address Table: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kTargetAddressTable1,
                    .itemType = MVT_UMV,
                    .keyCount = 1}}},
    };
}

}  // namespace qsx::catalog
