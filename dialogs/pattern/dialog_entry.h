// An entry of a feature's index of dedicated dialogs: what the menu needs to open a dialog by
// the class name its data gives, and what the data checks need to check its tables. Each feature
// folder keeps one explicit list of its entries; the factory joins the lists.
#pragma once

#include <QDialog>
#include <vector>

#include "catalog/menu_entry.h"
#include "dialogs/pattern/progress.h"
#include "dialogs/pattern/var_table.h"

namespace qsx::dialogs {

struct DialogEntry {
    const char* className;                   // as the menu data names it ("TVlanStaticForm")
    QDialog* (*create)(QWidget* parent);     // a dialog ready to be shown: Create<TVlanStaticForm>
    std::vector<const VarTable*> tables;     // every descriptor table it and its sub-dialogs load
    const ProgressStep* progress = nullptr;  // the long write it waits out, if any
    catalog::MenuRule before = catalog::MenuRule::None;  // what the main window does first
    catalog::MenuRule after = catalog::MenuRule::None;   // and once the dialog has closed
};

// Builds a dedicated dialog and finishes it as the pattern does every dialog: the large-fonts
// rule on its designed size, its buttons wired, their first state.
template <typename Dialog>
QDialog* Create(QWidget* parent) {
    auto* dialog = new Dialog(parent);
    dialog->finishCreation();
    return dialog;
}

}  // namespace qsx::dialogs
