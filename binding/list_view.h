// ListView: the table view of every dialog. A tree view in report style over a model of rows
// that each have a caption (column 0) and sub-items (the further columns): read-only, one whole
// row selected at a time, grid lines, and the selection kept visible without the focus.
//
// Rows are addressed as the walk read them (row k is the k-th row added), whatever order and
// filter the user chose: a click on a caption orders the rows by that column, the filter box
// above the captions (Ctrl+F) hides rows without its text, and the selected row is still the
// row the binding reads. Columns widen to the values read; Ctrl+C copies, the context menu
// also saves as CSV; Enter on a row does what a double click does.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

#include "binding/cell_text.h"

class QComboBox;
class QLineEdit;

namespace qsx::binding {

class AutoRefresh;
class ListViewBar;
class ListViewModel;
class ListViewProxy;

// The cell delegate of a ListView: a tree view draws no grid, so each cell draws its right and
// bottom edge in the colour a table view would use.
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
    // A column with its caption; width 0 makes a hidden column, -1 sizes it to its caption.
    // A shown column widens to the values of the rows added, never narrows, and stays as the
    // user leaves it once dragged.
    void AddColumn(const QString& caption, int width);
    QString Caption(int column) const;
    // Neither hidden nor of width 0.
    bool IsColumnShown(int column) const;
    // How the column shows, orders and aligns its values (Text by default).
    void SetColumnKind(int column, ColumnKind kind);
    ColumnKind Kind(int column) const;

    int RowCount() const;
    // A row: the first text is its caption, the others its sub-items in order. Rows added in a
    // burst (a walk) reach the screen together, ten times a second: the tree view lays out
    // and repaints all its rows for every insertion it is told of.
    void AddRow(const QStringList& texts);
    // The rows added and not yet on the screen go there now (a walk has ended).
    void ShowAddedRows();
    void ClearRows();
    // Column 0 is the caption, column k the (k-1)-th sub-item; "" outside the row. The text as
    // it was added; ShownText is what the cell shows.
    QString Text(int row, int column) const;
    QString ShownText(int row, int column) const;
    // The rows the filter leaves, in the order shown.
    std::vector<int> ShownRows() const;
    // The row of an index of this view, or under a point of its viewport; -1 for none.
    int RowOf(const QModelIndex& index) const;
    int RowAt(const QPoint& point) const;

    // The selected row, or -1.
    int SelectedRow() const;
    // Selects a row (-1, or a row the filter hides: none), as a user's click would.
    void SelectRow(int row);

    // Runs when a row is selected (selected true) or loses the selection (false). The binding
    // of the view keeps the dialog's handler and calls it first.
    using SelectHandler = std::function<void(ListView* sender, int row, bool selected)>;
    SelectHandler SelectItemHandler() const { return selectHandler_; }
    void SetSelectItemHandler(SelectHandler handler) { selectHandler_ = std::move(handler); }

    QLineEdit* FilterBox() const;
    void SetFilterText(const QString& text);

    // The selected row with the captions (every shown row when none is selected), tab
    // separated, to the clipboard.
    void Copy() const;
    // Asks for a file and saves every shown row there as CSV.
    void SaveCsv();

    // The columns that tell one row from another (a table's keys): a refresh selects the row
    // with the same keys again. None: the first shown column.
    void SetKeyColumns(std::vector<int> columns) { keyColumns_ = std::move(columns); }
    // A refresh that keeps what the user sees: the rows added after BeginReplace wait, and
    // CommitReplace puts them in place of the rows shown, with the same row selected and at the
    // top of the view as before, in the same order. AbandonReplace keeps the rows shown,
    // greyed and marked stale (unless told otherwise: a walk the user stopped), until the next
    // rows arrive.
    void BeginReplace();
    void CommitReplace();
    void AbandonReplace(bool stale = true);
    bool Stale() const;

    // The chooser of the automatic refresh above the columns; each tick emits AutoRefreshDue.
    void SetAutoRefreshOffered(bool offered);
    bool AutoRefreshOffered() const { return autoRefreshOffered_; }
    QComboBox* AutoRefreshChooser() const;
    AutoRefresh* AutoRefreshTimer() const { return autoRefresh_; }

    // Never narrower than the bar above the captions needs.
    QSize minimumSizeHint() const override;

signals:
    void AutoRefreshDue();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void widenTo(int first, int last);
    void resetContentState();
    void showCount();
    QStringList keyOf(int row) const;
    int rowWithKey(const QStringList& key) const;
    ListViewBar* bar() const;

    ListViewModel* model_;
    ListViewProxy* proxy_;
    SelectHandler selectHandler_;
    QTimer announceTimer_;
    AutoRefresh* autoRefresh_ = nullptr;
    bool autoRefreshOffered_ = false;
    std::vector<int> keyColumns_;
    // Per column: dragged by the user; a text column found to hold only numbers (0 nothing
    // seen yet, 1 numbers so far, 2 other text).
    std::vector<bool> handSized_;
    std::vector<char> numbers_;
    bool sizing_ = false;
    // Rows of a refresh that wait for its end.
    bool replacing_ = false;
    std::vector<QStringList> pending_;
};

}  // namespace qsx::binding
