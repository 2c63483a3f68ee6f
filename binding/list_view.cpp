/*
 * Builds the report table: a tree view over a proxy that orders, filters and formats by column
 * kind, on top of a row model that holds every row but shows the views only the rows it has
 * announced. Rows come in through AddRow and reach the screen through AnnounceRows, at once for
 * the first row of a burst and then from a 100 ms timer. widenTo sizes the columns as each batch
 * is inserted. Every public row number is a model row, and RowOf maps view indexes back to it. A
 * refresh runs BeginReplace, then AddRow (queued in pending_), then CommitReplace or
 * AbandonReplace; ClearRows also ends one.
 */
#include "binding/list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTime>
#include <algorithm>

#include "binding/auto_refresh.h"
#include "binding/list_view_bar.h"
#include "binding/list_view_model.h"
#include "binding/list_view_proxy.h"
#include "binding/table_export.h"

namespace qsx::binding {

namespace {

// A column widens to its values up to this many average characters; the tool tip and the row
// hint show the rest.
constexpr int kWidestCharacters = 60;
// Extra pixels added to each measured value beyond the focus margins, so text does not touch the
// grid lines.
constexpr int kCellBreathing = 4;

// Values that say nothing about a column's kind. widenTo skips them when deciding whether a text
// column holds only numbers, so a blank cell cannot turn a number column into a text column.
bool hasNoValue(const QString& value) {
    return value.isEmpty() || IsNotDone(value) || value == QLatin1String("(NULL)");
}

}  // namespace

// Draws the cell as the style would, then its right and bottom edges. The cells to the left and
// above supply the other two edges. The grid colour comes from the table style hint, or from the
// palette's Mid colour when there is no widget or style. save and restore keep the grid pen out of
// later painting.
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

// One extra pixel each way, so the lines drawn in paint sit outside the content the base delegate
// sized for.
QSize ListViewGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(1, 1);  // room for the grid
}

// Data runs from the model through the proxy to the view. The proxy's text search covers only the
// columns that IsColumnShown accepts, so hidden or zero-width columns never match a filter.
ListView::ListView(QWidget* parent)
    : QTreeView(parent), model_(new ListViewModel(this)), proxy_(new ListViewProxy(this)) {
    setHeader(new ListViewHeader(this));
    proxy_->setSourceModel(model_);
    proxy_->SetSearched([this](int column) { return IsColumnShown(column); });
    setModel(proxy_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // one height for every row: no per-row size queries
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // A click orders by the column, a second the other way round, a third as read.
    header()->setSortIndicatorClearable(true);
    // Column -1 means no column is ordered at the start, so rows appear in the order they were
    // added.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Resizes made by this code set sizing_ around them, so only other resizes, such as a
        // user's drag, mark a column hand-sized, and widenTo then leaves it alone. The bounds
        // check ignores sections that handSized_ does not cover yet.
        if (!sizing_ && size > 0 && column >= 0 && static_cast<size_t>(column) < handSized_.size())
            handSized_[static_cast<size_t>(column)] = true;
    });

    // The timeout restarts the timer only while AnnounceRows finds new rows. The first tick that
    // finds none stops it, so an idle view runs no timer.
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(100);
    connect(&announceTimer_, &QTimer::timeout, this, [this] {
        if (model_->AnnounceRows())
            announceTimer_.start();
    });
    // AnnounceRows emits this once per batch, so the rows first..last are model rows that have
    // just become visible.
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { widenTo(first, last); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] {
        // The number detection restarts only when every row is gone, so the next set of rows is
        // judged afresh.
        if (model_->rowCount() == 0)
            resetContentState();
    });
    // The count shows the proxy's rows, which change on insertion, on removal and when the filter
    // resets the proxy.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(proxy_, signal, this, &ListView::showCount);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &ListView::showCount);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (!selectHandler_)
                    return;
                auto rowOf = [this](const QItemSelection& s) {
                    // The selection is a single whole row, so the first range's top-left index
                    // identifies it; RowOf turns it into a model row.
                    return s.isEmpty() ? -1 : RowOf(s.first().topLeft());
                };
                // The row that lost the selection is told first, as a report list does.
                const int lost = rowOf(deselected), got = rowOf(selected);
                if (lost >= 0)
                    selectHandler_(this, lost, false);
                if (got >= 0)
                    selectHandler_(this, got, true);
            });

    QLineEdit* filter = FilterBox();
    // eventFilter handles Esc, Enter and Down typed into the filter box.
    filter->installEventFilter(this);
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A selected (or current) row the filter hides is no longer selected, and no other row
        // is instead: the view would select the next one.
        const int current = RowOf(currentIndex());
        // The current row is tested against the new text before the proxy applies it, while the
        // row can still be mapped.
        if (current >= 0 && !proxy_->Matches(current, text))
            selectionModel()->clear();
        proxy_->SetFilterText(text);
        showCount();
    });
    auto* find = new QShortcut(QKeySequence::Find, this);
    // activatedAmbiguously is also connected, so Ctrl+F still reaches the filter when another
    // shortcut in the window shares the key.
    for (auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously})
        connect(find, signal, this, [this] {
            FilterBox()->setFocus(Qt::ShortcutFocusReason);
            FilterBox()->selectAll();
        });
}

