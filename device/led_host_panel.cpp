/*
 * A widget that fills its whole rectangle in one of two colours; SetBlack repaints only when the
 * state actually changes.
 */
#include "device/led_host_panel.h"

#include <QPainter>

namespace qsx::device {

LedHostPanel::LedHostPanel(const QString& name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    // The paint event covers every pixel, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedHostPanel::SetBlack(bool black) {
    if (black == black_)
        return;
    black_ = black;
    update();
}

void LedHostPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), black_ ? QColor(Qt::black) : QColor(0x23, 0x27, 0x2d));
}

}  // namespace qsx::device
