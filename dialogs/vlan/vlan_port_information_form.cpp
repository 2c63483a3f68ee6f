/*
 * Edits the VLAN settings of one port at a time. The PortVlans table fills the list. The PVID,
 * frame-type, ingress and GVRP controls are bound to that table. Set writes the selected row back,
 * then reads the table again. After the read, tableRead selects the written port again by the text
 * of its first column.
 */
#include "dialogs/vlan/vlan_port_information_form.h"

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "dialogs/vlan/vlan_variables.h"
#include "ui_vlan_port_information_form.h"

using namespace qsx::dialogs;

namespace {

// Used both as the text shown while a refresh is still running and as the warning Set gives in
// that state.
constexpr char kBusy[] = "Refresh Not Complete";

}  // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TVLanPortInfomationForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    busyRefreshMessage = kBusy;
    setupTable(ui->ListView1, vlan::PortVlans, ui->ST_Count, true);
    table->BindFormatted(vlan::kPvid, "%i{}", {ui->ED_Pvid});
    table->BindComboBox(vlan::kFrameTypes, ui->FrameTypes);
    table->BindComboBox(vlan::kIngress, ui->IngressFiltering);
    table->BindComboBox(vlan::kPortGvrp, ui->GvrpStatus);
    readTable();
    // The PVID edit starts out empty, and tableRead empties it again before it reselects a written
    // port.
    ui->ED_Pvid->clear();
}

TVLanPortInfomationForm::~TVLanPortInfomationForm() = default;

void TVLanPortInfomationForm::dialogButtons() {
    ui->btnSet->setEnabled(selectedRow() >= 0);
}

void TVLanPortInfomationForm::onSet() {
    if (tableBusy()) {
        warn(kBusy);
        return;
    }
    const int row = selectedRow();
    if (row < 0 || !table->ConstraintManager.CheckEdits())
        return;
    // The port's text is taken before the write because the read that follows rebuilds the rows,
    // so the port is found again by its text rather than by its row number.
    const QString port = view->Text(row, 0);
    if (!write(table))
        return;
    // A port that has vanished from the new read leaves nothing selected, and reselect_ is cleared
    // either way.
    reselect_ = port;
    readTable();
}

void TVLanPortInfomationForm::tableRead() {
    if (!reselect_.isEmpty()) {
        ui->ED_Pvid->clear();
        for (int row = 0; row < view->RowCount(); ++row)
            if (view->Text(row, 0) == reselect_) {
                view->SelectRow(row);
                break;
            }
        reselect_.clear();
    }
    updateButtons();
}