ListView::~ListView() = default;

ListViewBar* ListView::bar() const {
    // The header is always the ListViewHeader set in the constructor. The static cast relies on
    // that, so a different header set later would break bar().
    return static_cast<ListViewHeader*>(header())->Bar();
}

QLineEdit* ListView::FilterBox() const {
    return bar()->edtFilter;
}

void ListView::SetFilterText(const QString& text) {
    FilterBox()->setText(text);
}

// Safe to call more than once: the grid delegate is installed only when it is not already there.
void ListView::SetReportStyle() {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    if (!dynamic_cast<ListViewGridDelegate*>(itemDelegate()))
        setItemDelegate(new ListViewGridDelegate(this));
    QPalette p = palette();
    // The inactive highlight colours copy the active ones, so the selected row looks the same
    // after focus leaves the view.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
}

int ListView::ColumnCount() const {
    return model_->columnCount();
}

void ListView::ClearColumns() {
    // handSized_ and numbers_ are indexed by column and are cleared together with the columns to
    // keep that indexing aligned.
    model_->ClearColumns();
    proxy_->ClearKinds();
    handSized_.clear();
    numbers_.clear();
}

void ListView::AddColumn(const QString& caption, int width) {
    model_->AddColumn(caption);
    const int column = model_->columnCount() - 1;
    // Both per-column vectors grow to the new column count. For example, a third column (index 2)
    // makes each of them size 3, starting as not hand-sized and nothing seen.
    handSized_.resize(static_cast<size_t>(column) + 1, false);
    numbers_.resize(static_cast<size_t>(column) + 1, 0);
    // sizing_ keeps this resize from being taken for a user's drag. A width of -1 takes the
    // header's hint for the caption. A width of 0 sizes the column to 0 and then hides it.
    sizing_ = true;
    header()->resizeSection(column, width < 0 ? header()->sectionSizeHint(column) : width);
    sizing_ = false;
    if (width == 0)
        setColumnHidden(column, true);
}

QString ListView::Caption(int column) const {
    return model_->headerData(column, Qt::Horizontal).toString();
}

bool ListView::IsColumnShown(int column) const {
    return column >= 0 && column < ColumnCount() && !isColumnHidden(column) &&
           header()->sectionSize(column) > 0;
}

void ListView::SetColumnKind(int column, ColumnKind kind) {
    proxy_->SetKind(column, kind);
}

ColumnKind ListView::Kind(int column) const {
    return proxy_->Kind(column);
}

int ListView::RowCount() const {
    return model_->Count();
}

void ListView::AddRow(const QStringList& texts) {
    // During a replace, rows wait in pending_ and the rows on screen stay untouched until
    // CommitReplace.
    if (replacing_) {
        pending_.push_back(texts);
        return;
    }
    model_->AddRow(texts);
    // The first row of a burst shows at once; the rest wait for the timer.
    if (!announceTimer_.isActive()) {
        // Example: 500 rows added in one loop. Row 1 is announced here, rows 2 to 500 are
        // announced together at the next tick, and the tick after that finds none and stops the
        // timer.
        model_->AnnounceRows();
        announceTimer_.start();
    }
}

void ListView::ShowAddedRows() {
    model_->AnnounceRows();
}

void ListView::ClearRows() {
    // Clearing ends any replace and removes the stale mark, since the rows those refer to are
    // gone.
    replacing_ = false;
    pending_.clear();
    proxy_->SetStale(false);
    bar()->ShowStale({});
    model_->ClearRows();
}

QString ListView::Text(int row, int column) const {
    return model_->Text(row, column);
}

QString ListView::ShownText(int row, int column) const {
    return qsx::binding::ShownText(Kind(column), Text(row, column));
}

std::vector<int> ListView::ShownRows() const {
    // Rows still waiting for the timer are announced first, so the list covers every row added.
    // Each proxy row is mapped back to its model row.
    model_->AnnounceRows();
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(proxy_->rowCount()));
    for (int r = 0; r < proxy_->rowCount(); ++r)
        rows.push_back(proxy_->mapToSource(proxy_->index(r, 0)).row());
    return rows;
}

