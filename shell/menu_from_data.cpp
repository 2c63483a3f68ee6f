/*
 * Builds QActions and submenus from a flat list of menu entries, where each entry's depth places
 * it under the nearest earlier entry one level up. Every entry gets an Item with its action and
 * two flags, wired and enabled. Update derives the action's enabled state and tooltip from both
 * flags, so Wire on the command side and SetEnabled from the rules each change one flag and
 * neither overrides the other. A leaf action looks up the handler for its entry's kind only when
 * triggered, so handlers may be wired after the menus are built.
 */
#include "shell/menu_from_data.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/mnemonics.h"

namespace qsx::shell {

namespace {

// A caption is shown as written: an ampersand is no mnemonic marker here.
QString captionOf(const catalog::MenuEntry& entry) {
    return QString::fromUtf8(entry.caption).replace('&', QStringLiteral("&&"));
}

bool needsHandler(catalog::MenuAction kind) {
    return kind != catalog::MenuAction::Submenu && kind != catalog::MenuAction::NoAction;
}

}  // namespace

MenuFromData::MenuFromData(const std::vector<catalog::MenuEntry>& entries, QMenuBar* bar)
    : QObject(bar) {
    Build(entries, bar);
}

MenuFromData::MenuFromData(const std::vector<catalog::MenuEntry>& entries, QMenu* popup)
    : QObject(popup) {
    popup->setToolTipsVisible(true);
    Build(entries, popup);
}

const char* MenuFromData::NotAvailableText() {
    return "Not available yet";
}

void MenuFromData::Build(const std::vector<catalog::MenuEntry>& data, QWidget* top) {
    // The data is copied and each Item points into this copy, so entries_ must not be changed
    // after Build or those pointers dangle.
    entries_ = data;
    const std::vector<catalog::MenuEntry>& entries = entries_;
    auto* bar = qobject_cast<QMenuBar*>(top);
    auto* popup = qobject_cast<QMenu*>(top);
    std::vector<QMenu*> open;  // the submenu at each depth above the current entry
    items_.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const catalog::MenuEntry& e = entries[i];
        const auto depth = static_cast<size_t>(e.depth);
        // Trims the stack of open submenus to this entry's depth, so the parent is the last
        // submenu opened one level up. At depth 0 the parent is the popup, or null when building
        // into the menu bar.
        open.resize(depth);
        QMenu* parent = depth > 0 ? open[depth - 1] : popup;
        // An entry holds a submenu exactly when the next entry is deeper. Depths 0, 1, 1, 0 make
        // the first entry a menu with two items, and the last entry a plain action.
        const bool holdsMenu = i + 1 < entries.size() && entries[i + 1].depth > e.depth;

        QAction* action = nullptr;
        if (holdsMenu) {
            QMenu* menu = parent ? parent->addMenu(captionOf(e)) : bar->addMenu(captionOf(e));
            menu->setObjectName(QString::fromUtf8(e.name));
            menu->setToolTipsVisible(true);
            action = menu->menuAction();
            open.push_back(menu);
        } else {
            action = parent ? parent->addAction(captionOf(e)) : bar->addAction(captionOf(e));
            const size_t index = items_.size();
            // Captures the item's index, not a pointer, and resolves the entry and handler only
            // when the action fires; with no handler for the kind, nothing happens.
            connect(action, &QAction::triggered, this, [this, index] {
                const catalog::MenuEntry& entry = *items_[index].entry;
                auto handler = handlers_.find(entry.action);
                if (handler != handlers_.end())
                    handler->second(entry);
            });
        }
        action->setObjectName(QString::fromUtf8(e.name));
        action->setVisible(!e.hidden);
        // emplace keeps the first index for a name, so a later duplicate name can't be found by
        // Action, SetVisible or SetEnabled.
        byName_.emplace(e.name, items_.size());
        // Submenu holders, and kinds that need no handler, count as wired from the start, so only
        // the rules can disable them.
        items_.push_back({&e, action, !needsHandler(e.action) || holdsMenu, true});
        Update(items_.back());
    }
    // Runs once the whole tree exists. It reads the captions back, turning the doubled ampersands
    // into single ones, and marks one letter per entry on every level.
    AssignMnemonics(top);
}

void MenuFromData::Wire(catalog::MenuAction kind, Handler handler, const Available& available) {
    handlers_[kind] = std::move(handler);
    for (Item& item : items_) {
        // Submenu holders are skipped. An entry the test rejects stays unwired, though the handler
        // is still stored for its kind.
        if (item.entry->action == kind && !item.action->menu() &&
            (!available || available(*item.entry))) {
            item.wired = true;
            Update(item);
        }
    }
}

QAction* MenuFromData::Action(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : items_[it->second].action;
}

MenuFromData::Item* MenuFromData::Find(const std::string& name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &items_[it->second];
}

void MenuFromData::SetVisible(const std::string& name, bool visible) {
    if (Item* item = Find(name))
        item->action->setVisible(visible);
}

void MenuFromData::SetEnabled(const std::string& name, bool enabled) {
    if (Item* item = Find(name)) {
        item->enabled = enabled;
        Update(*item);
    }
}

void MenuFromData::Update(Item& item) {
    // Enabled only when both wired and left enabled by the rules; an unwired entry also gets the
    // not-available tooltip.
    item.action->setEnabled(item.wired && item.enabled);
    item.action->setToolTip(item.wired ? QString() : QString::fromUtf8(NotAvailableText()));
}

}  // namespace qsx::shell
