/*
 * Builds one row per variable of the binding's list: a check box, a label, and an edit or
 * drop-down bound to that variable. The rows sit in a fixed-size box inside a scroll area. A row's
 * state comes from applyState, and the variable's hidden flag in the list is read by Layout and
 * applyState and set by HideRow and ShowRow. ArrangeCtrlBtn decides whether Set needs a tick, and
 * UpdateButtons then enables Set from the current ticks. WriteChecked prepares the ticked rows
 * together with the table keys, and writes the ticked ones.
 */
#include "generic/edits_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "binding/access_guard.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "snmp/syntax.h"

namespace qsx::generic {

namespace {

// Design pixels, passed through Scaled: check-box width, first row's top, the height below which a
// row is raised to 21, left edge, spacing, the border round the rows and the default value width.
constexpr int kCheckBoxWidth = 20;
constexpr int kFirstTop = 20;
constexpr int kLowestHeight = 20;
constexpr int kRaisedHeight = 21;
constexpr int kLeft = 20;
constexpr int kSpacing = 5;
constexpr int kBorder = 40;
constexpr int kEditWidth = 121;

}  // namespace

TEditsPanel::TEditsPanel(NxSNMPRequest2Edits* binding, QWidget* parent)
    : TContentPanel(parent),
      binding_(binding),
      scroll_(new QScrollArea(this)),
      box_(new QWidget),
      editWidth_(Scaled(kEditWidth)) {
    setObjectName("EditsPanel");
    ReadOnlyBackground = palette().color(QPalette::Button);
    box_->setObjectName("ScrollBox");
    scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes to the rows; the box scrolls to the row that has the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(box_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // Without a binding the panel has no rows, and its buttons cannot be arranged.
    const int count = binding_ ? binding_->Request.varList.Count() : 0;
    for (int i = 0; i < count; ++i) {
        NxSNMPVarList& list = binding_->Request.varList;
        const NxSNMPVariable& v = list.Item(i);
        const bool writable = list.IsEditable(i);
        Row r;
        // A variable with option texts gets a drop-down when writable; every other row, including
        // a read-only one with options, uses an edit.
        r.kind = v.options ? (writable ? rkChoice : rkReadOnlyChoice)
                           : (writable ? rkText : rkReadOnlyText);
        const QString number = QString::number(i);
        r.check = new QCheckBox(box_);
        r.check->setObjectName("chkRow" + number);
        r.check->setProperty("tag", i);
        // The box never takes focus, so Tab moves over the value controls only.
        r.check->setFocusPolicy(Qt::NoFocus);
        connect(r.check, &QCheckBox::clicked, this, &TEditsPanel::StateChanged);
        r.label = new QLabel(binding::QStringOf(v.label), box_);
        r.label->setObjectName("lblRow" + number);
        r.label->setTextFormat(Qt::PlainText);
        r.label->setProperty("tag", i);
        if (r.kind == rkChoice) {
            auto* combo = new QComboBox(box_);
            combo->setObjectName("cbRow" + number);
            combo->setProperty("tag", i);
            binding_->BindComboBox(i, combo);
            // activated and textEdited fire on user action only, so values put in by the binding,
            // SetRowText or ClearRows never tick a row.
            connect(combo, &QComboBox::activated, this, [this, i] { tickChanged(i); });
            r.value = combo;
        } else {
            auto* edit = new QLineEdit(box_);
            edit->setObjectName("edtRow" + number);
            edit->setProperty("tag", i);
            binding_->BindFormatted(i, r.format, {edit});
            connect(edit, &QLineEdit::textEdited, this, [this, i] { tickChanged(i); });
            r.value = edit;
        }
        r.label->setBuddy(r.value);
        rows_.push_back(r);
    }
    ResetRowStates();
    // Beside rows, secrets and formats are applied by the command afterwards, so SetRowBeside
    // needs a later Layout or SetEditWidth to take effect.
    Layout(2);
}

// RowAt, Edit and Choice throw std::out_of_range through checkRow outside 0 to RowCount() − 1;
// Edit gives null for a drop-down row and Choice for an edit row.
const TEditsPanel::Row& TEditsPanel::RowAt(int row) const {
    checkRow(row);
    return rows_[static_cast<size_t>(row)];
}

QLineEdit* TEditsPanel::Edit(int row) const {
    return qobject_cast<QLineEdit*>(RowAt(row).value);
}

QComboBox* TEditsPanel::Choice(int row) const {
    return qobject_cast<QComboBox*>(RowAt(row).value);
}

bool TEditsPanel::rowExists(int row) const {
    return row >= 0 && row < RowCount();
}

void TEditsPanel::checkRow(int row) const {
    if (!rowExists(row))
        throw std::out_of_range("TEditsPanel: no row " + std::to_string(row));
}

bool TEditsPanel::IsWritable(int row) const {
    checkRow(row);
    return binding_->Request.varList.IsEditable(row);
}

// No range check: every row below keyCount of a table list counts as a key, and a list that is not
// a table has none.
bool TEditsPanel::IsKey(int row) const {
    const NxSNMPVarList& list = binding_->Request.varList;
    return list.IsTable() && row < list.keyCount;
}

bool TEditsPanel::IsChangeable(int row) const {
    return IsWritable(row) && !IsKey(row) && !rows_[static_cast<size_t>(row)].keptReadOnly;
}

int TEditsPanel::valueHeight(const Row& r) const {
    return r.value->sizeHint().height();
}

void TEditsPanel::SetEditWidth(int width, int layoutKind) {
    editWidth_ = width;
    Layout(layoutKind);
}

void TEditsPanel::Layout(int layoutKind) {
    const int spacing = Scaled(kSpacing), boxWidth = Scaled(kCheckBoxWidth);
    int widestLabel = 0;
    for (Row& r : rows_) {
        r.label->adjustSize();
        if (!r.beside)
            widestLabel = std::max(widestLabel, r.label->width());
    }
    int right = 0, bottom = 0;
    int top = Scaled(kFirstTop);
    int rowRight = 0;  // layout kind 1: the previous row's right edge
    for (int i = 0; i < RowCount(); ++i) {
        Row& r = rows_[static_cast<size_t>(i)];
        // A hidden variable's row takes no room and leaves rowRight as it was, so a following
        // beside row lines up after the last shown row.
        if (binding_->Request.varList.Item(i).access & acc_hidden)
            continue;
        int height = valueHeight(r);
        int checkLeft, labelLeft, valueLeft;
        int width = editWidth_;
        // A beside row keeps the current top; row 0 can never be beside, having no row before it.
        if (layoutKind == 2 && r.beside && i > 0) {
            // After the value of the row before, on its line; no room for a check box.
            width = editWidth_ / 2;
            checkLeft = rowRight + spacing;
            labelLeft = checkLeft;
            valueLeft = labelLeft + r.label->width() + spacing;
            if (height < Scaled(kLowestHeight))
                height = Scaled(kRaisedHeight);
        } else if (layoutKind == 1) {
            // Kind 1: every row on the first line, each a spacing after the previous row's right
            // edge; the first starts one spacing from the left, not at kLeft.
            top = Scaled(kFirstTop);
            checkLeft = rowRight + spacing;
            labelLeft = checkLeft + boxWidth + spacing;
            valueLeft = labelLeft + r.label->width() + spacing;
        } else {
            // Row 0 sits at the first top; every later row first moves down by its own height.
            if (i > 0) {
                // The raise comes before the move, so the move uses the raised height: unscaled,
                // an edit with hint height 18 becomes 21 and top moves down 21 + 5 = 26.
                if (height < Scaled(kLowestHeight))
                    height = Scaled(kRaisedHeight);
                top += height + spacing;
            }
            checkLeft = Scaled(kLeft);
            labelLeft = checkLeft + boxWidth + spacing;
            valueLeft = labelLeft + widestLabel + spacing;
        }
        r.value->setGeometry(valueLeft, top, width, height);
        const int valueWidth = r.value->width();  // a format may fix an edit's width
        const int checkHeight = r.check->sizeHint().height();
        r.check->setGeometry(checkLeft, top + (height - checkHeight) / 2, boxWidth, checkHeight);
        r.label->move(labelLeft, top + (height - r.label->height()) / 2);
        rowRight = valueLeft + valueWidth;
        right = std::max(right, rowRight);
        bottom = std::max(bottom, top + height);
    }
    // Rows reaching x = 300 and y = 200 unscaled give a 340 × 240 box; Resized lets the owner
    // resize to it.
    panelSize_ = QSize(right + Scaled(kBorder), bottom + Scaled(kBorder));
    box_->setFixedSize(panelSize_);
    updateGeometry();
    emit Resized();
}

void TEditsPanel::SetVarFormat(int row, const std::string& format) {
    checkRow(row);
    Row& r = rows_[static_cast<size_t>(row)];
    if (r.kind == rkChoice)
        throw std::runtime_error("Can not set Var format to a ComboBox!");
    if (r.kind != rkReadOnlyText && r.kind != rkText)
        throw std::runtime_error("Unknow UI Control type!");
    auto* edit = qobject_cast<QLineEdit*>(r.value);
    binding_->Unbind(row);
    binding_->BindFormatted(row, format, {edit});
    // The format is recorded only after BindFormatted returns, so a throwing bind leaves r.format
    // unchanged.
    r.format = format;
}

void TEditsPanel::SetRowBeside(int row) {
    checkRow(row);
    rows_[static_cast<size_t>(row)].beside = true;
}

// Layout is not run here; the caller lays out again for the row to give up its room.
void TEditsPanel::HideRow(int row) {
    checkRow(row);
    Row& r = rows_[static_cast<size_t>(row)];
    binding_->Request.varList.Item(row).access |= acc_hidden;
    r.check->hide();
    r.label->hide();
    r.value->hide();
}

void TEditsPanel::ShowRow(int row) {
    checkRow(row);
    Row& r = rows_[static_cast<size_t>(row)];
    binding_->Request.varList.Item(row).access &= ~static_cast<uint32_t>(acc_hidden);
    r.check->setVisible(r.boxShown);
    r.label->show();
    r.value->show();
}

void TEditsPanel::ClearRows() {
    // Programmatic changes only: no row gets ticked and no StateChanged is emitted.
    for (int i = 0; i < RowCount(); ++i) {
        const Row& r = rows_[static_cast<size_t>(i)];
        if (auto* combo = qobject_cast<QComboBox*>(r.value))
            combo->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(r.value))
            edit->clear();
        binding_->Request.varList.Item(i).value.clear();
    }
}

void TEditsPanel::SetRowText(int row, const std::string& text) {
    checkRow(row);
    // With no exact match findText gives −1 and the drop-down shows no entry, yet the variable's
    // value text is still set to text.
    const Row& r = rows_[static_cast<size_t>(row)];
    if (auto* combo = qobject_cast<QComboBox*>(r.value))
        combo->setCurrentIndex(combo->findText(binding::QStringOf(text), Qt::MatchExactly));
    else if (auto* edit = qobject_cast<QLineEdit*>(r.value))
        edit->setText(binding::QStringOf(text));
    binding_->Request.varList.Item(row).value = text;
}

void TEditsPanel::applyState(Row& r, bool readOnly) {
    r.readOnly = readOnly;
    r.boxShown = !readOnly;
    r.check->setEnabled(!readOnly);
    // Becoming read-only always clears the tick; becoming editable resets it to DefaultChecked,
    // dropping any tick the user made.
    r.check->setChecked(readOnly ? false : DefaultChecked);
    // A hidden variable's box is left hidden; boxShown records the state for ShowRow to apply
    // later.
    if (!(binding_->Request.varList.Item(r.check->property("tag").toInt()).access & acc_hidden))
        r.check->setVisible(!readOnly);
    QPalette p = r.value->palette();
    p.setColor(QPalette::Text, readOnly ? ReadOnlyTextColor : QColor(Qt::black));
    p.setColor(QPalette::Base, readOnly ? ReadOnlyBackground : QColor(Qt::white));
    if (auto* edit = qobject_cast<QLineEdit*>(r.value)) {
        edit->setReadOnly(readOnly);
        // Read-only edits stay enabled and take the palette colours; a drop-down has no read-only
        // mode and is disabled instead.
        edit->setEnabled(true);
        // A read-only edit can still be clicked into and copied from, but Tab passes it by.
        edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
        edit->setPalette(p);
    } else {
        r.value->setEnabled(!readOnly);
    }
}

void TEditsPanel::SetRowReadOnly(int row) {
    if (!rowExists(row)) {
        // An index past the rows is reported to the user rather than thrown, unlike checkRow.
        platform::Prompts::current().message(
            platform::PromptKind::Information, platform::applicationCaption(),
            "aIdx is overtop!\n you may define < " + std::to_string(RowCount()), this);
        return;
    }
    applyState(rows_[static_cast<size_t>(row)], true);
    emit StateChanged();
}

void TEditsPanel::SetRowEditable(int row) {
    if (!rowExists(row)) {
        platform::Prompts::current().message(
            platform::PromptKind::Information, platform::applicationCaption(),
            "aIdx is overtop!\n you may define < " + std::to_string(RowCount()), this);
        return;
    }
    applyState(rows_[static_cast<size_t>(row)], false);
    emit StateChanged();
}

void TEditsPanel::ResetRowStates() {
    for (int i = 0; i < RowCount(); ++i)
        applyState(rows_[static_cast<size_t>(i)],
                   !IsWritable(i) || IsKey(i) || rows_[static_cast<size_t>(i)].keptReadOnly);
    emit StateChanged();
}

void TEditsPanel::KeepRowReadOnly(int row) {
    // The flag is set only for an existing row; a bad index falls through to SetRowReadOnly's
    // message.
    if (rowExists(row))
        rows_[static_cast<size_t>(row)].keptReadOnly = true;
    SetRowReadOnly(row);
}

void TEditsPanel::SetSecretRow(int row) {
    checkRow(row);
    Row& r = rows_[static_cast<size_t>(row)];
    r.secret = true;
    if (auto* edit = qobject_cast<QLineEdit*>(r.value))
        edit->setEchoMode(QLineEdit::Password);
}

QList<QWidget*> TEditsPanel::FocusChain() const {
    QList<QWidget*> chain;
    for (const Row& r : rows_)
        chain << r.value;
    return chain;
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* c) {
    if (!binding_)
        throw std::runtime_error("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    c->lblSamples->hide();
    c->stCount->hide();
    c->btnRefresh->show();
    c->btnEdit->hide();
    c->btnAdd->hide();
    c->btnDelete->hide();
    for (QWidget* w : {c->btnSet, c->btnCheckAll, c->btnClearChecks, c->btnClose})
        w->show();
    TCtrlBtnPanel::SetCaption(c->btnSet, "Set Checked");
    c->btnSet->setDefault(false);
    setNeedsCheck_ = false;

    bool changeable = false;
    for (int i = 0; i < RowCount(); ++i)
        changeable = changeable || IsChangeable(i);
    if (!changeable) {
        c->btnSet->hide();
        c->btnCheckAll->hide();
        c->btnClearChecks->hide();
    } else {
        // Counts the boxes a user could tick: shown and enabled, which applyState makes true for
        // editable rows that are not hidden.
        int boxes = 0;
        for (const Row& r : rows_)
            boxes += !r.check->isHidden() && r.check->isEnabled();
        if (boxes <= 1) {
            // One value to write: a plain Set, no check box to tick.
            c->btnCheckAll->hide();
            c->btnClearChecks->hide();
            TCtrlBtnPanel::SetCaption(c->btnSet, "Set");
            // The single box is ticked and then hidden with the rest, so its row still takes part
            // in WriteChecked without the user ticking it.
            int checked = 0;
            for (const Row& r : rows_) {
                if (!r.check->isHidden() && r.check->isEnabled())
                    r.check->setChecked(true);
                checked += !r.check->isHidden() && r.check->isChecked();
            }
            // For example, one editable row among read-only ones gives boxes = 1: its box is
            // ticked, checked = 1, every box is hidden, and Set writes that row. Three editable
            // rows give boxes = 3, and Set Checked waits for a tick.
            if (checked <= 1)
                for (Row& r : rows_) {
                    r.boxShown = false;
                    r.check->hide();
                }
        } else {
            // Two or more boxes: Set Checked stays disabled until a visible one is ticked.
            setNeedsCheck_ = true;
        }
        c->btnSet->setDefault(true);
    }
    c->Relayout();
    UpdateButtons(c);
}

void TEditsPanel::UpdateButtons(TCtrlBtnPanel* c) {
    c->btnSet->setEnabled(!setNeedsCheck_ || AnyChecked(true));
}

// A value the user changes is meant to be written: its row gets its tick, which the user can
// still clear.
void TEditsPanel::tickChanged(int row) {
    const Row& r = rows_[static_cast<size_t>(row)];
    // Nothing to do for a hidden box, a read-only row or a row already ticked; StateChanged fires
    // only on a real change.
    if (r.check->isHidden() || !r.check->isEnabled() || r.check->isChecked())
        return;
    r.check->setChecked(true);
    emit StateChanged();
}

bool TEditsPanel::takesPart(int row) const {
    return rows_[static_cast<size_t>(row)].check->isChecked() || IsKey(row);
}

bool TEditsPanel::AnyChecked(bool visibleOnly) const {
    for (const Row& r : rows_)
        if (r.check->isChecked() && (!visibleOnly || !r.check->isHidden()))
            return true;
    return false;
}

void TEditsPanel::CheckAll() {
    // Disabled boxes belong to read-only rows and stay unticked; StateChanged fires even when
    // nothing changed.
    for (const Row& r : rows_)
        if (r.check->isEnabled())
            r.check->setChecked(true);
    emit StateChanged();
}

void TEditsPanel::ClearChecks() {
    for (const Row& r : rows_)
        if (r.check->isEnabled())
            r.check->setChecked(false);
    emit StateChanged();
}

bool TEditsPanel::WriteChecked() {
    if (!binding_)
        return false;
    // Only the rows that take part are read and checked: the ticked ones, and the keys, which
    // name the row. What an unticked row holds is not written, so it cannot stop the write.
    // Enter or a click on Set leaves no edit: the guarded edits are checked here.
    const bool accepted = binding_->ConstraintManager.CheckEdits([this](const QLineEdit* edit) {
        // The tag gives the row, and the row's value must be this very edit, so only edits of this
        // panel's rows are checked.
        const int row = edit->property("tag").toInt();
        return rowExists(row) && rows_[static_cast<size_t>(row)].value == edit && takesPart(row);
    });
    if (!accepted)
        return false;
    NxSNMPVarList& list = binding_->Request.varList;
    const NxCycleMode mode = binding_->Asynchronous;
    bool empty = false, written = false;
    {
        // Exclusions go through the guard, whose block closes before the cycle mode is restored
        // and any warning is shown.
        binding::AccessGuard access(list);
        try {
            // First pass: rows that do not take part are excluded, so the prepare-only Set covers
            // the ticked rows and the keys.
            for (int i = 0; i < RowCount(); ++i)
                if (!takesPart(i))
                    access.Exclude(i);
            // The binding's cycle mode is switched for each step and put back after the block,
            // also when a step throws.
            binding_->Asynchronous = NxCycleMode::PrepareOnly;
            binding_->Set(false, true);
            // Second pass: unticked rows, that is the unticked keys, are excluded from the write;
            // a ticked row the binding finds empty stops it.
            for (int i = 0; i < RowCount(); ++i) {
                if (!rows_[static_cast<size_t>(i)].check->isChecked())
                    access.Exclude(i);
                else if (binding_->IsEmpty(i))
                    empty = true;
            }
            // The synchronous Set runs only when no ticked row is empty, and written is set only
            // once it returns.
            if (!empty) {
                binding_->Asynchronous = NxCycleMode::Synchronous;
                binding_->Set(false, false);
                written = true;
            }
        } catch (const std::exception& e) {
            // A failure is reported through the binding and leaves written false.
            binding_->Report(e.what());
        }
    }
    binding_->Asynchronous = mode;
    if (empty)
        platform::Prompts::current().message(platform::PromptKind::Warning,
                                             platform::applicationCaption(),
                                             "Some items are empty!", this);
    return written;
}

}  // namespace qsx::generic
