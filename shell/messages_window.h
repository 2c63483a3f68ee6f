// The Messages window: every report of the session with its time, failures marked, so that a
// failure the status bar has moved on from can still be read, and copied. Opened from the Help
// menu and by a click on the status bar; it stays open beside the main window.
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace qsx::shell {

class MessageLog;

class MessagesWindow : public QWidget {
    Q_OBJECT
public:
    MessagesWindow(MessageLog* log, QWidget* owner);

    // The selected lines, or every line shown when none is selected, to the clipboard.
    void Copy();

    QTreeView* List = nullptr;
    QCheckBox* chkFailuresOnly = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void followNewest(int first);

    MessageLog* log_;
    QSortFilterProxyModel* shown_;
};

}  // namespace qsx::shell
