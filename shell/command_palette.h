// Find Command: a search box over every menu command by caption and menu path, narrowing as
// the user types; Enter runs the chosen command exactly as its menu entry would. Hidden and
// disabled entries are not offered.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMenuBar;

namespace qsx::shell {

class CommandPalette : public QDialog {
    Q_OBJECT

public:
    // The commands of the menus the menu bars hold (a window's bar may be spread over rows).
    CommandPalette(const std::vector<QMenuBar*>& bars, QWidget* parent = nullptr);

    // The commands the menu offers now: enabled, visible, with their menus visible too.
    struct Command {
        QPointer<QAction> action;
        QString path;  // "Basic Configuration > Equipment Management > Power Table"
    };
    const std::vector<Command>& Commands() const { return commands_; }
    // The commands matching a text: every word of it in the path, without regard to case.
    std::vector<const Command*> Matching(const QString& text) const;

    QLineEdit* SearchBox() const { return search_; }
    QListWidget* Results() const { return results_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collect(QMenu* menu, const QString& path);
    void refill();
    void run();

    std::vector<Command> commands_;
    QLineEdit* search_;
    QListWidget* results_;
};

}  // namespace qsx::shell