int ListView::RowOf(const QModelIndex& index) const {
    if (!index.isValid())
        return -1;
    // Accepts indexes of the proxy or of the model; any other index is taken as a model index.
    const QModelIndex source =
        index.model() == proxy_ ? proxy_->mapToSource(index) : QModelIndex(index);
    return source.isValid() ? source.row() : -1;
}

int ListView::RowAt(const QPoint& point) const {
    return RowOf(indexAt(point));
}

int ListView::SelectedRow() const {
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : RowOf(selection.first().topLeft());
}

void ListView::SelectRow(int row) {
    // Announced first so that a row just added can be mapped. A row of -1, a row out of range, or
    // a row the filter hides maps to an invalid index, which clears the selection. A valid row
    // becomes current and selected as a whole row, which triggers the selectionChanged handler in
    // the same way a click would.
    model_->AnnounceRows();
    const QModelIndex index = proxy_->mapFromSource(model_->index(row, 0));
    if (index.isValid())
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clear();
}

// The values read set how wide a column must be and whether a text column holds numbers.
void ListView::widenTo(int first, int last) {
    const QFontMetrics metrics = fontMetrics();
    // The focus-frame margin plus one pixel on each side, plus the extra breathing space.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                       kCellBreathing;
    const int most = metrics.averageCharWidth() * kWidestCharacters;
    // The widest character, at least 1, gives a cheap upper bound on any text's width.
    const int widest = std::max(metrics.maxWidth(), 1);
    for (int c = 0; c < ColumnCount(); ++c) {
        if (!IsColumnShown(c))
            continue;
        const auto k = static_cast<size_t>(c);
        const bool text = Kind(c) == ColumnKind::Text;
        // Hand-sized columns still take part in number detection, but they never widen.
        const bool fixed = handSized_[k];
        const int before = columnWidth(c);
        int wanted = before;
        for (int r = first; r <= last; ++r) {
            // numbers_ only moves from 0 to 1, or from any value to 2, and 2 is final. For
            // example, the values "12", "" and "abc" leave it at 1, then 1, then 2, and from then
            // on no more values are read.
            if (text && numbers_[k] != 2) {
                const QString value = Text(r, c);
                if (!hasNoValue(value))
                    numbers_[k] = IsNumberText(value) ? 1 : 2;
            }
            if (fixed || wanted >= most)
                continue;
            const QString shown = ShownText(r, c);
            // Most values are plainly narrower than the column: no need to measure them.
            if (shown.size() * widest + margin <= wanted)
                continue;
            // The width is capped at most and never drops below wanted, so columns only ever
            // widen.
            wanted = std::max(wanted, std::min(most, metrics.horizontalAdvance(shown) + margin));
        }
        if (wanted > before) {
            sizing_ = true;
            setColumnWidth(c, wanted);
            sizing_ = false;
        }
        // The proxy treats the column as numeric only when every value seen so far was a number. A
        // column with nothing seen yet (0) is not numeric.
        if (text)
            proxy_->SetNumericText(c, numbers_[k] == 1);
    }
}

void ListView::resetContentState() {
    std::fill(numbers_.begin(), numbers_.end(), 0);
}

void ListView::showCount() {
    bar()->ShowCount(proxy_->rowCount(), model_->rowCount());
}

QStringList ListView::keyOf(int row) const {
    // The texts of the key columns. With no key columns, the key is the first shown column's text.
    // With no shown column, the key is empty, and CommitReplace treats an empty key as no key.
    QStringList key;
    for (int c : keyColumns_)
        key << Text(row, c);
    if (key.isEmpty())
        for (int c = 0; c < ColumnCount(); ++c)
            if (IsColumnShown(c))
                return {Text(row, c)};
    return key;
}

int ListView::rowWithKey(const QStringList& key) const {
    // Searches every model row in order, including rows not yet announced. With duplicate keys the
    // earliest row wins.
    for (int r = 0; r < RowCount(); ++r)
        if (keyOf(r) == key)
            return r;
    return -1;
}

void ListView::BeginReplace() {
    // Rows left from an earlier unfinished replace are dropped.
    pending_.clear();
    replacing_ = true;
}

