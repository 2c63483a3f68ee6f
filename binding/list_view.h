// ListView: the table view of every dialog. A tree view in report style over a model of rows
// that each have a caption (column 0) and sub-items (the further columns): read-only, one whole
// row selected at a time, grid lines, and the selection kept visible without the focus.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace qsx::binding {

class ListViewModel;

// The cell delegate of a ListView: a tree view draws no grid, so each cell draws its right and
// bottom edge in the colour a table view would use. A column that shows its texts otherwise (a
// masked secret) derives from it and keeps the grid.
class ListViewGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ListView : public QTreeView {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Read-only, whole-row single selection, grid lines, selection shown when unfocused.
    void SetReportStyle();

    int ColumnCount() const;
    void ClearColumns();
    // A column with its caption; width 0 makes a hidden (zero-width) column, -1 sizes it to
    // its caption. Columns never size themselves to their contents.
    void AddColumn(const QString& caption, int width);

    int RowCount() const;
    // A row: the first text is its caption, the others its sub-items in order. Rows added in a
    // burst (a walk) reach the screen together, ten times a second: the tree view lays out
    // and repaints all its rows for every insertion it is told of.
    void AddRow(const QStringList& texts);
    void ClearRows();
    // Column 0 is the caption, column k the (k-1)-th sub-item; "" outside the row.
    QString Text(int row, int column) const;

    // The selected row, or -1.
    int SelectedRow() const;
    // Selects a row (-1: none), as a user's click would.
    void SelectRow(int row);

    // Runs when a row is selected (selected true) or loses the selection (false). The binding
    // of the view keeps the dialog's handler and calls it first.
    using SelectHandler = std::function<void(ListView* sender, int row, bool selected)>;
    SelectHandler SelectItemHandler() const { return selectHandler_; }
    void SetSelectItemHandler(SelectHandler handler) { selectHandler_ = std::move(handler); }

private:
    ListViewModel* model_;
    SelectHandler selectHandler_;
    QTimer announceTimer_;
};

}  // namespace qsx::binding
