// Panel 0 of the main window's status bar, where every failure of the window and of its
// bindings is reported. It spans the bar; a text too long for it ends in an ellipsis and shows
// whole as the tooltip.
#pragma once

#include <QLabel>

namespace qsx::shell {

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace qsx::shell
