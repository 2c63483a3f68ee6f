// Panel 0 of the main window's status bar, where every failure of the window and of its
// bindings is reported. It spans the bar; a text too long for it ends in an ellipsis and shows
// whole as the tooltip. A failure the user has not seen yet is marked; a click on the panel
// asks for every message of the session.
#pragma once

#include <QLabel>

namespace qsx::shell {

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void SetMarked(bool marked);
    bool Marked() const { return marked_; }

signals:
    void clicked();

protected:
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool marked_ = false;
};

}  // namespace qsx::shell
