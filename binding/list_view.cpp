#include "binding/list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include "binding/list_view_model.h"

namespace qsx::binding {

namespace {

int rowOf(const QItemSelection& selection) {
    return selection.isEmpty() ? -1 : selection.first().top();
}

}  // namespace

void ListViewGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QWidget* view = option.widget;
    const QStyle* style = view ? view->style() : nullptr;
    const QColor grid = style ? QColor(static_cast<QRgb>(style->styleHint(
                                    QStyle::SH_Table_GridLineColor, &option, view)))
                              : option.palette.color(QPalette::Mid);
    painter->save();
    painter->setPen(grid);
    const QRect& r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QSize ListViewGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(1, 1);  // room for the grid
}

ListView::ListView(QWidget* parent) : QTreeView(parent), model_(new ListViewModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // one height for every row: no per-row size queries
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(100);
    connect(&announceTimer_, &QTimer::timeout, this, [this] {
        if (model_->AnnounceRows())
            announceTimer_.start();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (!selectHandler_)
                    return;
                // The row that lost the selection is told first, as a report list does.
                const int lost = rowOf(deselected), got = rowOf(selected);
                if (lost >= 0)
                    selectHandler_(this, lost, false);
                if (got >= 0)
                    selectHandler_(this, got, true);
            });
}

ListView::~ListView() = default;

void ListView::SetReportStyle() {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    if (!dynamic_cast<ListViewGridDelegate*>(itemDelegate()))
        setItemDelegate(new ListViewGridDelegate(this));
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
}

int ListView::ColumnCount() const {
    return model_->columnCount();
}

void ListView::ClearColumns() {
    model_->ClearColumns();
}

void ListView::AddColumn(const QString& caption, int width) {
    model_->AddColumn(caption);
    const int column = model_->columnCount() - 1;
    header()->resizeSection(column, width < 0 ? header()->sectionSizeHint(column) : width);
}

int ListView::RowCount() const {
    return model_->Count();
}

void ListView::AddRow(const QStringList& texts) {
    model_->AddRow(texts);
    // The first row of a burst shows at once; the rest wait for the timer.
    if (!announceTimer_.isActive()) {
        model_->AnnounceRows();
        announceTimer_.start();
    }
}

void ListView::ClearRows() {
    model_->ClearRows();
}

QString ListView::Text(int row, int column) const {
    return model_->Text(row, column);
}

int ListView::SelectedRow() const {
    return rowOf(selectionModel()->selection());
}

void ListView::SelectRow(int row) {
    model_->AnnounceRows();
    const QModelIndex index = model_->index(row, 0);
    if (index.isValid())
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clear();
}

}  // namespace qsx::binding
