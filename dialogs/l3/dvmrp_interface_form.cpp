/*
 * Edits the switch's existing DVMRP interfaces; the form has no add or delete. TDvmrpInterfaceForm
 * lists DvmrpInterfaces and opens one TDvrmpInterfaceEditForm for the selected row. The editor
 * keys the row by its interface index alone. It shows the local address without letting the user
 * change it, and it writes metric, probe, neighbour timeout and state.
 */
#include "dialogs/l3/dvmrp_interface_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "ui_dvmrp_interface_form.h"
#include "ui_dvrmp_interface_edit_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

TDvrmpInterfaceEditForm::TDvrmpInterfaceEditForm(TDvmrpInterfaceForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TDvrmpInterfaceEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kDvmrpIfIndex, "%i", {ui->ED_IfIndex});
    // Bound as a plain control, not a formatted edit, so the address is shown but is not among the
    // edits the user fills.
    row->BindControl(kDvmrpAddress, ui->ST_LocalAddress);
    row->BindFormatted(kDvmrpMetric, "%i{n1x31l2}", {ui->ED_Metric});
    row->BindFormatted(kDvmrpProbe, "%i{n1x65535l5}", {ui->ED_Probe});
    row->BindFormatted(kDvmrpTimeout, "%i{n1x65535l5}", {ui->ED_NeighborTimeout});
    row->BindComboBox(kDvmrpState, ui->CB_State);
    // The interface index alone identifies the row.
    keyEdits = {ui->ED_IfIndex};
    statusCombo = ui->CB_State;
    statusList = &qsx::catalog::RS;
    // Used as the message text while the row read is still in progress.
    busyMessage = "Get data not complete";
}

TDvrmpInterfaceEditForm::~TDvrmpInterfaceEditForm() = default;

bool TDvrmpInterfaceEditForm::validate() {
    // Only the metric is checked for emptiness here; the probe and timeout edits pass through
    // unchecked.
    if (ui->ED_Metric->text().isEmpty())
        return refuse("Metric can not be null", ui->ED_Metric);
    return true;
}

TDvmrpInterfaceForm::TDvmrpInterfaceForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TDvmrpInterfaceForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, DvmrpInterfaces);
    editor = new TDvrmpInterfaceEditForm(this);
    readTable();
}

TDvmrpInterfaceForm::~TDvmrpInterfaceForm() = default;

void TDvmrpInterfaceForm::onEdit() {
    // The editor's caption is this title followed by the switch's address.
    editInSubDialog(*editor, DeviceCaption("DVRMP Interface Edit: "));
}
