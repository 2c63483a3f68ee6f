/*
 * A plain-text label drawn by hand: the text is cut with an ellipsis to the width left after the
 * indent. When marked, a warning icon sized to the font's line height comes first and the text is
 * painted dark red. The tooltip shows the whole text, and a left-button release inside the panel
 * emits clicked.
 */
#include "shell/status_panel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace qsx::shell {

namespace {

const QColor kMarkedText(0xB0, 0x00, 0x00);

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // A long report must not widen the window: the panel takes the width the bar gives it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
    setCursor(Qt::PointingHandCursor);
}

void StatusPanel::SetMarked(bool marked) {
    if (marked_ == marked)
        return;
    marked_ = marked;
    update();
}

bool StatusPanel::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (text().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text(), this);
        // Handled either way, so QLabel's own tooltip handling never runs.
        return true;
    }
    return QLabel::event(e);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // A press dragged off the panel before its release emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// A marked failure: a warning sign before it and the text in red.
void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = contentsRect().adjusted(qMax(indent(), 0), 0, 0, 0);
    QPalette colours = palette();
    if (marked_) {
        const int side = qMin(area.height(), fontMetrics().height());
        const QIcon sign = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        sign.paint(&painter,
                   QRect(area.left(), area.top() + (area.height() - side) / 2, side, side));
        // The text starts a third of the icon's side past the icon: a 15-pixel icon leaves a
        // 5-pixel gap before the text.
        area.adjust(side + side / 3, 0, 0, 0);
        colours.setColor(foregroundRole(), kMarkedText);
    }
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), colours, isEnabled(), shown,
                          foregroundRole());
}

}  // namespace qsx::shell
