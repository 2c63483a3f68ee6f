#include "shell/module_icon.h"

#include <QPainter>

namespace qsx::shell {

QPixmap ModuleIcon(int size) {
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // The chassis, seen from the front, a little from above.
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.setBrush(QColor(226, 229, 234));
    p.drawRoundedRect(QRectF(1.5, 7.5, 29, 11), 1.5, 1.5);
    p.setBrush(QColor(70, 78, 92));
    p.drawRoundedRect(QRectF(1.5, 18.5, 29, 6), 1.5, 1.5);

    // Two rows of ports, and their link LEDs.
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            const qreal x = 4 + col * 3.5, y = 9.5 + row * 4;
            p.setBrush(QColor(35, 38, 44));
            p.drawRect(QRectF(x, y, 2.6, 2.8));
            p.setBrush((col + row) % 3 == 0 ? QColor(250, 160, 30) : QColor(60, 200, 80));
            p.drawRect(QRectF(x + 0.6, y + 0.3, 1.4, 0.7));
        }
    }
    // The uplink port and the power LED.
    p.setBrush(QColor(35, 38, 44));
    p.drawRect(QRectF(25.5, 9.5, 3.5, 6.8));
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(27, 21.5), 1.2, 1.2);
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(4, 20.8, 12, 1.4));
    return icon;
}

}  // namespace qsx::shell
