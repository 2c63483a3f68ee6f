#include "device/port_button.h"

#include <QPainter>

#include "catalog/port_popup.h"
#include "device/front_picture.h"
#include "generic/main_window_state.h"

namespace qsx::device {

PortButton::PortButton(const PortButtonPlace& place, int portIndex, QWidget* parent)
    : QAbstractButton(parent), place_(place), portIndex_(portIndex) {
    setObjectName(QStringLiteral("SpeedButton%1").arg(place.button));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setGeometry(generic::Scaled(place.place.x), generic::Scaled(place.place.y),
                generic::Scaled(place.place.width), generic::Scaled(place.place.height));
}

std::string PortButton::PortKey() const {
    return qsx::catalog::PortKey(portIndex_, place_.medium);
}

void PortButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal scale = generic::AppState().scale;
    p.scale(scale, scale);
    PaintJack(p, QRectF(0, 0, width() / scale, height() / scale), place_.jack, place_.upperRow,
              isChecked() || isDown());
}

}  // namespace qsx::device
