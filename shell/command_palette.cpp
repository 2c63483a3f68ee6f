/*
 * Gathers the menu commands once, when the palette is built, by walking each bar's visible,
 * enabled top menus recursively. Each action is stored with its path, joined by " > ". Every edit
 * of the search box refills the list from Matching. Enter or item activation runs the current
 * item's action only after the dialog has closed. Because the commands are not gathered again, the
 * list reflects the menus as they were when the palette opened.
 */
#include "shell/command_palette.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/mnemonics.h"

namespace qsx::shell {

namespace {

QString captionOf(const QAction* a) {
    // Removing the mnemonic lets "file" match a caption written "&File".
    return WithoutMnemonic(a->text()).trimmed();
}

}  // namespace

CommandPalette::CommandPalette(const std::vector<QMenuBar*>& bars, QWidget* parent)
    : QDialog(parent) {
    setObjectName("CommandPalette");
    setWindowTitle("Find Command");
    search_ = new QLineEdit;
    search_->setObjectName("edtFindCommand");
    search_->setPlaceholderText("Type part of a command's name or menu");
    search_->setClearButtonEnabled(true);
    results_ = new QListWidget;
    results_->setObjectName("lstCommands");
    results_->setUniformItemSizes(true);
    auto* hint = new QLabel("Enter runs the selected command; Escape closes.");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(results_, 1);
    layout->addWidget(hint);
    resize(560, 380);

    // A top menu without a submenu is skipped; each path starts with its top menu's caption.
    for (QMenuBar* bar : bars)
        for (QAction* top : bar->actions())
            if (top->isVisible() && top->isEnabled() && top->menu())
                collect(top->menu(), captionOf(top));

    connect(search_, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(results_, &QListWidget::itemActivated, this, [this] { run(); });
    // Up and Down in the search box move through the results.
    search_->installEventFilter(this);
    connect(search_, &QLineEdit::returnPressed, this, [this] { run(); });
    refill();
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // The key is passed to the list so the selection moves while focus stays in the search
            // box; returning true keeps the line edit from handling it.
            QCoreApplication::sendEvent(results_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CommandPalette::collect(QMenu* menu, const QString& path) {
    for (QAction* a : menu->actions()) {
        // A hidden or disabled submenu is skipped whole, so nothing beneath it is offered.
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        const QString here = path + " > " + captionOf(a);
        if (a->menu())
            collect(a->menu(), here);
        else
            commands_.push_back({a, here});
    }
}

std::vector<const CommandPalette::Command*> CommandPalette::Matching(const QString& text) const {
    // Empty or blank text gives no words, so every command matches.
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    std::vector<const Command*> found;
    for (const Command& c : commands_) {
        bool all = true;
        for (const QString& w : words)
            all = all && c.path.contains(w, Qt::CaseInsensitive);
        // The check drops entries whose action has been destroyed, since QPointer then holds null.
        if (all && c.action)
            found.push_back(&c);
    }
    // Commands whose own caption matches come first.
    std::stable_sort(found.begin(), found.end(), [&](const Command* a, const Command* b) {
        const bool ca = captionOf(a->action).contains(text.trimmed(), Qt::CaseInsensitive);
        const bool cb = captionOf(b->action).contains(text.trimmed(), Qt::CaseInsensitive);
        return ca && !cb;
    });
    return found;
}

void CommandPalette::refill() {
    results_->clear();
    for (const Command* c : Matching(search_->text())) {
        auto* item = new QListWidgetItem(c->path, results_);
        // The action is stored as a QObject in UserRole, and run casts it back.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(c->action.data())));
    }
    if (results_->count() > 0)
        results_->setCurrentRow(0);
}

void CommandPalette::run() {
    QListWidgetItem* item = results_->currentItem();
    if (!item)
        return;
    // The QPointer becomes null if the action is destroyed before the deferred call runs.
    QPointer<QAction> action = qobject_cast<QAction*>(item->data(Qt::UserRole).value<QObject*>());
    accept();
    // The command opens its own modal dialog: run it once the palette has gone.
    if (action)
        QTimer::singleShot(0, action, [action] {
            if (action)
                action->trigger();
        });
}

}  // namespace qsx::shell
