// Generic dialogs of the "Bridge" menu: 802.1d information, MSTP and the spanning tree ports.
#include "binding/cell_text.h"
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using binding::kBridgeIdConvention;
using generic::GenericDefinition;
using generic::GenericMode;
using generic::SizeAddScaled;

namespace {

using enum GenericMode;

// Three scalar variables for the Information1 editor. Only Aging Time is writable, and its
// [10-1000000] range appears only in the label text; nothing in this table checks it.
const NxSNMPVarDesc kInformation1[] = {
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", syn_counter, acc_readonly},
    {"1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", syn_integer, acc_readwrite},
    {},
};

// Holds the MSTP region name and revision level, both writable, for the single-page
// ConfigurationIdentification1 editor.
const NxSNMPVarDesc kConfigurationIdentification1[] = {
    {"vendorMib.12.15.2.1", "MSTP Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.15.2.2", "MSTP Revision Level", syn_integer, acc_readwrite},
    {},
};

// Instance types 0 and 1 for the read-only Type column. Unlike the port status lists below, the
// numbering starts at 0.
const NxOptionDesc kInstanceTypeOptions[] = {{0, "cist"}, {1, "msti"}, {}};
// Built once at namespace scope, so the Type column can keep its address for as long as the
// program runs.
const NxOptionList InstanceTypeOptions(kInstanceTypeOptions);

// Holds one row per MSTP instance. Column 0, the not-accessible Instance ID, is the only key
// (keyCount 1). A column's index equals the last arc of its OID minus one, so Row Status (.24) is
// column 23, the index that addStatus and deleteStatus name below. Adding a column before it means
// changing both numbers. The eight VLAN Range octet strings each cover 64 VLANs: 8 × 64 = 512.
const NxSNMPVarDesc kInstanceInformation1[] = {
    {"vendorMib.12.15.2.3.1.1", "MSTP Instance ID", syn_integer, acc_notaccess},
    {"vendorMib.12.15.2.3.1.2", "VLAN Range [1-64]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.3", "VLAN Range [65-128]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.4", "VLAN Range [129-192]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.5", "VLAN Range [193-256]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.6", "VLAN Range [257-320]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.7", "VLAN Range [321-384]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.8", "VLAN Range [385-448]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.9", "VLAN Range [449-512]", syn_octetstr, acc_readwrite},
    {"vendorMib.12.15.2.3.1.10", "Type", syn_integer, acc_readonly, &InstanceTypeOptions},
    {"vendorMib.12.15.2.3.1.11", "Status", syn_integer, acc_readonly, &ED},
    {"vendorMib.12.15.2.3.1.12", "Priority", syn_integer, acc_readwrite},
    {"vendorMib.12.15.2.3.1.13", "Designated Root Bridge", syn_octetstr, acc_readonly},
    {"vendorMib.12.15.2.3.1.14", "External Root Cost", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.15", "Regional Root Bridge", syn_octetstr, acc_readonly},
    {"vendorMib.12.15.2.3.1.16", "Internal Root Cost", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.17", "Designated Bridge", syn_octetstr, acc_readonly},
    {"vendorMib.12.15.2.3.1.18", "Root Port", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.19", "Max Age", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.20", "Forward Delay", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.21", "Last Topology Change", syn_timeticks, acc_readonly},
    {"vendorMib.12.15.2.3.1.22", "Top Changes Count", syn_counter, acc_readonly},
    {"vendorMib.12.15.2.3.1.23", "Remain Hops", syn_integer, acc_readonly},
    {"vendorMib.12.15.2.3.1.24", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// Port states 1 to 8 for the read-only MST Port Status column. This list has discarding,
// no-stp-enabled and err-disabled, which the 802.1d list below lacks, so the two lists cannot
// stand in for each other.
const NxOptionDesc kMstPortStatusOptions[] = {
    {1, "other"},          {2, "disabled"},     {3, "discarding"},
    {4, "learning"},       {5, "forwarding"},   {6, "broken"},
    {7, "no-stp-enabled"}, {8, "err-disabled"}, {}};
const NxOptionList MstPortStatusOptions(kMstPortStatusOptions);

// Roles numbered from 0 for the read-only MST Port Role column. The labels are kept exactly as
// written.
const NxOptionDesc kMstPortRoleOptions[] = {{0, "disable"}, {1, "alternate"}, {2, "backup"},
                                            {3, "root"},    {4, "desinated"}, {5, "master"},
                                            {6, "nonstp"},  {7, "loopback"},  {}};
const NxOptionList MstPortRoleOptions(kMstPortRoleOptions);

// Keyed by two not-accessible columns, port and instance ID, matching keyCount 2 below. The table
// has no Row Status column, so its definition sets no addStatus or deleteStatus. Only path cost
// and priority are writable.
const NxSNMPVarDesc kPortMSTPInformation1[] = {
    {"vendorMib.12.15.2.5.1.1", "MST Port", syn_integer, acc_notaccess},
    {"vendorMib.12.15.2.5.1.2", "MST Port Instance ID", syn_integer, acc_notaccess},
    {"vendorMib.12.15.2.5.1.3", "MST Port Designated Bridge", syn_octetstr, acc_readonly},
    {"vendorMib.12.15.2.5.1.4", "MST Port Internal Path Cost", syn_integer, acc_readwrite},
    {"vendorMib.12.15.2.5.1.5", "MST Port Priority", syn_integer, acc_readwrite},
    {"vendorMib.12.15.2.5.1.6", "MST Port Status", syn_integer, acc_readonly,
     &MstPortStatusOptions},
    {"vendorMib.12.15.2.5.1.7", "MST Port Role", syn_integer, acc_readonly, &MstPortRoleOptions},
    {},
};

// 802.1d port states 1 to 6, used only by the read-only Status column of kPortTable.
const NxOptionDesc kStpPortStatusOptions[] = {{1, "disabled"},
                                              {2, "blocking"},
                                              {3, "listening"},
                                              {4, "learning"},
                                              {5, "forwarding"},
                                              {6, "broken"},
                                              {}};
const NxOptionList StpPortStatusOptions(kStpPortStatusOptions);

// Keyed by the not-accessible Port column. The three bridge ID columns pass nullptr in the
// option-list slot so that kBridgeIdConvention can be given as the sixth field. The State column
// reuses the shared ED list, not the status list above.
const NxSNMPVarDesc kPortTable[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", syn_integer, acc_notaccess},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status        ", syn_integer, acc_readonly, &StpPortStatusOptions},
    {"1.3.6.1.2.1.17.2.15.1.4", "State  ", syn_integer, acc_readwrite, &ED},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", syn_integer, acc_readwrite},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", syn_octetstr, acc_readonly, nullptr,
     kBridgeIdConvention},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", syn_octetstr, acc_readonly, nullptr,
     kBridgeIdConvention},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", syn_octetstr, acc_readonly, nullptr,
     kBridgeIdConvention},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", syn_counter, acc_readonly},
    {},
};

}  // namespace

// Builds the Bridge menu's dialogs: two single-page editors over scalar tables, then three
// single-page tables. GenericDefinitions calls this while building its static list and appends the
// result after the basic configuration and RMON entries.
std::vector<GenericDefinition> BridgeDefinitions() {
    // With using enum GenericMode in scope, bare Editor and Table mean the same as
    // GenericMode::Editor and GenericMode::Table, so the mixed spellings below are equivalent.
    // Only InstanceInformation1 sets addStatus and deleteStatus, and only its table has a Row
    // Status column.
    return {
        {.name = "Information1",
         .captionPrefix = "Bridge 802.1d Information: ",
         .mode = GenericMode::Editor,
         .pages = {{.mode = Editor, .variables = kInformation1, .itemType = SVT_SV}}},
        {.name = "ConfigurationIdentification1",
         .captionPrefix = "MSTP Configuration Identification: ",
         .mode = Editor,
         .pages = {{.mode = Editor,
                    .variables = kConfigurationIdentification1,
                    .itemType = SVT_SV}},
         .height = SizeAddScaled(20)},
        {.name = "InstanceInformation1",
         .captionPrefix = "MSTP Instance Control: ",
         .mode = GenericMode::Table,
         .pages = {{.mode = Table,
                    .variables = kInstanceInformation1,
                    .itemType = MVT_UMV,
                    .keyCount = 1,
                    .addStatus = {23, "createAndGo"},
                    .deleteStatus = {23, "destroy"}}}},
        {.name = "PortMSTPInformation1",
         .captionPrefix = "Port MSTP Information: ",
         .mode = Table,
         .pages = {{.mode = Table,
                    .variables = kPortMSTPInformation1,
                    .itemType = MVT_UMV,
                    .keyCount = 2}}},
        {.name = "PortTable",
         .captionPrefix = "Spanning Tree Port Table: ",
         .mode = Table,
         .pages = {{.mode = Table, .variables = kPortTable, .itemType = MVT_FMV, .keyCount = 1}}},
    };
}

}  // namespace qsx::catalog
