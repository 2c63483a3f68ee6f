/*
 * Keeps the captions and every appended row, but shows the views only the first announced_ rows.
 * rowCount reports announced_, so later rows can be read through Text and Count while the views do
 * not know of them yet. AnnounceRows reveals them in one insertion. Columns, by contrast, are
 * reported to the views at once when added or cleared.
 */
#include "binding/list_view_model.h"

namespace qsx::binding {

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : announced_;
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    // Only the display role is served. checkIndex rejects indexes outside the announced rows and
    // the columns.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    return Text(index.row(), index.column());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= captions_.size())
        return QVariant();
    return captions_[section];
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ListViewModel::AddColumn(const QString& caption) {
    const int column = static_cast<int>(captions_.size());
    beginInsertColumns(QModelIndex(), column, column);
    captions_.append(caption);
    endInsertColumns();
}

void ListViewModel::ClearColumns() {
    if (captions_.isEmpty())
        return;
    beginRemoveColumns(QModelIndex(), 0, static_cast<int>(captions_.size()) - 1);
    captions_.clear();
    endRemoveColumns();
}

void ListViewModel::AddRow(const QStringList& texts) {
    rows_.push_back(texts);
}

bool ListViewModel::AnnounceRows() {
    // Example: with 10 rows announced and 25 held, the views get one insertion of rows 10 to 24,
    // and announced_ becomes 25.
    if (announced_ == Count())
        return false;
    beginInsertRows(QModelIndex(), announced_, Count() - 1);
    announced_ = Count();
    endInsertRows();
    return true;
}

void ListViewModel::ClearRows() {
    // With nothing announced, the views know of no rows, so the rows are dropped without a signal.
    if (announced_ == 0) {
        rows_.clear();
        return;
    }
    // Removing rather than resetting keeps the header's column widths.
    beginRemoveRows(QModelIndex(), 0, announced_ - 1);
    rows_.clear();
    announced_ = 0;
    endRemoveRows();
}

QString ListViewModel::Text(int row, int column) const {
    // Reads rows_ directly, so unannounced rows can be read too. A row shorter than the columns
    // gives "" for its missing cells.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0)
        return QString();
    const QStringList& texts = rows_[static_cast<size_t>(row)];
    return column < texts.size() ? texts[column] : QString();
}

}  // namespace qsx::binding
