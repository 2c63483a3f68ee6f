/*
 * Keeps OSPF host entries, each keyed by IP address and TOS, with a metric and an area ID.
 * THostTableForm lists OspfHosts and reuses one THostTableEditForm for add and edit. In that
 * editor, an include box beside the metric and the area ID decides whether the field is sent.
 * validate checks a field only when its box is ticked, and leaveOut drops each unticked field from
 * the write. Every time the editor opens, both boxes are ticked again.
 */
#include "dialogs/l3/host_table_form.h"

#include <QCheckBox>
#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "ui_host_table_edit_form.h"
#include "ui_host_table_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

THostTableEditForm::THostTableEditForm(THostTableForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::THostTableEditForm>()) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kHostAddress, "%s{l16}", {ui->ED_IPAddress});
    row->BindFormatted(kHostTos, "%u", {ui->ED_Tos});
    row->BindFormatted(kHostMetric, "%i{n1x65535l5}", {ui->ED_Metric});
    row->BindFormatted(kHostArea, "%s{l16}", {ui->ED_AreaID});
    row->BindComboBox(kHostStatus, ui->CB_Status);
    keyEdits = {ui->ED_IPAddress, ui->ED_Tos};
    // These are the fields governed by CK_Metric and CK_AreaID.
    valueEdits = {ui->ED_Metric, ui->ED_AreaID};
    statusCombo = ui->CB_Status;
    statusList = &RowStatusShort;
    closeOnFailure = true;
    // Each button's work goes through handle, the same wrapper the other forms use for button
    // actions.
    connect(ui->btnCheckAll, &QPushButton::clicked, this,
            [this] { handle([this] { includeAll(true); }); });
    connect(ui->btnClear, &QPushButton::clicked, this,
            [this] { handle([this] { includeAll(false); }); });
}

THostTableEditForm::~THostTableEditForm() = default;

QComboBox* THostTableEditForm::statusBox() const {
    return ui->CB_Status;
}

void THostTableEditForm::includeAll(bool include) {
    ui->CK_Metric->setChecked(include);
    ui->CK_AreaID->setChecked(include);
}

// Every field starts included: a write takes what the sub-dialog shows.
void THostTableEditForm::showEvent(QShowEvent* event) {
    EditSubDialog::showEvent(event);
    // Runs after the base showEvent, so the ticks are reset on every opening, whatever the last
    // use left.
    includeAll(true);
    (mode == Add ? ui->ED_IPAddress : ui->ED_Metric)->setFocus();
}

bool THostTableEditForm::validate() {
    const std::string address = ui->ED_IPAddress->text().toStdString();
    if (address.empty())
        return refuse("IP Address can't be empty", ui->ED_IPAddress);
    // Both checks run in this order, and the first fault found is the one reported.
    for (CheckResult fault : {CheckHostAddress(address), CheckDottedIpv4(address)})
        if (fault)
            return refuse(fault, ui->ED_IPAddress);
    // An unticked metric may stay empty, because leaveOut then keeps it out of the write.
    if (ui->CK_Metric->isChecked() && ui->ED_Metric->text().isEmpty())
        return refuse(mode == Edit ? "you have choosed the Metric, it can't be empty"
                                   : "you have choosed the Metric,it can't be empty",
                      ui->ED_Metric);
    // An area ID that is ticked must be non-empty and dotted IPv4. An unticked one is not checked
    // at all.
    if (ui->CK_AreaID->isChecked()) {
        const std::string area = ui->ED_AreaID->text().toStdString();
        if (area.empty())
            return refuse("you have choosed the AreaID,it can't be empty", ui->ED_AreaID);
        if (CheckResult fault = CheckDottedIpv4(area))
            return refuse(fault, ui->ED_AreaID);
    }
    return true;
}

// Each unticked field is excluded, so the write leaves the switch's stored value for it unchanged.
void THostTableEditForm::leaveOut(AccessGuard& access) {
    if (!ui->CK_Metric->isChecked())
        access.Exclude(kHostMetric);
    if (!ui->CK_AreaID->isChecked())
        access.Exclude(kHostArea);
}

THostTableForm::THostTableForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::THostTableForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, OspfHosts);
    editor = new THostTableEditForm(this);
    readTable();
}

THostTableForm::~THostTableForm() = default;

void THostTableForm::onAdd() {
    // Unlike the other forms here, the editor opens without a device caption.
    addInSubDialog(*editor);
}

void THostTableForm::onEdit() {
    editInSubDialog(*editor);
}

void THostTableForm::onDelete() {
    // The delete writes its status through the editor's status combo, using the same
    // RowStatusShort list the editor binds.
    removeSelected({editor->statusBox(), &RowStatusShort, {}});
}
