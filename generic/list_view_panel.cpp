#include "generic/list_view_panel.h"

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

constexpr int kPixelsPerCharacter = 8;
constexpr int kMostWidth = 450;
constexpr int kHeight = 350;

// What a secret shows instead of itself: the same whatever its length.
QString masked(const QString& text) {
    return text.isEmpty() ? text : QString(8, QChar('*'));
}

// Cells of a secret column: the mask, within the list's grid.
class MaskDelegate : public binding::ListViewGridDelegate {
public:
    using binding::ListViewGridDelegate::ListViewGridDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = masked(option->text);
    }
};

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
        if (!selected && ListView1->SelectedRow() < 0 && Editor)
            Editor->ClearRows();
        emit StateChanged();
    });
    binding_->BindListView(ListView1, false);
    hideZeroWidthColumns();
    connect(ListView1->header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (size == 0)
                    ListView1->setColumnHidden(column, true);
            });
    ListView1->viewport()->installEventFilter(this);
    QAbstractItemModel* model = ListView1->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &TListViewPanel::StateChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &TListViewPanel::StateChanged);
}

// Hidden columns carry values the rows need but nobody reads: they are not dragged open.
void TListViewPanel::hideZeroWidthColumns() {
    QHeaderView* header = ListView1->header();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) == 0)
            ListView1->setColumnHidden(c, true);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* c) {
    c->lblSamples->show();
    c->stCount->show();
    c->btnRefresh->show();
    c->btnEdit->show();
    c->btnSet->hide();
    c->btnSet->setDefault(false);
    c->btnAdd->setVisible(AddStatusIndex >= 0 && !AddStatusText.empty());
    c->btnDelete->setVisible(DeleteStatusIndex >= 0 && !DeleteStatusText.empty());
    c->btnCheckAll->hide();
    c->btnClearChecks->hide();
    c->btnClose->show();
    bool changeable = false;
    for (int i = 0; Editor && i < Editor->RowCount(); ++i)
        changeable = changeable || Editor->IsChangeable(i);
    if (!changeable)
        c->btnEdit->hide();
    c->Relayout();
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
    // As the binding builds them: the hidden columns in list order, then the shown ones.
    const NxSNMPVarList& list = binding_->Request.varList;
    int column = 0;
    for (bool hidden : {true, false})
        for (int i = 0; i < list.Count(); ++i)
            if (hidden ? list.IsHiddenColumn(i) : list.IsVisibleColumn(i)) {
                if (i == item)
                    return column;
                ++column;
            }
    return -1;
}

void TListViewPanel::SetSecretItem(int item) {
    const int column = ColumnOfItem(item);
    if (column < 0)
        return;
    secretColumns_.insert(column);
    ListView1->setItemDelegateForColumn(column, new MaskDelegate(ListView1));
}

QString TListViewPanel::cellText(int row, int column) const {
    const QString text = ListView1->Text(row, column);
    return secretColumns_.count(column) ? masked(text) : text;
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
    qsizetype longest = 0;
    for (const QString& caption : list)
        longest = std::max(longest, caption.size());
    QString hint;
    for (int c = 0; c < list.size(); ++c)
        hint += list[c] + QString(longest - list[c].size(), QChar('\t')) + "  " + cellText(row, c) +
                "\n";
    return hint;
}

QString TListViewPanel::RowHintTable(int row) const {
    const QStringList list = captions();
    QString table = "<table cellspacing=\"0\" cellpadding=\"1\">";
    for (int c = 0; c < list.size(); ++c)
        table += "<tr><td>" + list[c].toHtmlEscaped() + "</td><td>&nbsp;&nbsp;" +
                 cellText(row, c).toHtmlEscaped() + "</td></tr>";
    return table + "</table>";
}

bool TListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = ListView1->indexAt(help->pos());
        if (index.isValid())
            QToolTip::showText(help->globalPos(), RowHintTable(index.row()), ListView1->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return TContentPanel::eventFilter(watched, event);
}

}  // namespace qsx::generic
