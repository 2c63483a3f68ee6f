/*
 * Shows the change journal's records for the session's device in a list. Reload reads the whole
 * journal and keeps the records whose agent and port match the session's device, and also, when
 * the check box is on, only those journaled in this run. It walks the journal from the end, so the
 * last entry becomes row 0, and rowOf builds each row. records_ and the rows share one index, so
 * RecordOf maps a selected row back to its record. UndoSelected asks the user, passes a copy of
 * the record to snmp::UndoChange, reports the result and reloads. Bringing the window to the front
 * reloads it as well.
 */
#include "shell/changes_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "snmp/change_journal.h"
#include "snmp/errors.h"
#include "snmp/settings.h"
#include "snmp/undo.h"

namespace qsx::shell {

namespace {

// These index the string lists rowOf returns and the columns the constructor adds, in the same
// order; IdColumn is the zero-width Record column, which holds the record id.
enum Column {
    TimeColumn,
    WindowColumn,
    LabelColumn,
    KeysColumn,
    ValuesColumn,
    OutcomeColumn,
    IdColumn
};

constexpr char kArrow[] = " \u2192 ";

// "2024-05-01T22:14:03+02:00" as "2024-05-01 22:14:03".
std::string shownTime(const std::string& iso) {
    // Keeps at most the first 19 characters, date and time to the second, so any fraction and zone
    // are dropped; a shorter string is kept whole.
    std::string t = iso.substr(0, std::min<size_t>(iso.size(), 19));
    // Only a 'T' at index 10 is replaced, so a string without that separator comes back unchanged
    // apart from the cut.
    if (t.size() > 10 && t[10] == 'T')
        t[10] = ' ';
    return t;
}

std::string nameOf(const snmp::WrittenValue& v) {
    // A value written without a label is named by its OID.
    return v.label.empty() ? v.oid : v.label;
}

// The texts of the values, once each, in their order.
template <typename Text>
std::string joined(const snmp::ChangeRecord& r, const char* separator, Text text) {
    std::vector<std::string> seen;
    std::string out;
    for (const snmp::WrittenValue& v : r.values) {
        const std::string t = text(v);
        // Empty texts are skipped and repeats are dropped, so values giving "A", "B", "A" join as
        // "A, B".
        if (t.empty() || std::find(seen.begin(), seen.end(), t) != seen.end())
            continue;
        seen.push_back(t);
        // The separator goes between texts only, never before the first one.
        out += (out.empty() ? "" : separator) + t;
    }
    return out;
}

// What the switch was left holding: what was read back, else what was sent.
const snmp::HeldValue& leftBy(const snmp::WrittenValue& v) {
    // When nothing was read back after the write, the sent value stands for what the switch holds.
    return v.after.state == snmp::HeldValue::Unread ? v.sent : v.after;
}

// Outcome names are joined without repeats, so three values that all got the same outcome show it
// once. The error, the time-out prefix and the undo note are then applied in that order.
std::string outcomeOf(const snmp::ChangeRecord& r, const std::vector<snmp::ChangeRecord>& all) {
    std::string out = joined(r, ", ", [](const snmp::WrittenValue& v) {
        return std::string(snmp::OutcomeName(v.outcome));
    });
    if (!r.error.empty())
        out += ": " + r.error;
    // The prefix goes in front of everything built so far, the error text included.
    if (!r.resolves.empty())
        out = "after a time-out: " + out;
    if (!r.undoes.empty()) {
        // The undone record is looked up in the full journal, other devices included, not only in
        // the shown rows; if the journal no longer holds it, the raw id is shown instead.
        auto undone = std::find_if(all.begin(), all.end(),
                                   [&](const snmp::ChangeRecord& o) { return o.id == r.undoes; });
        out += "; undoes " + (undone != all.end() ? shownTime(undone->time) : r.undoes);
    }
    return out;
}

// Labels and keys are joined without repeats, but the Before → After column lists one pair for
// each value, in order, so identical pairs all appear.
QStringList rowOf(const snmp::ChangeRecord& r, const std::vector<snmp::ChangeRecord>& all) {
    using binding::QStringOf;
    const std::string labels = joined(r, ", ", nameOf);
    const std::string keys = joined(r, "; ", [](const snmp::WrittenValue& v) { return v.keys; });
    QString values;
    for (const snmp::WrittenValue& v : r.values)
        values += (values.isEmpty() ? QString() : QStringLiteral("; ")) +
                  QStringOf(v.before.Text()) + QString::fromUtf8(kArrow) +
                  QStringOf(leftBy(v).Text());
    return {QStringOf(shownTime(r.time)),
            QStringOf(r.window),
            QStringOf(labels),
            QStringOf(keys),
            values,
            QStringOf(outcomeOf(r, all)),
            QStringOf(r.id)};
}

}  // namespace

// The title takes the device address from the application state once, here; the same title is
// later passed to UndoChange as the name of the window that writes.
ChangesWindow::ChangesWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("ChangesWindow"));
    setWindowTitle(QStringLiteral("Changes: ") +
                   binding::QStringOf(generic::AppState().deviceAddress));

    lvChanges = new binding::ListView(this);
    lvChanges->setObjectName(QStringLiteral("lvChanges"));
    lvChanges->SetReportStyle();
    // The columns widen to the records; the record's id tells rows apart, unseen.
    for (const char* caption :
         {"Time", "Window", "Label", "Keys", "Before \u2192 After", "Outcome"})
        lvChanges->AddColumn(QString::fromUtf8(caption), -1);
    lvChanges->AddColumn(QStringLiteral("Record"), 0);
    lvChanges->SetKeyColumns({IdColumn});
    // Every selection change rechecks whether Undo can be pressed.
    lvChanges->SetSelectItemHandler([this](binding::ListView*, int, bool) { updateButtons(); });
    // A double-click goes through the same confirmation as the Undo button.
    connect(lvChanges, &QAbstractItemView::doubleClicked, this, [this] { UndoSelected(); });

    chkThisSession = new QCheckBox(QStringLiteral("&This session only"), this);
    chkThisSession->setObjectName(QStringLiteral("chkThisSession"));
    // Toggling the filter reads the journal again rather than filtering the rows already shown.
    connect(chkThisSession, &QCheckBox::toggled, this, &ChangesWindow::Reload);
    btnUndo = new QPushButton(QStringLiteral("&Undo"), this);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    connect(btnUndo, &QPushButton::clicked, this, &ChangesWindow::UndoSelected);
    btnRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setShortcut(QKeySequence::Refresh);
    connect(btnRefresh, &QPushButton::clicked, this, &ChangesWindow::Reload);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkThisSession);
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(btnUndo);
    buttons->addWidget(btnRefresh);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvChanges, 1);
    layout->addLayout(buttons);
    setTabOrder(lvChanges, chkThisSession);
    setTabOrder(chkThisSession, btnUndo);
    setTabOrder(btnUndo, btnRefresh);
    setTabOrder(btnRefresh, btnClose);

    // The list must be filled before the widths below are capped and summed, because the columns
    // widen to fit the loaded records.
    Reload();
    // Long captions and values are cut short at first, so that the outcome shows beside them;
    // the user may widen them, and Copy and CSV give them whole.
    const struct {
        Column column;
        int most;
    } caps[] = {{WindowColumn, 200}, {LabelColumn, 160}, {ValuesColumn, 240}};
    // A cap only narrows a column that is wider than its limit; narrower columns keep their width.
    for (const auto& cap : caps)
        if (lvChanges->columnWidth(cap.column) > generic::Scaled(cap.most))
            lvChanges->setColumnWidth(cap.column, generic::Scaled(cap.most));
    // As wide as the columns, within the screen.
    int width = lvChanges->frameWidth() * 2 + layout->contentsMargins().left() +
                layout->contentsMargins().right();
    // Only shown columns count, so the zero-width id column adds nothing.
    for (int c = 0; c < lvChanges->ColumnCount(); ++c)
        if (lvChanges->IsColumnShown(c))
            width += lvChanges->columnWidth(c);
    // Without a screen, the upper bound falls back to the columns' own width.
    const int screenWidth = screen() ? screen()->availableGeometry().width() * 9 / 10 : width;
    // At unit scale, columns summing to 1200 on a screen 1000 wide give 900, and a sum of 500 is
    // raised to 760; the max keeps the upper bound at or above the lower bound, as std::clamp
    // requires.
    resize(std::clamp(width, generic::Scaled(760), std::max(screenWidth, generic::Scaled(760))),
           generic::Scaled(340));
}

