#include "device/port_button.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include "catalog/port_popup.h"
#include "device/front_picture.h"
#include "generic/main_window_state.h"

namespace qsx::device {

namespace {

const QColor kFocusFrame(0xf2, 0xf2, 0xf2);

}  // namespace

PortButton::PortButton(const PortButtonPlace& place, int portIndex, QWidget* parent)
    : QAbstractButton(parent), place_(place), portIndex_(portIndex) {
    setObjectName(QStringLiteral("SpeedButton%1").arg(place.button));
    setCheckable(true);
    // The stack view makes one port of each panel a Tab stop; the others take the focus by
    // the arrow keys and by a click.
    setFocusPolicy(Qt::ClickFocus);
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
    // The keyboard's place is a dotted light frame: blue marks the selected port alone.
    if (hasFocus()) {
        p.resetTransform();
        QPen pen(kFocusFrame, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

bool PortButton::event(QEvent* e) {
    // The window system turns the Menu key into a context menu event for the focused control:
    // the popup opens under the port, as Shift+F10 opens it.
    if (e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        emit popupKeyPressed();
        return true;
    }
    return QAbstractButton::event(e);
}

void PortButton::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if ((key == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) || key == Qt::Key_Menu) {
        emit popupKeyPressed();
        e->accept();
        return;
    }
    if (e->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        emit arrowPressed(key);
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PortButton::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    emit focused();
}

}  // namespace qsx::device