void ListView::CommitReplace() {
    if (!replacing_)
        return;
    replacing_ = false;
    // Rows added before the replace that were still waiting are announced first, so the selection
    // and top row captured below come from everything shown.
    model_->AnnounceRows();
    const int selected = SelectedRow();
    const QStringList selectedKey = selected >= 0 ? keyOf(selected) : QStringList();
    // The row under the viewport's top-left corner is the top row. Its key and the scroll
    // positions are taken before ClearRows removes the old rows.
    const int top = RowAt(QPoint(1, 1));
    const QStringList topKey = top >= 0 ? keyOf(top) : QStringList();
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();

    model_->ClearRows();
    for (QStringList& texts : pending_)
        model_->AddRow(texts);
    pending_.clear();
    model_->AnnounceRows();
    proxy_->SetStale(false);
    bar()->ShowStale({});

    // Lays out the new rows now, so the scroll bar ranges fit them before scrollTo and setValue
    // use them.
    executeDelayedItemsLayout();
    const int again = selectedKey.isEmpty() ? -1 : rowWithKey(selectedKey);
    // When the selected key is not found, nothing is selected, because removing the old rows took
    // the selection with them.
    if (again >= 0)
        SelectRow(again);
    const int newTop = topKey.isEmpty() ? -1 : rowWithKey(topKey);
    const QModelIndex topIndex =
        newTop >= 0 ? proxy_->mapFromSource(model_->index(newTop, 0)) : QModelIndex();
    // The old top row goes back to the top when it still exists; otherwise the old scroll value is
    // restored. The horizontal position is always restored.
    if (topIndex.isValid())
        scrollTo(topIndex, QAbstractItemView::PositionAtTop);
    else
        verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

void ListView::AbandonReplace(bool stale) {
    if (!replacing_)
        return;
    replacing_ = false;
    pending_.clear();
    // The queued rows are always dropped and the shown rows kept. Only a stale abandon greys them
    // and shows the time of the failed refresh.
    if (!stale)
        return;
    proxy_->SetStale(true);
    bar()->ShowStale(QStringLiteral("Stale: the refresh at %1 failed")
                         .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
}

bool ListView::Stale() const {
    return proxy_->Stale();
}

void ListView::SetAutoRefreshOffered(bool offered) {
    autoRefreshOffered_ = offered;
    bar()->OfferAutoRefresh(offered);
    // The AutoRefresh is created on the first offer and kept afterwards. Withdrawing the offer
    // sets its seconds to 0 instead of deleting it, so a later offer reuses the same object.
    if (offered && !autoRefresh_)
        autoRefresh_ =
            new AutoRefresh(bar()->cbAutoRefresh, this, [this] { emit AutoRefreshDue(); });
    if (!offered && autoRefresh_)
        autoRefresh_->SetSeconds(0);
}

QComboBox* ListView::AutoRefreshChooser() const {
    return bar()->cbAutoRefresh;
}

void ListView::Copy() const {
    QApplication::clipboard()->setText(TabSeparated(TableRows(*this, true)));
}

void ListView::SaveCsv() {
    SaveCsvAs(window(), TableRows(*this, false));
}

QSize ListView::minimumSizeHint() const {
    QSize hint = QTreeView::minimumSizeHint();
    // The bar's minimum width, plus the frame on both sides, plus the vertical scroll bar, keeps
    // the bar from being cut by the view's own edges.
    const int bar = this->bar()->minimumSizeHint().width() + 2 * frameWidth() +
                    verticalScrollBar()->sizeHint().width();
    hint.setWidth(std::max(hint.width(), bar));
    return hint;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    // Copy is taken before the tree view sees the key.
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter opens the row where a double click does; elsewhere it is the dialog's.
        const QModelIndex current = currentIndex();
        // Enter is consumed only when a row is selected and something is connected to
        // doubleClicked. Otherwise, and always with Ctrl or Alt held, the key goes to QTreeView
        // and on to the dialog.
        if (current.isValid() && SelectedRow() >= 0 &&
            isSignalConnected(QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked))) {
            emit doubleClicked(current);
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction("&Copy", this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    // Copy and save count every model row, including rows the filter hides.
    copy->setEnabled(RowCount() > 0);
    menu.addAction("&Save as CSV...", this, [this] { SaveCsv(); })->setEnabled(RowCount() > 0);
    menu.addSeparator();
    QAction* find = menu.addAction("&Filter...", this, [this] {
        FilterBox()->setFocus(Qt::ShortcutFocusReason);
        FilterBox()->selectAll();
    });
    // The shortcuts set on these actions show the keys that keyPressEvent and the Find shortcut
    // also handle.
    find->setShortcut(QKeySequence::Find);
    menu.exec(event->globalPos());
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* filter = FilterBox();
    if (watched == filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Esc empties the filter first; an empty one leaves Esc to the window.
        if (key == Qt::Key_Escape && !filter->text().isEmpty()) {
            filter->clear();
            return true;
        }
        // Enter and Down go to the rows, not to the window's default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            setFocus(Qt::OtherFocusReason);
            // ShownRows announces waiting rows, so the first row shown can be selected even before
            // the timer has fired.
            const std::vector<int> shown = ShownRows();
            if (SelectedRow() < 0 && !shown.empty())
                SelectRow(shown.front());
            return true;
        }
    }
    return QTreeView::eventFilter(watched, event);
}

}  // namespace qsx::binding