// The selected record's id is taken before the rows are cleared, so the selection is restored by
// id and not by row, since row positions shift when new records arrive at the top.
void ChangesWindow::Reload() {
    const int selected = lvChanges->SelectedRow();
    const QString keep = selected >= 0 ? lvChanges->Text(selected, IdColumn) : QString();
    records_.clear();
    // An empty path means no journal is kept; the list then stays empty and the status label says
    // so.
    const std::string& path = snmp::ChangeJournalPath();
    std::vector<snmp::ChangeRecord> all;
    if (!path.empty())
        all = snmp::ReadChangeJournal(path);
    const bool thisSession = chkThisSession->isChecked();
    for (auto r = all.rbegin(); r != all.rend(); ++r) {
        // Address and port must both match, so a record for the same address on another port is
        // left out.
        if (r->agent != SessionDevice.address || r->port != SessionDevice.port)
            continue;
        if (thisSession && !snmp::JournaledHere(r->id))
            continue;
        records_.push_back(*r);
    }
    // The rows are rebuilt from records_ in the same order, which keeps row k paired with
    // records_[k] for RecordOf.
    lvChanges->ClearRows();
    for (const snmp::ChangeRecord& r : records_)
        lvChanges->AddRow(rowOf(r, all));
    lvChanges->ShowAddedRows();
    // If the kept record is no longer listed, nothing is selected and Undo ends up disabled.
    for (int row = 0; !keep.isEmpty() && row < lvChanges->RowCount(); ++row)
        if (lvChanges->Text(row, IdColumn) == keep)
            lvChanges->SelectRow(row);
    // The status is only set here when no journal is kept; otherwise the last report, such as an
    // undo result, stays in the label.
    if (path.empty())
        lblStatus->setText(QStringLiteral("No change journal is kept."));
    updateButtons();
}

