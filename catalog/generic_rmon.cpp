// Generic dialogs of the "RMON" menu: the RMON state and the probe's network configuration.
#include "catalog/generic_definitions.h"
#include "catalog/option_lists.h"

namespace qsx::catalog {

using generic::GenericDefinition;
using generic::GenericMode;

namespace {

using enum GenericMode;

// One read-write integer for the RMONSetting1 editor. Like every table here it ends with an empty
// {} entry, and new entries go before it.
const NxSNMPVarDesc kRMONSetting1[] = {
    {"vendorMib.11.70.6.2.1.2.4", "RMON State", syn_integer, acc_readwrite, &DE},
    {},
};

// All three columns are read-only. Its page is the only one in this file that pairs Editor mode
// with MVT_FMV and sets keyCount 0; the other two pages use SVT_SV.
const NxSNMPVarDesc kNetConfiguration1[] = {
    {"1.3.6.1.2.1.16.19.11.1.1", "Net Config IP Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.16.19.11.1.2", "Net Config Subnet Mask", syn_ipaddress, acc_readonly},
    {"1.3.6.1.2.1.16.19.11.1.3", "Net Config Status", syn_integer, acc_readonly, &RS},
    {},
};

// The gateway is the only read-write address in this file.
const NxSNMPVarDesc kNetDefaultGateway1[] = {
    {"1.3.6.1.2.1.16.19.12", "Net Default Gateway", syn_ipaddress, acc_readwrite},
    {},
};

}  // namespace

// Builds a new vector on each call; the arrays have static storage and outlive it. The using enum
// above lets a bare Editor mean GenericMode::Editor, so both spellings below give the same value.
std::vector<GenericDefinition> RmonDefinitions() {
    return {
        {.name = "RMONSetting1",
         .captionPrefix = "RMON Control: ",
         .mode = GenericMode::Editor,
         .pages = {{.mode = Editor, .variables = kRMONSetting1, .itemType = SVT_SV}}},
        {.name = "NetConfiguration1",
         .captionPrefix = "Net Configuration Table: ",
         .mode = Editor,
         .pages = {{.mode = Editor,
                    .variables = kNetConfiguration1,
                    .itemType = MVT_FMV,
                    .keyCount = 0}}},
        {.name = "NetDefaultGateway1",
         .captionPrefix = "Net Default Gateway: ",
         .mode = Editor,
         .pages = {{.mode = Editor, .variables = kNetDefaultGateway1, .itemType = SVT_SV}}},
    };
}

}  // namespace qsx::catalog
