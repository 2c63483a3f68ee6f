/*
 * Shows the binding's table in a binding::ListView that is bound in the constructor. StateChanged
 * fires on selection changes, row inserts, removals and model resets, so the owner can refresh the
 * buttons. ArrangeCtrlBtn decides which buttons the table offers: Add and Delete need a status row
 * and text, and Edit needs a changeable row in the hidden Editor. UpdateButtons enables Edit and
 * Delete only while a row is selected. Tooltip events on the viewport pass through the event
 * filter, which shows RowHintTable for the row under the mouse.
 */
#include "generic/list_view_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/main_window_state.h"

namespace qsx::generic {

namespace {

// Used by PanelSize: with captions of 30 characters in all at scale 1, the width is 240 plus both
// frame widths, capped at 450.
constexpr int kPixelsPerCharacter = 8;
constexpr int kMostWidth = 450;
constexpr int kHeight = 350;

}  // namespace

TListViewPanel::TListViewPanel(NxSNMPRequest2Edits* binding, QWidget* parent)
    : TContentPanel(parent), ListView1(new binding::ListView(this)), binding_(binding) {
    setObjectName("ListViewPanel");
    ListView1->setObjectName("ListView1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView1);
    // The binding keeps this handler and runs it before it shows a selected row.
    ListView1->SetSelectItemHandler([this](binding::ListView*, int, bool selected) {
        // When a row is deselected and none stays selected, the hidden editor's rows are emptied
        // so they stop showing the last row. Editor is a QPointer, so a destroyed editor is
        // skipped.
        if (!selected && ListView1->SelectedRow() < 0 && Editor)
            Editor->ClearRows();
        emit StateChanged();
    });
    binding_->BindListView(ListView1, false);
    // Tooltip events go to the viewport, not to the view, so the filter sits there.
    ListView1->viewport()->installEventFilter(this);
    QAbstractItemModel* model = ListView1->model();
    // Inserts, removals and resets also signal, so the count and the enabled buttons follow walks
    // and refreshes.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &TListViewPanel::StateChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &TListViewPanel::StateChanged);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* c) {
    c->lblSamples->show();
    c->stCount->show();
    c->btnRefresh->show();
    c->btnEdit->show();
    c->btnSet->hide();
    c->btnSet->setDefault(false);
    // Both the row index and the text are needed; the defaults of -1 and empty keep Add and Delete
    // hidden.
    c->btnAdd->setVisible(AddStatusIndex >= 0 && !AddStatusText.empty());
    c->btnDelete->setVisible(DeleteStatusIndex >= 0 && !DeleteStatusText.empty());
    c->btnCheckAll->hide();
    c->btnClearChecks->hide();
    c->btnClose->show();
    // The table's automatic refresh stands above its columns.
    c->lblAutoRefresh->hide();
    c->cbAutoRefresh->hide();
    bool changeable = false;
    // Edit stays only if some editor row is changeable; with no Editor the loop never runs and
    // Edit is hidden.
    for (int i = 0; Editor && i < Editor->RowCount(); ++i)
        changeable = changeable || Editor->IsChangeable(i);
    if (!changeable)
        c->btnEdit->hide();
    c->Relayout();
    // Visibility is settled first; UpdateButtons then sets the enabled states and the count.
    UpdateButtons(c);
}

void TListViewPanel::UpdateButtons(TCtrlBtnPanel* c) {
    const bool selected = ListView1->SelectedRow() >= 0;
    c->btnEdit->setEnabled(selected);
    c->btnDelete->setEnabled(selected);
    c->stCount->setText(QString::number(ListView1->RowCount()));
}

QSize TListViewPanel::PanelSize() const {
    const QAbstractItemModel* model = ListView1->model();
    int characters = 0;
    for (int c = 0; c < model->columnCount(); ++c)
        characters += static_cast<int>(model->headerData(c, Qt::Horizontal).toString().size());
    const int width = Scaled(characters * kPixelsPerCharacter) + 2 * ListView1->frameWidth();
    return {std::min(width, Scaled(kMostWidth)), Scaled(kHeight)};
}

QList<QWidget*> TListViewPanel::FocusChain() const {
    return {ListView1};
}

int TListViewPanel::ColumnOfItem(int item) const {
    return binding_->ColumnOf(item);
}

void TListViewPanel::SetSecretItem(int item) {
    // An item without a column (-1) leaves the view unchanged.
    const int column = ColumnOfItem(item);
    if (column >= 0)
        ListView1->SetColumnKind(column, binding::ColumnKind::Secret);
}

QStringList TListViewPanel::captions() const {
    const QAbstractItemModel* model = ListView1->model();
    QStringList list;
    for (int c = 0; c < model->columnCount(); ++c)
        list << model->headerData(c, Qt::Horizontal).toString();
    return list;
}

QString TListViewPanel::RowHint(int row) const {
    const QStringList list = captions();
    // Each caption is padded with as many tabs as it is shorter than the longest: with captions
    // "Index" and "Vid", "Vid" gets two tabs and "Index" none.
    qsizetype longest = 0;
    for (const QString& caption : list)
        longest = std::max(longest, caption.size());
    QString hint;
    for (int c = 0; c < list.size(); ++c)
        hint += list[c] + QString(longest - list[c].size(), QChar('\t')) + "  " +
                ListView1->ShownText(row, c) + "\n";
    return hint;
}

QString TListViewPanel::RowHintTable(int row) const {
    const QStringList list = captions();
    QString table = "<table cellspacing=\"0\" cellpadding=\"1\">";
    for (int c = 0; c < list.size(); ++c) {
        // The shown value is escaped, so markup in a cell cannot break the table.
        QString value = ListView1->ShownText(row, c).toHtmlEscaped();
        // A port list's octets under its ports, an identifier's under its reading.
        const QString raw = ListView1->Text(row, c);
        const binding::ColumnKind kind = ListView1->Kind(c);
        // Octets are added only for port-list and bridge-identifier columns whose raw text is
        // non-empty and not flagged by IsNotDone; their line breaks become <br>.
        if ((kind == binding::ColumnKind::PortList || kind == binding::ColumnKind::BridgeId) &&
            !raw.isEmpty() && !binding::IsNotDone(raw))
            value += "<br><tt>" +
                     binding::PortListOctets(raw).toHtmlEscaped().replace("\n", "<br>") + "</tt>";
        table +=
            "<tr><td>" + list[c].toHtmlEscaped() + "</td><td>&nbsp;&nbsp;" + value + "</td></tr>";
    }
    return table + "</table>";
}

bool TListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = ListView1->RowAt(help->pos());
        if (row >= 0)
            QToolTip::showText(help->globalPos(), RowHintTable(row), ListView1->viewport());
        else
            QToolTip::hideText();
        // Every tooltip event on the viewport is consumed, and over an empty area the hint is
        // hidden rather than passed on.
        return true;
    }
    return TContentPanel::eventFilter(watched, event);
}

}  // namespace qsx::generic
