// Views of the IFMib module: the general columns of ifXTable (RFC 2863) with ifLastChange.
#include "mibview/views/mib_view.h"
#include "mibview/views/standard_options.h"
#include "mibview/views/view_shapes.h"

namespace qsx::mibview {

namespace {

// ifTable and ifXTable share the index, so their columns make one row per interface.
const NxSNMPVarDesc kGeneralTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", syn_displaystr, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", syn_displaystr, acc_readwrite},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", syn_timeticks, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed (Mb/s)", syn_guage, acc_readonly},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Traps", syn_integer, acc_readwrite,
     &SnmpAuthenTrapsOptions},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", syn_integer, acc_readwrite, &TruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", syn_integer, acc_readonly, &TruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.19", "Counter Discontinuity", syn_timeticks, acc_readonly},
    {},
};

}  // namespace

std::vector<MibView> IfMibViews() {
    return {
        {.tag = "/TIFMib_LastChangeTable",
         .definition = mibview::TableView("GeneralTable1", "General Table: ", kGeneralTable, 1)},
    };
}

}  // namespace qsx::mibview
