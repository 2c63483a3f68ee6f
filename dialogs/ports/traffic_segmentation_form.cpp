/*
 * Shows the traffic segmentation table and writes the forward ports of one selected port.
 * Selecting a row shows its port read-only, together with its forward ports, and leaving the
 * selection clears both. Refresh and Set first make sure no walk is still running, stopping it and
 * waiting if needed. Stop sets ready and clears the table request's alive flag.
 */
#include "dialogs/ports/traffic_segmentation_form.h"

#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_traffic_segmentation_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

constexpr char kNotComplete[] = "Refresh not complete";

}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TTrafficSegmentationForm>()) {
    ui->setupUi(this);
    setupTable(ui->ListView1, TrafficSegmentation, ui->ST_Count);
    table->BindControl(kSegmentPort, ui->ST_Port);
    addPortSelector(ui->ForwardHost, table, kSegmentForward);
    // The unit is shown beside the port: port 1 of unit 2 is not port 1 of unit 1.
    port_ = PortEdits(ui->ED_Unit, ui->ED_Port);
    port_.readOnly();
    connect(ui->btnStop, &QPushButton::clicked, this, [this] { handle([this] { onStop(); }); });
    readTable();
}

TTrafficSegmentationForm::~TTrafficSegmentationForm() = default;

void TTrafficSegmentationForm::dialogButtons() {
    ui->btnSet->setEnabled(selectedRow() >= 0);
}

void TTrafficSegmentationForm::clearPort() {
    port_.clear();
    table->ClearControls({kSegmentForward});
}

void TTrafficSegmentationForm::rowSelected(int row) {
    // Column 0 holds the port that the unit and port edits show.
    port_.show(view->Text(row, 0));
    TableDialog::rowSelected(row);
}

void TTrafficSegmentationForm::selectionLeft() {
    clearPort();
    TableDialog::selectionLeft();
}

bool TTrafficSegmentationForm::walkEnded() {
    // An idle table counts as ended; otherwise the result of stopping the walk and waiting
    // decides.
    return !tableBusy() || stopWalkAndWait();
}

void TTrafficSegmentationForm::onRefresh() {
    if (!ready || !walkEnded()) {
        warn(kNotComplete);
        return;
    }
    clearSelection();
    clearPort();
    readTable();
}

void TTrafficSegmentationForm::onSet() {
    if (!ready || !walkEnded()) {
        warn(kNotComplete);
        return;
    }
    if (selectedRow() < 0)
        return;
    // Selection and port are cleared whether or not the write went through, but only a successful
    // write reads the table again.
    const bool written = write(table);
    clearSelection();
    clearPort();
    if (written)
        readTable();
}

void TTrafficSegmentationForm::onStop() {
    // Refresh and Set both require ready, so Stop lets them run again.
    ready = true;
    table->Request.alive = false;
}
