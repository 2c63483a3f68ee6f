/*
 * Edits named weekly time ranges in the controls under the list. Each column is bound to its
 * control when the dialog is built. After a table read, the weekday boxes become usable. Before
 * the base class validates an add or set, this form checks the name, weekdays and daily times
 * itself.
 */
#include "dialogs/time/time_range_form.h"

#include <QLabel>
#include <algorithm>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/time/time_variables.h"
#include "ui_time_range_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::timemgmt;

TTimeRangeForm::TTimeRangeForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TTimeRangeForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    weekdays = {ui->chkMonday, ui->chkTuesday,  ui->chkWednesday, ui->chkThursday,
                ui->chkFriday, ui->chkSaturday, ui->chkSunday};
    setupTable(ui->ListView1, TimeRanges, ui->ST_Count);
    table->BindFormatted(kRangeName, "%s", {ui->edtName});
    // The eight boxes follow the order of the eight bits in kWeekdayBits: Monday to Sunday, then
    // None last.
    std::vector<QCheckBox*> boxes = weekdays;
    boxes.push_back(ui->chkNone);
    table->BindCheckBoxes(kRangeDays, kWeekdayBits, boxes);
    table->BindFormatted(kRangeStart, "%s", {ui->edtStart});
    table->BindFormatted(kRangeEnd, "%s", {ui->edtEnd});
    table->BindComboBox(kRangeStatus, ui->cbxStatus);
    form.keyEdits = {ui->edtName};
    form.status = ui->cbxStatus;
    form.statusList = &qsx::catalog::RS;
    resetForm();
    readTable();
}

TTimeRangeForm::~TTimeRangeForm() = default;

// The weekdays can be chosen once the switch has said what it holds.
void TTimeRangeForm::tableRead() {
    for (QCheckBox* box : weekdays)
        box->setEnabled(true);
    InlineTableDialog::tableRead();
}

// A listed range keeps its status; a new one is created.
void TTimeRangeForm::dialogButtons() {
    ui->cbxStatus->setEnabled(selectedRow() < 0);
}

bool TTimeRangeForm::validate(Action action) {
    if (action == Action::Add) {
        // Without a name the row would be written to an instance of no range.
        if (ui->edtName->text().isEmpty())
            return refuse("Time Range Name must be set.", ui->edtName);
        // On add, SelectCreate sets the status from RS before the base validation runs, whatever
        // the status control showed.
        SelectCreate(qsx::catalog::RS, *ui->cbxStatus);
    }
    // Only Monday to Sunday count, so a range with just None ticked is refused, and the focus goes
    // to Monday.
    if (std::none_of(weekdays.begin(), weekdays.end(),
                     [](const QCheckBox* box) { return box->isChecked(); }))
        return refuse("Please select the weekdays", weekdays.front());
    // Start and end are only checked for being filled; they are not compared with each other.
    if (ui->edtStart->text().isEmpty())
        return refuse("Please select the daily start time", ui->edtStart);
    if (ui->edtEnd->text().isEmpty())
        return refuse("Please select the daily end time", ui->edtEnd);
    // Reached only when every local check above has passed.
    return InlineTableDialog::validate(action);
}
