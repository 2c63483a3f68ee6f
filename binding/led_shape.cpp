/*
 * Paints an LED as a rectangle or an ellipse, filled and outlined in colours given as 0x00BBGGRR
 * values.
 */
#include "binding/led_shape.h"

#include <QPainter>

NxLedShape::NxLedShape(NxShapeKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // A rectangle covers every pixel it owns, so its host is not repainted beneath it.
    if (kind_ == NxShapeKind::Rectangle)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void NxLedShape::SetColours(uint32_t fill, uint32_t outline) {
    // Setting the same colours again schedules no repaint.
    if (fill == fill_ && outline == outline_)
        return;
    fill_ = fill;
    outline_ = outline;
    update();
}

void NxLedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (kind_ == NxShapeKind::Rectangle) {
        p.fillRect(r, QColorOfBgr(outline_));
        // The outline is the one-pixel border left around the inset fill; a rectangle of 2 pixels
        // or less in either size shows the outline colour only.
        if (r.width() > 2 && r.height() > 2)
            p.fillRect(r.adjusted(1, 1, -1, -1), QColorOfBgr(fill_));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColorOfBgr(outline_));
    p.setBrush(QColorOfBgr(fill_));
    // The half-pixel inset keeps the antialiased one-pixel pen inside the widget.
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

QColor QColorOfBgr(uint32_t colour) {
    // Red is the low byte, so 0x000000FF gives pure red.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
