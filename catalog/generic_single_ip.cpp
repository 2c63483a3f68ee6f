// Generic dialogs of the "Single IP" menu.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;

// Value-to-label choices for the "Single IP Role" column of kSingleIPControl1, so the stored
// integers 1, 2 and 3 show as "cs", "cas" and "ms". The list closes with an empty entry, like
// every table in this file.
static const NxOptionDesc kSingleIpRole[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {}};
// Wraps kSingleIpRole for the descriptor table, which keeps its address. It is declared above
// kSingleIPControl1 because that table takes &SingleIpRoleOptions, and its static storage keeps
// that pointer valid for the whole run.
static const NxOptionList SingleIpRoleOptions(kSingleIpRole);

// SingleIPControl1 "Single IP Control", under vendorMib.12.8.1.2
static const NxSNMPVarDesc kSingleIPControl1[] = {
    {"vendorMib.12.8.1.2.1", "Single IP Status", syn_integer, acc_readwrite, &DE},
    {"vendorMib.12.8.1.2.2", "Single IP Role", syn_integer, acc_readwrite, &SingleIpRoleOptions},
    {"vendorMib.12.8.1.2.3", "Single IP Holdtime[100-255]", syn_integer, acc_readwrite},
    {"vendorMib.12.8.1.2.4", "Time Interval[30-90]", syn_integer, acc_readwrite},
    {},
};