const snmp::ChangeRecord* ChangesWindow::RecordOf(int row) const {
    // A negative row, such as the one reported when nothing is selected, and any row past the end
    // both give null.
    return row >= 0 && static_cast<size_t>(row) < records_.size()
               ? &records_[static_cast<size_t>(row)]
               : nullptr;
}

void ChangesWindow::UndoSelected() {
    const snmp::ChangeRecord* selected = RecordOf(lvChanges->SelectedRow());
    if (!selected)
        return;
    // The record is copied because the modal prompt below can reactivate this window, and the
    // Reload that follows replaces records_ and leaves the pointer dangling.
    const snmp::ChangeRecord record = *selected;
    std::string question = "Undo the change made";
    if (!record.window.empty())
        question += " from \"" + record.window + "\"";
    question += " at " + shownTime(record.time) + "? It writes back:\n";
    // Each line shows the value as it is now, then the value the undo writes back, which is the
    // value held before the change.
    for (const snmp::WrittenValue& v : record.values)
        question += "\n" + nameOf(v) + (v.keys.empty() ? "" : " (" + v.keys + ")") + ": " +
                    leftBy(v).Text() + kArrow + v.before.Text();
    // No is preset, so pressing Enter at the prompt does not write anything.
    if (!platform::Prompts::current().confirm("Undo Change", question, this,
                                              platform::DefaultAnswer::No))
        return;
    try {
        const snmp::UndoResult result = snmp::UndoChange(record, windowTitle().toStdString());
        // There are three outcomes: done, refused with a reason, or an exception; each one is
        // reported to the status label and to the report hook.
        if (result.done)
            report("The change made at " + shownTime(record.time) + " was undone", false);
        else
            report("Undo refused: " + result.refusal, true);
    } catch (const std::exception& e) {
        report(std::string("Undo failed: ") + e.what(), true);
    }
    // Reloading after any outcome lists the undo's own journal record, if it wrote one.
    Reload();
}

void ChangesWindow::report(const std::string& text, bool failure) {
    // The text always reaches the status label; it reaches the application's report hook only when
    // a hook is set.
    lblStatus->setText(QString::fromUtf8(text.c_str()));
    if (const auto& r = generic::AppState().report)
        r(text, failure ? generic::ReportLevel::Failure : generic::ReportLevel::Ok);
}

void ChangesWindow::updateButtons() {
    // The button only needs a selection; whether the record can still be undone is left to
    // UndoChange, which may refuse.
    btnUndo->setEnabled(lvChanges->SelectedRow() >= 0);
}

// The journal grows while the window waits behind the dialogs that write.
void ChangesWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange fires both when the window gains focus and when it loses it; isActiveWindow
    // limits the reload to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Reload();
}

}  // namespace qsx::shell
