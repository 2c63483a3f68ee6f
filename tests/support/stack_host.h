// A window that plays the main window for the stack view: a scroll box above a one-panel status
// bar, the port popup menu, and the report place writing into the status panel. It notes every
// report, so a test can count them.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QWidget>
#include <string>
#include <vector>

#include "device/stack_view.h"

namespace qsxtest {

class StackHostWindow : public QWidget {
public:
    StackHostWindow();
    ~StackHostWindow() override;

    qsx::device::StackHost Host();

    QScrollArea* scrollBox;
    QLabel* statusPanel;  // status bar panel 0
    QMenu* portMenu;
    std::vector<std::string> reports;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace qsxtest
