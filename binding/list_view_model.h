// The rows of a list view: each a caption and its sub-items, under captioned columns. A walk
// appends rows one at a time; they reach the views only when announced, so that many appended
// rows cost the views one insertion.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace qsx::binding {

class ListViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void AddColumn(const QString& caption);
    void ClearColumns();
    // Appends a row that the views see once AnnounceRows runs.
    void AddRow(const QStringList& texts);
    // Tells the views of the rows appended since the last call, in one insertion; false if none.
    bool AnnounceRows();
    void ClearRows();
    // Every row, announced or not.
    int Count() const { return static_cast<int>(rows_.size()); }
    // Column 0 is the caption; "" outside the rows or past the row's texts.
    QString Text(int row, int column) const;

private:
    QStringList captions_;
    std::vector<QStringList> rows_;
    int announced_ = 0;
};

}  // namespace qsx::binding
