/*
 * Column kinds and numeric-text flags are kept per column in vectors that grow on demand, and a
 * column past their end counts as Text and not numeric. Display, tooltip, alignment, sort order
 * and filtering all read the same Kind and AlignsRight, so they always agree. Cells are formatted
 * from the source model's text through the cell_text helpers, after mapping each view index back
 * to its source row. Each setter emits only what its change needs: a kind change re-sorts and
 * refilters, a numeric flag touches alignment, and staleness touches foreground.
 */
#include "binding/list_view_proxy.h"

#include <QGuiApplication>
#include <QPalette>

namespace qsx::binding {

namespace {

QColor greyed() {
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

}  // namespace

// Any column outside the list, such as -1, or 5 when three kinds are set, reads as Text.
ColumnKind ListViewProxy::Kind(int column) const {
    return column >= 0 && static_cast<size_t>(column) < kinds_.size()
               ? kinds_[static_cast<size_t>(column)]
               : ColumnKind::Text;
}

void ListViewProxy::SetKind(int column, ColumnKind kind) {
    if (column < 0)
        return;
    const auto c = static_cast<size_t>(column);
    // Gap columns fill with Text: SetKind(4, Number) on an empty list gives four Text entries,
    // then Number.
    if (kinds_.size() <= c)
        kinds_.resize(c + 1, ColumnKind::Text);
    // Returning early here skips invalidate, which would re-sort and refilter every row.
    if (kinds_[c] == kind)
        return;
    kinds_[c] = kind;
    invalidate();
}

// Every column reads as Text and not numeric afterwards; no signal is emitted and nothing is
// invalidated here.
void ListViewProxy::ClearKinds() {
    kinds_.clear();
    numericText_.clear();
}

void ListViewProxy::SetNumericText(int column, bool numeric) {
    if (column < 0)
        return;
    const auto c = static_cast<size_t>(column);
    if (numericText_.size() <= c)
        numericText_.resize(c + 1, false);
    if (numericText_[c] == numeric)
        return;
    numericText_[c] = numeric;
    // With zero rows, index(rowCount() - 1, column) would be invalid, so no range is signalled;
    // only alignment changes, because the shown text does not.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// The numeric flag counts only for a Text column: a flagged Text column aligns right, while a
// flagged PortList column does not.
bool ListViewProxy::AlignsRight(int column) const {
    const ColumnKind kind = Kind(column);
    if (kind == ColumnKind::Number || kind == ColumnKind::TimeTicks)
        return true;
    return kind == ColumnKind::Text && column >= 0 &&
           static_cast<size_t>(column) < numericText_.size() &&
           numericText_[static_cast<size_t>(column)];
}

// Reads the source model's own display value, before any formatting by kind.
QString ListViewProxy::sourceText(int sourceRow, int column) const {
    return sourceModel()->data(sourceModel()->index(sourceRow, column)).toString();
}

QString ListViewProxy::Shown(int sourceRow, int column) const {
    return ShownText(Kind(column), sourceText(sourceRow, column));
}

QVariant ListViewProxy::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            // Shown takes a source row, and after sorting or filtering that differs from the proxy
            // row.
            return Shown(mapToSource(index).row(), column);
        case Qt::ToolTipRole:
            // Only PortList and BridgeId cells get a tooltip, and only for a non-empty value that
            // is not a not-done value.
            if (Kind(column) == ColumnKind::PortList || Kind(column) == ColumnKind::BridgeId) {
                const QString value = sourceText(mapToSource(index).row(), column);
                if (!IsNotDone(value) && !value.isEmpty())
                    return PortListOctets(value);
            }
            return QVariant();
        case Qt::TextAlignmentRole:
            return AlignsRight(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ForegroundRole:
            // Staleness greys every cell; otherwise only not-done values are greyed.
            if (stale_ || IsNotDone(sourceText(mapToSource(index).row(), column)))
                return greyed();
            return QVariant();
        default:
            return QSortFilterProxyModel::data(index, role);
    }
}

QVariant ListViewProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    // Header alignment mirrors the cells, so a numeric header lines up with its values.
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && AlignsRight(section))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void ListViewProxy::SetFilterText(const QString& text) {
    // Unchanged text returns before refiltering.
    if (text == filter_)
        return;
    filter_ = text;
    invalidateFilter();
}

void ListViewProxy::SetStale(bool stale) {
    if (stale == stale_)
        return;
    stale_ = stale;
    // The range needs at least one row and one column; only the foreground role is signalled.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::ForegroundRole});
}

bool ListViewProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    // The indexes here are source indexes, so the raw source text is compared rather than the
    // shown text.
    const QString a = sourceModel()->data(left).toString();
    const QString b = sourceModel()->data(right).toString();
    // A Text column flagged numeric compares as Number, so "9" sorts before "10".
    return CompareCells(AlignsRight(column) && Kind(column) == ColumnKind::Text ? ColumnKind::Number
                                                                                : Kind(column),
                        a, b) < 0;
}

bool ListViewProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return Matches(sourceRow, filter_);
}

bool ListViewProxy::Matches(int sourceRow, const QString& text) const {
    // Empty filter text accepts every row.
    if (text.isEmpty())
        return true;
    const int columns = sourceModel()->columnCount();
    for (int c = 0; c < columns; ++c) {
        // Secret columns are never searched, and once a searched predicate is set, columns it
        // rejects are skipped too.
        if (Kind(c) == ColumnKind::Secret || (searched_ && !searched_(c)))
            continue;
        // The match is against the shown text, so a value is found as the user reads it.
        if (Shown(sourceRow, c).contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace qsx::binding
