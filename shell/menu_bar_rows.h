// The main window's menu bar. When the window is too narrow for all its menus it wraps them onto
// further rows, as the system's menu bars do, rather than hiding the last ones (Help among them)
// behind an extension button.
#pragma once

#include <QList>
#include <QWidget>
#include <vector>

class QAction;
class QMenuBar;

namespace qsx::shell {

class MenuBarRows : public QWidget {
    Q_OBJECT
public:
    explicit MenuBarRows(QWidget* parent = nullptr);

    // The menus are built into the first row; Wrap spreads them.
    QMenuBar* FirstRow() const { return rows_.front(); }
    // Spreads the menus over as many rows as the width needs. Returns the rows' height.
    int Wrap(int width);
    int RowCount() const;
    const std::vector<QMenuBar*>& Rows() const { return rows_; }

private:
    int ItemWidth(QMenuBar* row, QAction* action) const;

    std::vector<QMenuBar*> rows_;
    QList<QAction*> menus_;  // the top-level entries, in order
};

}  // namespace qsx::shell
