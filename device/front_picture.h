// The pictures of the fronts, drawn from the same data that places the buttons and LEDs: the
// chassis with its jack groups, LED captions, maker, model and unit number, and the jacks the
// port buttons show. Coordinates are the designed ones (96 dots per inch); the painter scales.
#pragma once

#include <QRectF>

#include "device/panel_model.h"

class QPainter;

namespace qsx::device {

// The front of a unit, without jacks and LEDs (the buttons and LED hosts draw those).
void PaintFront(QPainter& painter, const PanelModel& model, int unit);

// A jack filling the rectangle: an RJ45 socket whose latch notch faces the panel's edge, or an
// SFP cage. A button that is down is drawn sunk in, with the selection's ring.
void PaintJack(QPainter& painter, const QRectF& rect, JackKind kind, bool upperRow, bool down);

}  // namespace qsx::device
