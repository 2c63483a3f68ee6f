/*
 * Shows the message log in a tree view through a sort-filter proxy keyed on the kind column, with
 * a failures-only check box and Copy and Close buttons. The proxy sits between the log and the
 * view, so any row the view or its selection reports must be mapped to the log's own row before
 * the log is asked for text. Rows that get through the proxy trigger followNewest, which keeps the
 * view at the end only when it already was there.
 */
#include "shell/messages_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/qt_text.h"
#include "generic/main_window_state.h"
#include "shell/message_log.h"

namespace qsx::shell {

MessagesWindow::MessagesWindow(MessageLog* log, QWidget* owner)
    : QWidget(owner, Qt::Window), log_(log), shown_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("MessagesWindow"));
    setWindowTitle(QStringLiteral("Messages: ") +
                   binding::QStringOf(generic::AppState().deviceAddress));
    shown_->setSourceModel(log_);
    // The filter matches the kind column's display text, which is KindText's output.
    shown_->setFilterKeyColumn(MessageLog::KindColumn);

    List = new QTreeView(this);
    List->setObjectName(QStringLiteral("MessageList"));
    List->setModel(shown_);
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setAlternatingRowColors(true);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = List->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(MessageLog::TimeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(MessageLog::KindColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(MessageLog::CountColumn, QHeaderView::ResizeToContents);

    // Ctrl+C in the list copies as the button does.
    auto* copy = new QAction(List);
    copy->setShortcut(QKeySequence::Copy);
    // Takes effect only while the list has focus, so Ctrl+C elsewhere in the window is left alone.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &MessagesWindow::Copy);
    List->addAction(copy);

    chkFailuresOnly = new QCheckBox(QStringLiteral("&Failures only"), this);
    chkFailuresOnly->setObjectName(QStringLiteral("chkFailuresOnly"));
    connect(chkFailuresOnly, &QCheckBox::toggled, this, [this](bool only) {
        // A fixed-string filter matches a substring; of the three kind texts only "Failure"
        // contains "Failure". An empty string shows every row.
        shown_->setFilterFixedString(only ? MessageLog::KindText(generic::ReportLevel::Failure)
                                          : QString());
        // After the filter changes, the view goes to the newest matching report.
        List->scrollToBottom();
    });
    btnCopy = new QPushButton(QStringLiteral("&Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    connect(btnCopy, &QPushButton::clicked, this, &MessagesWindow::Copy);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkFailuresOnly);
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    setTabOrder(List, chkFailuresOnly);
    setTabOrder(chkFailuresOnly, btnCopy);
    setTabOrder(btnCopy, btnClose);

    connect(shown_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) { followNewest(first); });
    resize(generic::Scaled(760), generic::Scaled(320));
    List->scrollToBottom();
}

// A reader at the bottom of the list goes on seeing the newest report; one who scrolled up to
// read is left where he is.
void MessagesWindow::followNewest(int first) {
    QScrollBar* bar = List->verticalScrollBar();
    // The list counts as at the bottom within one row's height. The floor of 1 covers a list whose
    // first row has no size hint.
    const int rowHeight = std::max(List->sizeHintForRow(0), 1);
    const bool atBottom = bar->value() >= bar->maximum() - rowHeight;
    // first == 0 means the list was empty before, so the first rows are always followed.
    if (atBottom || first == 0)
        List->scrollToBottom();
}

void MessagesWindow::Copy() {
    QList<int> rows;
    // selectedRows gives one index per selected row, in column 0.
    const QModelIndexList selected = List->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        rows << shown_->mapToSource(index).row();
    // With nothing selected, every row the filter shows is copied, not the whole log.
    if (rows.isEmpty())
        for (int row = 0; row < shown_->rowCount(); ++row)
            rows << shown_->mapToSource(shown_->index(row, 0)).row();
    // Sorted into log order, because the selection lists rows in the order they were picked.
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(log_->Lines(rows));
}

}  // namespace qsx::shell
