/*
 * Lays out the main window's top-level menus over one or more stacked QMenuBar rows in a vertical
 * layout. The menus are built into the first row. Wrap then takes every top-level action off all
 * rows and deals them back in order, starting a new row whenever the next one would pass the
 * available width. It returns the total height so the caller can size the area. Rows are made on
 * demand; the ones not needed are hidden, not removed.
 */
#include "shell/menu_bar_rows.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

namespace qsx::shell {

MenuBarRows::MenuBarRows(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainMenu1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The first row always exists: FirstRow, ItemWidth's style lookups and Wrap all use
    // rows_.front() and rely on rows_ never being empty.
    rows_.push_back(new QMenuBar(this));
    layout->addWidget(rows_.front());
}

// As the menu bar measures an entry.
int MenuBarRows::ItemWidth(QMenuBar* row, QAction* action) const {
    QStyleOptionMenuItem option;
    option.initFrom(row);
    option.text = action->text();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    // Measured with mnemonic handling, as the menu bar sizes its own items, so the width matches
    // what the style draws.
    const QSize text = row->fontMetrics().size(Qt::TextShowMnemonic, action->text());
    const QSize item = row->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, row);
    return item.width() + row->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, row);
}

int MenuBarRows::Wrap(int width) {
    // The first call captures the top-level order from the first row; later calls reuse that list,
    // because the loop below empties every row.
    if (menus_.isEmpty())
        menus_ = rows_.front()->actions();
    for (QMenuBar* row : rows_) {
        for (QAction* action : row->actions())
            row->removeAction(action);
    }
    QStyle* style = rows_.front()->style();
    const int margins =
        2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, rows_.front()) +
             style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, rows_.front()));
    // The usable width leaves out the bar's horizontal margin and panel width on both sides.
    const int room = width - margins;
    size_t current = 0;
    int used = 0;
    for (QAction* action : menus_) {
        // A hidden menu takes no width but is still added to the row, so it keeps its place in the
        // order if it is shown later.
        const int w = action->isVisible() ? ItemWidth(rows_[current], action) : 0;
        // The used > 0 test makes every row take at least one entry, so a menu wider than the room
        // sits alone on its row. With room 300 and widths 120, 120, 120, the rows become [120,
        // 120] and [120].
        if (used > 0 && used + w > room) {
            ++current;
            used = 0;
            if (current == rows_.size()) {
                rows_.push_back(new QMenuBar(this));
                layout()->addWidget(rows_.back());
            }
        }
        rows_[current]->addAction(action);
        used += w;
    }
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setVisible(i <= current);
    int height = 0;
    for (size_t i = 0; i <= current; ++i)
        height += rows_[i]->sizeHint().height();
    return height;
}

int MenuBarRows::RowCount() const {
    int shown = 0;
    for (QMenuBar* row : rows_)
        shown += !row->isHidden();
    return shown;
}

}  // namespace qsx::shell