// MyInformation1 "My Information", under vendorMib.12.8.1.1
static const NxSNMPVarDesc kMyInformation1[] = {
    {"vendorMib.12.8.1.1.1", "Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.1.2", "Capability", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.1.3", "Platform", syn_displaystr, acc_readonly},
    {},
};

// MemberSwitch1 "Member Switch", under vendorMib.12.8.1.3.1
static const NxSNMPVarDesc kMemberSwitch1[] = {
    {"vendorMib.12.8.1.3.1.1", "Member ID", syn_integer, acc_notaccess},
    {"vendorMib.12.8.1.3.1.2", "Member Name", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.3.1.3", "Member MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.12.8.1.3.1.4", "Member Firmware Verion", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.3.1.5", "Member Capability", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.3.1.6", "Member Platform", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.3.1.7", "Member Holdtime", syn_integer, acc_readonly},
    {"vendorMib.12.8.1.3.1.8", "Member Candidate Source", syn_integer, acc_readwrite},
    {"vendorMib.12.8.1.3.1.9", "Member Password", syn_displaystr, acc_readwrite},
    {"vendorMib.12.8.1.3.1.10", "Member Row Status", syn_integer, acc_readwrite, &RS},
    {},
};

// CandidateSwitch1 "Candidate Switch", under vendorMib.12.8.1.4.1
static const NxSNMPVarDesc kCandidateSwitch1[] = {
    {"vendorMib.12.8.1.4.1.1", "CaS ID", syn_integer, acc_notaccess},
    {"vendorMib.12.8.1.4.1.2", "Device Name", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.4.1.3", "MAC Address", syn_macaddress, acc_readonly},
    {"vendorMib.12.8.1.4.1.4", "Firmware Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.4.1.5", "Capability", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.4.1.6", "Platform", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.4.1.7", "Holdtime", syn_integer, acc_readonly},
    {},
};

// GroupInformation1 "Group Information", under vendorMib.12.8.1.5.1
static const NxSNMPVarDesc kGroupInformation1[] = {
    {"vendorMib.12.8.1.5.1.1", "Group MAC Address", syn_macaddress, acc_notaccess},
    {"vendorMib.12.8.1.5.1.2", "Group Name", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.5.1.3", "Device Name", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.5.1.4", "Member Count", syn_integer, acc_readonly},
    {"vendorMib.12.8.1.5.1.5", "Firmware Version", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.5.1.6", "Capability", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.5.1.7", "Platform", syn_displaystr, acc_readonly},
    {"vendorMib.12.8.1.5.1.8", "Holdtime", syn_integer, acc_readonly},
    {},
};

// Labels for the read-only "Role" column of kNeighborSwitch1, mapping 1, 2 and 3 to commander,
// candidate and member. An integer outside 1 to 3 has no entry here.
static const NxOptionDesc kNeighborRole[] = {{1, "commander"}, {2, "candidate"}, {3, "member"}, {}};
// Built before kNeighborSwitch1 because that table stores &NeighborRoleOptions, and it must live
// as long as that table.
static const NxOptionList NeighborRoleOptions(kNeighborRole);

// NeighborSwitch1 "Neighbor Switch", under vendorMib.12.8.1.6.1
static const NxSNMPVarDesc kNeighborSwitch1[] = {
    {"vendorMib.12.8.1.6.1.1", "Received Port", syn_integer, acc_notaccess},
    {"vendorMib.12.8.1.6.1.2", "MAC Address", syn_macaddress, acc_notaccess},
    {"vendorMib.12.8.1.6.1.3", "Role", syn_integer, acc_readonly, &NeighborRoleOptions},
    {},
};

// MSTrapMessage1 "MS Trap Message", under vendorMib.12.8.6.1
static const NxSNMPVarDesc kMSTrapMessage1[] = {
    {"vendorMib.12.8.6.1.1", "Single IP MS Trap Message", syn_displaystr, acc_readonly},
    {},
};

// Builds the seven dialog definitions of this menu, each with one page bound to one descriptor
// table above. Row numbers in formats, addStatus, deleteStatus and secretRows are zero-based
// positions in that table. In SingleIPControl1, rows 2 and 3 are the holdtime and interval fields,
// so their formats carry the limits 100 to 255 and 30 to 90 from their labels. In MemberSwitch1,
// row 9 is "Member Row Status" (&RS): adding writes createAndGo and deleting writes destroy there.
// Row 8, "Member Password", is limited to 16 characters and listed as secret. Reordering a table's
// entries shifts all these indices.
std::vector<GenericDefinition> SingleIpDefinitions() {
    // Returns a new vector on each call. Each definition's outer mode matches its page's mode.
    // Editor pages use SVT_SV for the scalar groups, and Table pages use MVT_UMV or MVT_FMV.
    // MemberSwitch1 is the only table given add and delete statuses. keyCount counts the leading
    // acc_notaccess columns that act as the row key: 1 for the member, candidate and group tables,
    // and 2 for NeighborSwitch1, where port and MAC address together index a row.
    return {
        {
            .name = "SingleIPControl1",
            .captionPrefix = "Single IP Control: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kSingleIPControl1,
                       .itemType = SVT_SV,
                       .formats = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}}}},
        },
        {
            .name = "MyInformation1",
            .captionPrefix = "My Information: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kMyInformation1,
                       .itemType = SVT_SV}},
        },
        {
            .name = "MemberSwitch1",
            .captionPrefix = "Member Switch: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kMemberSwitch1,
                       .itemType = MVT_UMV,
                       .keyCount = 1,
                       .addStatus = {9, "createAndGo"},
                       .deleteStatus = {9, "destroy"},
                       .formats = {{8, "%s{l16}"}},
                       .secretRows = {8}}},
        },
        {
            .name = "CandidateSwitch1",
            .captionPrefix = "Candidate Switch: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kCandidateSwitch1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "GroupInformation1",
            .captionPrefix = "Group Information: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kGroupInformation1,
                       .itemType = MVT_FMV,
                       .keyCount = 1}},
        },
        {
            .name = "NeighborSwitch1",
            .captionPrefix = "Neighbor Switch: ",
            .mode = GenericMode::Table,
            .pages = {{.mode = GenericMode::Table,
                       .variables = kNeighborSwitch1,
                       .itemType = MVT_FMV,
                       .keyCount = 2}},
        },
        {
            .name = "MSTrapMessage1",
            .captionPrefix = "MS Trap Message: ",
            .mode = GenericMode::Editor,
            .pages = {{.mode = GenericMode::Editor,
                       .variables = kMSTrapMessage1,
                       .itemType = SVT_SV}},
        },
    };
}

}  // namespace qsx::catalog
