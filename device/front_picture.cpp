/*
 * Paints a unit's front in designed pixels from its PanelModel alone, so the picture lines up with
 * widgets placed from the same model. PaintFront draws the layers from back to front: the chassis,
 * then the recessed plates found by grouping the places from ButtonPlaces, then the port numbers,
 * the LED captions, the label with the unit number and the badge. Later layers therefore cover
 * earlier ones. PaintJack draws one button's jack by itself, and it saves and restores the painter
 * so the caller's pen, brush and hints are unchanged afterwards.
 */
#include "device/front_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qsx::device {

namespace {

// Colours for the two ends of the face gradient, the lit and shaded one-pixel edges, the plates
// and their outline, the bright and dim texts, the maker's name and the ring around a pressed
// jack.
const QColor kFaceTop(0x56, 0x5f, 0x6a);
const QColor kFaceBottom(0x3a, 0x41, 0x4a);
const QColor kEdgeLight(0x7d, 0x87, 0x93);
const QColor kEdgeDark(0x1c, 0x20, 0x25);
const QColor kPlate(0x2b, 0x30, 0x37);
const QColor kPlateEdge(0x1f, 0x23, 0x28);
const QColor kText(0xdc, 0xe1, 0xe7);
const QColor kDimText(0xa9, 0xb1, 0xba);
const QColor kMaker(0x8c, 0xc3, 0xf2);
const QColor kSelection(0x3d, 0x9b, 0xff);

// Sizes are in designed pixels, truncated and kept at least 1, so font(7.9) gives 7 and font(0.4)
// gives 1. Letter spacing is set only when asked for. Hinting is off, so glyphs scale with the
// painter instead of snapping to device pixels.
QFont font(double pixels, bool bold = false, double spacing = 0) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    f.setBold(bold);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QRectF rectOf(const PanelRect& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

// Jacks whose columns lie close together share a recessed plate with the LEDs above them.
std::vector<QRectF> jackGroups(const PanelModel& m) {
    std::vector<QRectF> groups;
    const auto places = ButtonPlaces(m);
    QRectF current;
    // Starting far to the left makes the gap test pass for the first button. That first pass only
    // opens the first group, because nothing is pushed while current is still empty.
    int lastRight = -1000;
    for (const PortButtonPlace& b : places) {
        const QRectF r = rectOf(b.place);
        // A group ends after a gap of more than 8 pixels past the rightmost edge so far, or when
        // the places jump back left. With 25-wide columns at 486 and 530, the first ends at 511
        // and 530 > 519, so the second starts a new plate. Columns at 358 and 383 touch and stay
        // together.
        const bool newGroup = r.left() > lastRight + 8 || r.left() < current.left() - 1;
        // Cuts happen only at an upper-row button, so a column's lower jack always joins the plate
        // of the jack above it.
        if (!current.isNull() && newGroup && b.upperRow) {
            groups.push_back(current);
            current = QRectF();
        }
        current = current.isNull() ? r : current.united(r);
        lastRight = static_cast<int>(std::max<qreal>(lastRight, r.right()));
    }
    if (!current.isNull())
        groups.push_back(current);
    return groups;
}

// A vertical gradient fills the face, then one-pixel edges are drawn: light along the top and
// left, dark along the bottom and right.
void paintChassis(QPainter& p, const PanelModel& m) {
    const QRectF face(0, 0, m.width, m.height);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, kFaceTop);
    g.setColorAt(1, kFaceBottom);
    p.fillRect(face, g);
    p.fillRect(QRectF(0, 0, m.width, 1), kEdgeLight);
    p.fillRect(QRectF(0, 0, 1, m.height), kEdgeLight);
    p.fillRect(QRectF(0, m.height - 1, m.width, 1), kEdgeDark);
    p.fillRect(QRectF(m.width - 1, 0, 1, m.height), kEdgeDark);
}

void paintPlates(QPainter& p, const PanelModel& m) {
    p.setPen(QPen(kPlateEdge, 1));
    p.setBrush(kPlate);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRectF& g : jackGroups(m)) {
        // From just above the LED row down to below the port numbers of the lower jacks.
        const QRectF plate(g.left() - 3, 4, g.width() + 6, g.bottom() + 8 - 4);
        // The half-pixel inset centres the one-pixel outline on pixels. For rows at y 21 and 48
        // with 23-high jacks, the group ends at 71, so the plate spans y 4 to 79.
        p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
    // Antialiasing goes off again before the numbers and captions are painted.
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The port numbers printed by the jacks: above the upper row, below the lower.
void paintPortNumbers(QPainter& p, const PanelModel& m) {
    // Each number sits in a 7-pixel band on the side away from the other row. Two buttons standing
    // for one port on different media both print that port's number.
    p.setPen(kDimText);
    p.setFont(font(6));
    for (const PortButtonPlace& b : ButtonPlaces(m)) {
        const QRectF r = rectOf(b.place);
        const QString number = QString::number(b.port);
        if (b.upperRow)
            p.drawText(QRectF(r.left(), r.top() - 7, r.width(), 7),
                       Qt::AlignHCenter | Qt::AlignBottom, number);
        else
            p.drawText(QRectF(r.left(), r.bottom(), r.width(), 7), Qt::AlignHCenter | Qt::AlignTop,
                       number);
    }
}

// Hosts without a caption are skipped. A caption below is centred in a 20-wide box one pixel under
// the host. A caption on the right starts 3 pixels past the host, in a box 10 high and 40 wide
// centred on the host's middle.
void paintCaptions(QPainter& p, const std::vector<LedHost>& hosts) {
    p.setPen(kDimText);
    for (const LedHost& h : hosts) {
        if (!h.caption)
            continue;
        const QRectF r = rectOf(h.place);
        p.setFont(font(7));
        if (h.captionSide == CaptionSide::Below) {
            p.drawText(QRectF(r.center().x() - 10, r.bottom() + 1, 20, 8),
                       Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(h.caption));
        } else {
            p.drawText(QRectF(r.right() + 3, r.center().y() - 5, 40, 10),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(h.caption));
        }
    }
}

// The stack number of the unit, as the unit's own ID display shows it.
void paintUnitBox(QPainter& p, const QRectF& box, int unit) {
    p.setPen(QPen(kPlateEdge, 1));
    p.setBrush(QColor(0x14, 0x17, 0x1b));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QColor(0x6f, 0xe0, 0x8c));
    // The digits are two pixels shorter than the box, for example 8 pixels in a 10-high box.
    p.setFont(font(box.height() - 2, true));
    p.drawText(box, Qt::AlignCenter, QString::number(unit));
}

void paintLabel(QPainter& p, const PanelModel& m, int unit) {
    const QRectF area = rectOf(m.label);
    const QString model = QString::fromLatin1(m.model);
    // Areas under 20 pixels high get the single-line layout. Taller ones stack the maker, the
    // model and a tagline, with the unit box at the bottom.
    if (area.height() < 20) {
        // One line under the jacks: maker and model on the left, the unit on the right.
        p.setFont(font(8, true, 1));
        p.setPen(kMaker);
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BREVANT"));
        // The maker's name is given a fixed 54 pixels, and the model starts right after it.
        const qreal makerWidth = 54;
        p.setFont(font(9, true));
        p.setPen(kText);
        p.drawText(area.adjusted(makerWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, model);
        const QRectF box(area.right() - 14, area.top(), 14, area.height());
        paintUnitBox(p, box, unit);
        p.setFont(font(7));
        p.setPen(kDimText);
        p.drawText(QRectF(box.left() - 30, area.top(), 27, area.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("UNIT"));
        return;
    }
    p.setFont(font(9, true, 1.2));
    p.setPen(kMaker);
    p.drawText(QRectF(area.left(), area.top(), area.width(), 12), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("BREVANT"));
    p.setFont(font(13, true));
    p.setPen(kText);
    p.drawText(QRectF(area.left(), area.top() + 13, area.width(), 17), Qt::AlignLeft | Qt::AlignTop,
               model);
    p.setFont(font(7));
    p.setPen(kDimText);
    p.drawText(QRectF(area.left(), area.top() + 31, area.width(), 10), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Managed Switch"));
    // The box is 20 by 18, placed 28 pixels in and 22 above the area's bottom. For an area at y 8
    // that is 74 high, it spans y 60 to 78. The word UNIT on its left keeps the tagline's dim
    // font.
    const QRectF box(area.left() + 28, area.bottom() - 22, 20, 18);
    p.drawText(QRectF(area.left(), box.top(), 26, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("UNIT"));
    paintUnitBox(p, box, unit);
}

// The maker's badge at the right edge.
void paintBadge(QPainter& p, const PanelModel& m) {
    // A 26-pixel square 3 pixels from the right edge, centred vertically; on a 90-high front its
    // top is at 32.
    const QRectF badge(m.width - 26 - 3, (m.height - 26) / 2.0, 26, 26);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(badge.topLeft(), badge.bottomRight());
    g.setColorAt(0, QColor(0x2f, 0x7c, 0xd1));
    g.setColorAt(1, QColor(0x17, 0x46, 0x86));
    p.setPen(QPen(kEdgeDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(Qt::white);
    p.setFont(font(15, true));
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("B"));
    p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

void PaintFront(QPainter& p, const PanelModel& m, int unit) {
    paintChassis(p, m);
    paintPlates(p, m);
    paintPortNumbers(p, m);
    paintCaptions(p, m.systemLeds);
    paintCaptions(p, m.portLeds);
    paintLabel(p, m, unit);
    paintBadge(p, m);
}

void PaintJack(QPainter& p, const QRectF& button, JackKind kind, bool upperRow, bool down) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // An RJ45 socket is narrower than its pitch; an SFP cage fills its slot.
    QRectF r =
        kind == JackKind::Rj45 ? button.adjusted(3, 1, -3, -1) : button.adjusted(2, 1, -2, -1);
    // A pressed jack moves 0.6 pixel right and down, which together with the shadow drawn later
    // makes it look sunk in.
    if (down)
        r.translate(0.6, 0.6);
    if (kind == JackKind::Rj45) {
        // The metal shell, then the opening with the latch notch towards the panel's edge.
        QLinearGradient shell(r.topLeft(), r.bottomLeft());
        shell.setColorAt(0, down ? QColor(0x8a, 0x91, 0x99) : QColor(0xc9, 0xce, 0xd4));
        shell.setColorAt(1, down ? QColor(0x6c, 0x73, 0x7b) : QColor(0x9a, 0xa1, 0xa9));
        p.setPen(QPen(kEdgeDark, 0.8));
        p.setBrush(shell);
        p.drawRoundedRect(r, 1.2, 1.2);
        // The opening is the shell inset by 2 pixels. The notch is centred, 42% of the opening's
        // width and 28% of its height.
        const QRectF hole = r.adjusted(2, 2, -2, -2);
        const qreal notchW = hole.width() * 0.42;
        const qreal notchH = hole.height() * 0.28;
        const qreal notchX = hole.center().x() - notchW / 2;
        QPainterPath opening;
        // In the upper row the notch hangs from the bottom of the opening; in the lower row it
        // rises from the top.
        if (upperRow) {
            opening.moveTo(hole.left(), hole.top());
            opening.lineTo(hole.right(), hole.top());
            opening.lineTo(hole.right(), hole.bottom() - notchH);
            opening.lineTo(notchX + notchW, hole.bottom() - notchH);
            opening.lineTo(notchX + notchW, hole.bottom());
            opening.lineTo(notchX, hole.bottom());
            opening.lineTo(notchX, hole.bottom() - notchH);
            opening.lineTo(hole.left(), hole.bottom() - notchH);
        } else {
            opening.moveTo(hole.left(), hole.bottom());
            opening.lineTo(hole.right(), hole.bottom());
            opening.lineTo(hole.right(), hole.top() + notchH);
            opening.lineTo(notchX + notchW, hole.top() + notchH);
            opening.lineTo(notchX + notchW, hole.top());
            opening.lineTo(notchX, hole.top());
            opening.lineTo(notchX, hole.top() + notchH);
            opening.lineTo(hole.left(), hole.top() + notchH);
        }
        opening.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(down ? QColor(0x0b, 0x1d, 0x33) : QColor(0x12, 0x14, 0x17));
        p.drawPath(opening);
        // The contacts.
        const qreal pinsY = upperRow ? hole.top() + 1.2 : hole.bottom() - 2.2;
        p.setPen(QPen(QColor(0xc8, 0xa4, 0x4a), 0.7));
        for (int i = 0; i < 8; ++i) {
            const qreal x = hole.left() + 2 + i * (hole.width() - 4) / 7.0;
            p.drawLine(QPointF(x, pinsY), QPointF(x, pinsY + 1));
        }
    } else {
        // The cage, its dark mouth and the latch tab.
        QLinearGradient cage(r.topLeft(), r.bottomLeft());
        cage.setColorAt(0, down ? QColor(0x93, 0x99, 0xa0) : QColor(0xdd, 0xe1, 0xe5));
        cage.setColorAt(1, down ? QColor(0x73, 0x79, 0x80) : QColor(0xa8, 0xae, 0xb5));
        p.setPen(QPen(kEdgeDark, 0.8));
        p.setBrush(cage);
        p.drawRect(r);
        const QRectF mouth = r.adjusted(2, 2, -2, -2);
        p.setPen(QPen(QColor(0x4b, 0x51, 0x58), 0.6));
        p.setBrush(down ? QColor(0x0b, 0x1d, 0x33) : QColor(0x0d, 0x0e, 0x10));
        p.drawRect(mouth);
        // The tab is 30% of the mouth's width and 1.4 pixels high. It sits at the mouth's bottom
        // in the upper row and at its top in the lower row.
        const qreal tabW = mouth.width() * 0.3;
        const QRectF tab(mouth.center().x() - tabW / 2,
                         upperRow ? mouth.bottom() - 1.6 : mouth.top() + 0.2, tabW, 1.4);
        p.fillRect(tab, QColor(0x6c, 0x73, 0x7b));
    }
    if (down) {
        // Sunk in: a shadow on the upper left, and the selection's ring.
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawLine(r.topLeft() + QPointF(0, 0.5), r.topRight() + QPointF(0, 0.5));
        p.drawLine(r.topLeft() + QPointF(0.5, 0), r.bottomLeft() + QPointF(0.5, 0));
        p.setPen(QPen(kSelection, 1.6));
        // The ring follows the whole button, not the shifted jack, inset 0.9 so the 1.6-pixel pen
        // stays inside the button.
        p.drawRoundedRect(button.adjusted(0.9, 0.9, -0.9, -0.9), 2, 2);
    }
    p.restore();
}

}  // namespace qsx::device
