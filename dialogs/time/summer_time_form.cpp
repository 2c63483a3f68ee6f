/*
 * Builds the summer time dialog on a generic SNMP editor panel and replaces four start and end
 * rows with rows of controls, one per field. Each control is bound to an offset within its row's
 * variable. The status choice decides whether the repeating pair or the annual pair applies. The
 * other pair is disabled and unticked. Reads and writes go in two steps: first the status, then
 * the offset and the rows it makes apply, because what applies depends on the status.
 */
#include "dialogs/time/summer_time_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/request2edits.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "generic/snmp_editor_panel.h"
#include "platform/prompts.h"
#include "snmp/var_list.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::timemgmt;
using qsx::generic::Scaled;

namespace {

constexpr int kValueWidth = 240;
constexpr int kEditInset = 4;  // edits stand this much narrower, shifted right
constexpr char kTimeError[] = "Time error.";
constexpr char kSameMonths[] = "From month and To month should not be the same.";

// readInTwoSteps leaves out any of these four that the status does not make apply.
const std::vector<int> kFieldItems = {kRepeatStart, kRepeatEnd, kAnnualStart, kAnnualEnd};

// Controls are named by field and row: "cbxMonthRepeatStart", "edtDayAnnualEnd".
QString rowName(int item) {
    static const char* const rows[] = {"RepeatStart", "RepeatEnd", "AnnualStart", "AnnualEnd"};
    // The item must be one of the four rows, numbered in a row from kRepeatStart; for example,
    // kAnnualEnd gives index 3.
    return rows[item - kRepeatStart];
}

QString controlName(ValueField::Role role, int item) {
    static const char* const fields[] = {"cbxWeek", "cbxWeekday", "cbxMonth",
                                         "edtDay",  "edtHour",    "edtMinute"};
    // The role's value indexes this array, so the order of ValueField::Role must match it.
    return fields[role] + rowName(item);
}

bool isAnnual(int item) {
    return item == kAnnualStart || item == kAnnualEnd;
}

// The edit's number, or -1 when it holds none.
int numberIn(const QLineEdit* edit) {
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? n : -1;
}

// February always counts 28 days, so an annual day 29 in month 2 is refused.
int daysIn(int month) {
    switch (month) {
        case 2:
            return 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

}  // namespace

TSummerTimeForm::TSummerTimeForm(QWidget* parent) : ScalarDialog(parent) {
    setObjectName("TSummerTimeForm");
    setWindowTitle("Summer Time");
    // readInTwoSteps and onSet use the result of one request before they set up the next.
    setupGroup(SummerTime, NxCycleMode::Synchronous);
    panel_ = new qsx::generic::TSNMPEditorPanel(group, this);
    editor_ = panel_->Editor();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
    setMessageTarget(panel_->MsgPanel()->Memo);
    failureStyle = FailureStyle::Report;

    panel_->SetVarFormat(kSummerOffset, "%i{n30x120l3}");
    panel_->SetEditWidth(Scaled(kValueWidth));
    buildFieldRow(kRepeatStart, RepeatingFields);
    buildFieldRow(kRepeatEnd, RepeatingFields);
    buildFieldRow(kAnnualStart, AnnualFields);
    buildFieldRow(kAnnualEnd, AnnualFields);
    // Each time the editor is resized, the field rows are moved back over their hidden edits.
    connect(editor_, &qsx::generic::TContentPanel::Resized, this, &TSummerTimeForm::placeFieldRows);
    // The dialog reads and writes in two steps: the panel's own Refresh, Set and Close give way
    // to the dialog's.
    qsx::generic::TCtrlBtnPanel* buttons = panel_->CtrlBtn();
    for (QPushButton* b : {buttons->btnRefresh, buttons->btnSet, buttons->btnClose})
        disconnect(b, &QPushButton::clicked, panel_, nullptr);

    QComboBox* status = editor_->Choice(kSummerStatus);
    // Repeating is shown until the first read answers.
    status->setCurrentText(kRepeating);
    connect(status, &QComboBox::currentTextChanged, this, [this] { applyRowStates(); });
    // The row states are applied once now and again at every change of status.
    applyRowStates();
    resize(panel_->PanelSize());
    readInTwoSteps();
}

TSummerTimeForm::~TSummerTimeForm() = default;

// The row's edit gives way to a panel of the same place with one control per field; the
// controls share the width, edits a little narrower, and a bold ":" stands between hour and
// minute.
void TSummerTimeForm::buildFieldRow(int item, const std::vector<ValueField>& fields) {
    QLineEdit* edit = editor_->Edit(item);
    // The edit no longer carries the value; the controls made below bind the row's variable field
    // by field, each at its offset.
    group->Unbind(item);
    edit->hide();
    FieldRow row;
    row.panel = new QWidget(editor_->Box());
    row.panel->setObjectName("pnl" + rowName(item));
    // For example, an edit 240 wide split into six fields gives 40 per field.
    const int width = edit->width() / static_cast<int>(fields.size());
    const int height = edit->height();
    const int inset = Scaled(kEditInset);
    QWidget* previous =
        fieldRows_.empty() ? static_cast<QWidget*>(editor_->Edit(kSummerOffset)) : lastField_;
    for (size_t k = 0; k < fields.size(); ++k) {
        const ValueField& f = fields[k];
        const int left = static_cast<int>(k) * width;
        QWidget* control = nullptr;
        if (f.options) {
            auto* combo = new QComboBox(row.panel);
            group->BindComboBox(item, f.offset, f.syntax, f.options, combo);
            combo->setGeometry(left, 0, width, height);
            row.choices[f.role] = combo;
            control = combo;
        } else {
            auto* number = new QLineEdit(row.panel);
            group->BindFormatted(item, f.offset, f.syntax, nullptr, "%i", {number});
            number->setPlaceholderText(f.hint);
            number->setToolTip(f.hint);
            // For example, the third field of 40 starts at 84 with width 36.
            number->setGeometry(left + inset, 0, width - inset, height);
            row.edits[f.role] = number;
            control = number;
            if (f.role == ValueField::Minute) {
                auto* colon = new QLabel(":", row.panel);
                QFont bold = colon->font();
                bold.setBold(true);
                colon->setFont(bold);
                colon->setAlignment(Qt::AlignCenter);
                // The colon fills the gap left of the minute edit, after the hour edit's field.
                colon->setGeometry(left, 0, inset, height);
            }
        }
        control->setObjectName(controlName(f.role, item));
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    lastField_ = previous;
    fieldRows_[item] = row;
    // All rows built so far are placed over their hidden edits.
    placeFieldRows();
    row.panel->show();
}

void TSummerTimeForm::placeFieldRows() {
    for (auto& [item, row] : fieldRows_)
        row.panel->setGeometry(editor_->Edit(item)->geometry());
}

std::vector<int> TSummerTimeForm::rowsOfStatus() const {
    const QString status = editor_->Choice(kSummerStatus)->currentText();
    if (status == kRepeating)
        return {kRepeatStart, kRepeatEnd};
    if (status == kAnnual)
        return {kAnnualStart, kAnnualEnd};
    // Any other status text makes no row apply, and all four are disabled.
    return {};
}

void TSummerTimeForm::applyRowStates() {
    const std::vector<int> applying = rowsOfStatus();
    bool changed = false;
    for (auto& [item, row] : fieldRows_) {
        const bool applies = std::find(applying.begin(), applying.end(), item) != applying.end();
        row.panel->setEnabled(applies);
        editor_->RowAt(item).label->setEnabled(applies);
        QCheckBox* box = editor_->RowAt(item).check;
        box->setEnabled(applies);
        // A row that stops applying also loses its tick, so it is not written. StateChanged is
        // emitted once, only if some tick was cleared.
        if (!applies && box->isChecked()) {
            box->setChecked(false);
            changed = true;
        }
        row.applies = applies;
    }
    if (changed)
        emit editor_->StateChanged();
}

bool TSummerTimeForm::ticked(int item) const {
    return editor_->RowAt(item).check->isChecked();
}

// A start or end row: every field given, a real time, and a day the month has.
bool TSummerTimeForm::checkRow(int item, bool annual) {
    const FieldRow& row = fieldRows_.at(item);
    for (const auto& [role, combo] : row.choices)
        if (combo->currentIndex() < 0)
            return refuse(kTimeError, combo);
    for (const auto& [role, edit] : row.edits)
        if (edit->text().trimmed().isEmpty())
            return refuse(kTimeError, edit);
    if (annual) {
        QLineEdit* day = row.edits.at(ValueField::Day);
        // The month is the choice's position plus one. For example, position 3 gives month 4 with
        // 30 days, so day 31 is refused.
        const int month = row.choices.at(ValueField::Month)->currentIndex() + 1;
        const int d = numberIn(day);
        if (d < 1 || d > daysIn(month))
            return refuse(kTimeError, day);
    }
    QLineEdit* hour = row.edits.at(ValueField::Hour);
    QLineEdit* minute = row.edits.at(ValueField::Minute);
    // Text that is no number gives -1 and is refused, like 24 or 60.
    if (numberIn(hour) < 0 || numberIn(hour) > 23)
        return refuse(kTimeError, hour);
    if (numberIn(minute) < 0 || numberIn(minute) > 59)
        return refuse(kTimeError, minute);
    return true;
}

bool TSummerTimeForm::validate() {
    QComboBox* status = editor_->Choice(kSummerStatus);
    // Items that are not ticked are not checked.
    if (ticked(kSummerStatus) && status->currentIndex() < 0)
        return refuse("Please choose Summer Time Status.", status);
    QLineEdit* offset = editor_->Edit(kSummerOffset);
    if (ticked(kSummerOffset) && !offset->text().trimmed().isEmpty()) {
        const int minutes = numberIn(offset);
        // For example, 90 passes while 45 and 150 are refused. An empty offset passes this check.
        if (minutes < 30 || minutes > 120 || minutes % 30 != 0)
            return refuse("Summer Time Offset must chosed from {30, 60, 90, 120}.", offset);
    }
    const std::vector<int> rows = rowsOfStatus();
    if (rows.empty())
        return true;
    // Both rows of a status are of the same kind, so the first one decides.
    const bool annual = isAnnual(rows.front());
    for (int item : rows)
        if (ticked(item) && !checkRow(item, annual))
            return false;
    // When rowsOfStatus returns any rows it returns two, so both indexes exist here.
    QComboBox* from = fieldRows_.at(rows[0]).choices.at(ValueField::Month);
    QComboBox* to = fieldRows_.at(rows[1]).choices.at(ValueField::Month);
    if (ticked(rows[0]) && ticked(rows[1]) && from->currentIndex() == to->currentIndex())
        return refuse(kSameMonths, to);
    return true;
}

// The status alone first, then the offset and the rows it makes apply.
void TSummerTimeForm::readInTwoSteps() {
    NxSNMPVarList& list = group->Request.varList;
    {
        // The first guard lives only in this block, so the second read starts from a new guard.
        AccessGuard access(list);
        for (int item = 0; item < list.Count(); ++item)
            if (item != kSummerStatus)
                access.Exclude(item);
        // After a failed first read there is no second read, and the row states stay as they were.
        if (!read(group))
            return;
    }
    // The status just read decides which rows the second read takes.
    applyRowStates();
    AccessGuard access(list);
    access.Exclude(kSummerStatus);
    const std::vector<int> rows = rowsOfStatus();
    // The offset stays in; only the rows the status does not make apply are excluded.
    for (int item : kFieldItems)
        if (std::find(rows.begin(), rows.end(), item) == rows.end())
            access.Exclude(item);
    read(group);
}

void TSummerTimeForm::onRefresh() {
    readInTwoSteps();
}

// One write of the panel: the ticked rows among the items. Nothing goes out when none is
// ticked.
TSummerTimeForm::Step TSummerTimeForm::writeStep(const std::vector<int>& items) {
    // NothingTicked lets onSet tell a step with nothing to write from a failed one.
    if (std::none_of(items.begin(), items.end(), [this](int item) { return ticked(item); }))
        return Step::NothingTicked;
    NxSNMPVarList& list = group->Request.varList;
    AccessGuard access(list);
    // Every item outside this step is excluded for this write only.
    for (int item = 0; item < list.Count(); ++item)
        if (std::find(items.begin(), items.end(), item) == items.end())
            access.Exclude(item);
    return editor_->WriteChecked() ? Step::Written : Step::Failed;
}

// The status first, then the offset and the values the status makes apply. A status the
// switch refused stops there; values that did not follow a status written are reported as
// missing, so the user knows the switch holds the new status with its old values.
void TSummerTimeForm::onSet() {
    if (!validate())
        return;
    // A ticked row without its value stops both writes, as the panel says once.
    for (int item = 0; item < group->Request.varList.Count(); ++item)
        if (ticked(item) && group->IsEmpty(item)) {
            warn("Some items are empty!");
            return;
        }
    const Step status = writeStep({kSummerStatus});
    // A status that was not ticked goes on to the rest of the values.
    if (status == Step::Failed)
        return;
    std::vector<int> rest = rowsOfStatus();
    // The offset is written together with the rows the current status makes apply.
    rest.insert(rest.begin(), kSummerOffset);
    // The message comes only when a status went out in this Set. If the status was not ticked, a
    // failed second write gets no message here.
    if (writeStep(rest) == Step::Failed && status == Step::Written)
        showFailure(group, "Summer Time Status was set without its values.");
}
