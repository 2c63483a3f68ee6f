/*
 * Polls a detail list for the row chosen in a master table: rowClicked rebuilds the list for that
 * row's instance and reads it, then the timer repeats the read at the interval the combo box
 * chooses, and a read that finds nothing is reported in the memo and clears the controls.
 */
#include "dialogs/pattern/master_detail.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "dialogs/pattern/dedicated_dialog.h"

namespace qsx::dialogs {

namespace {

struct Interval {
    const char* text;
    int ms;
};
constexpr Interval kIntervals[] = {{"none", 0},    {"2s", 2000},   {"5s", 5000},
                                   {"10s", 10000}, {"30s", 30000}, {"1m", 60000}};
constexpr char kFirstInterval[] = "5s";
constexpr char kNothingRead[] = "Get data not completed!";

// A read that brought no row, or only values the agent does not have.
bool nothingRead(const NxSNMPRequest2Edits& detail) {
    if (detail.TableView)
        return detail.TableView->RowCount() == 0;
    const NxSNMPVarList& list = detail.Request.varList;
    // No value shown counts as nothing read; otherwise one readable item with a real value is
    // enough.
    if (detail.ShownCount == 0)
        return true;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsReadable(i) && list.Item(i).value != "(NULL)" &&
            list.Item(i).value != "(NOTDONE)")
            return false;
    return true;
}

}  // namespace

DetailPoller::DetailPoller(DedicatedDialog& dialog, NxSNMPRequest2Edits& detail,
                           const VarTable& columns, QComboBox& interval, QPlainTextEdit* memo)
    : QObject(&dialog),
      dialog_(dialog),
      detail_(detail),
      columns_(columns),
      interval_(&interval),
      memo_(memo) {
    detail_.Asynchronous = NxCycleMode::Synchronous;
    interval.clear();
    for (const auto& i : kIntervals)
        interval.addItem(i.text);
    // No interval is chosen until a row is clicked, so the timer stays stopped.
    interval.setCurrentIndex(-1);
    connect(&interval, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        const int ms = IntervalOf(text);
        // Zero covers "none" and any text not in the table, and both stop the timer.
        if (ms <= 0) {
            timer.stop();
            return;
        }
        timer.start(ms);
    });
    connect(&timer, &QTimer::timeout, this, &DetailPoller::poll);
}

int DetailPoller::IntervalOf(const QString& text) {
    for (const auto& i : kIntervals)
        if (text == i.text)
            return i.ms;
    return 0;
}

void DetailPoller::rowClicked(const std::string& caption) {
    detail_.Request.varList = NxSNMPVarList(columns_.rows, columns_.itemType, columns_.keyCount);
    detail_.Request.varList.AppendInstance(caption);
    rowChosen_ = true;
    readDetail();
    if (interval_)
        interval_->setCurrentText(kFirstInterval);
    // Started here as well, since the combo box may be gone; when it is there, setting its text
    // has already started the timer, and this restarts it at the same 5000 ms.
    timer.start(IntervalOf(kFirstInterval));
}

void DetailPoller::poll() {
    if (rowChosen_ && !detail_.Busy)
        readDetail();
}

void DetailPoller::readDetail() {
    // Old rows go first so that a failed read does not leave the previous row's detail in view.
    if (detail_.TableView)
        detail_.TableView->ClearRows();
    dialog_.read(&detail_);
    if (!nothingRead(detail_))
        return;
    if (memo_)
        memo_->appendPlainText(kNothingRead);
    detail_.ClearControls();
}

}  // namespace qsx::dialogs
