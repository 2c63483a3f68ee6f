/*
 * Lists each port's GARP timers and binds the selected row's join, leave and leave-all times to
 * edit fields that share one format. The timer edits are cleared when the selection leaves the
 * row.
 */
#include "dialogs/bridge/garp_form.h"

#include "binding/request2edits.h"
#include "dialogs/bridge/bridge_variables.h"
#include "ui_garp_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::bridge;

namespace {

// One format shared by all three timer edits.
constexpr char kCentiseconds[] = "%i{n0x2147483647l10}";

}  // namespace

TGARPForm::TGARPForm(QWidget* parent) : TableDialog(parent), ui(std::make_unique<Ui::TGARPForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, GarpTimes, ui->ST_Count);
    table->BindFormatted(kJoinTime, kCentiseconds, {ui->ED_JoinTime});
    table->BindFormatted(kLeaveTime, kCentiseconds, {ui->ED_LeaveTime});
    table->BindFormatted(kLeaveAllTime, kCentiseconds, {ui->ED_LeaveAllTime});
    readTable();
}

TGARPForm::~TGARPForm() = default;

void TGARPForm::selectionLeft() {
    // Clears the timer edits first, so the values of the row just left do not stay on show.
    table->ClearControls();
    TableDialog::selectionLeft();
}
