// The rows of a list view as the user sees them: in the order of the column clicked (numbers
// and addresses by value), only those holding the filter text, each cell's value shown as its
// column's kind says (port ranges, masks, a dash for no value), numbers right-aligned, and
// every row greyed while they are stale. The rows themselves stay as the walk read them: the
// binding reads and writes them by their place in the walk.
#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

#include "binding/cell_text.h"

namespace qsx::binding {

class ListViewProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    ColumnKind Kind(int column) const;
    void SetKind(int column, ColumnKind kind);
    void ClearKinds();
    // A text column whose every value is a number orders and aligns as a number column.
    void SetNumericText(int column, bool numeric);
    bool AlignsRight(int column) const;

    // The text a source cell shows.
    QString Shown(int sourceRow, int column) const;

    // Rows holding the text (without regard to case) in a searched column stay.
    void SetFilterText(const QString& text);
    // Whether the filter text would leave the source row.
    bool Matches(int sourceRow, const QString& text) const;
    QString FilterText() const { return filter_; }
    // Which columns the filter looks in: the view's shown ones.
    void SetSearched(std::function<bool(int column)> searched) { searched_ = std::move(searched); }

    void SetStale(bool stale);
    bool Stale() const { return stale_; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString sourceText(int sourceRow, int column) const;

    std::vector<ColumnKind> kinds_;
    std::vector<bool> numericText_;
    QString filter_;
    std::function<bool(int)> searched_;
    bool stale_ = false;
};

}  // namespace qsx::binding
