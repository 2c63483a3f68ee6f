// The menus built from the menu data: one QAction per entry, carrying the entry's name and exact
// caption, visible as designed. A command entry is usable once its kind of command is wired;
// until then it shows disabled with a tooltip that says so. Entries that hold submenus, and the
// entries whose handler does nothing, stay enabled. The menu rules switch entries through this
// class alone, so availability and the rules meet in one place.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalog/menu_entry.h"

class QAction;
class QMenu;
class QMenuBar;

namespace qsx::shell {

class MenuFromData : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const catalog::MenuEntry& entry)>;

    // The entries of depth 0 go into the menu bar, or into the popup menu; deeper ones into
    // the submenu of the entry above them.
    MenuFromData(const std::vector<catalog::MenuEntry>& entries, QMenuBar* bar);
    MenuFromData(const std::vector<catalog::MenuEntry>& entries, QMenu* popup);

    // Every entry of this kind runs the handler when chosen, and becomes usable; with a test,
    // only the entries it accepts (the others stay disabled, saying why).
    using Available = std::function<bool(const catalog::MenuEntry& entry)>;
    void Wire(catalog::MenuAction kind, Handler handler, const Available& available = {});

    // The entry's action (a submenu's menu action); nullptr for a name not in the data.
    QAction* Action(const std::string& name) const;
    // The rules: shown or hidden, enabled or disabled. A rule cannot enable an entry whose
    // command is not wired yet.
    void SetVisible(const std::string& name, bool visible);
    void SetEnabled(const std::string& name, bool enabled);

    static const char* NotAvailableText();

private:
    struct Item {
        const catalog::MenuEntry* entry = nullptr;
        QAction* action = nullptr;
        bool wired = false;
        bool enabled = true;  // as the rules left it
    };

    void Build(const std::vector<catalog::MenuEntry>& entries, QWidget* top);
    void Update(Item& item);
    Item* Find(const std::string& name);

    std::vector<catalog::MenuEntry> entries_;
    std::vector<Item> items_;
    std::map<std::string, size_t> byName_;
    std::map<catalog::MenuAction, Handler> handlers_;
};

}  // namespace qsx::shell
